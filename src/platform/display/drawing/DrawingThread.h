#pragma once

// For the display's own sources only: it includes Qt.

#include <QThread>
#include <QThreadPool>

#include <future>
#include <memory>

namespace display {

// Qt's raster engine splits a large fill into pieces for the threads of its global pool and waits
// for them, unless it runs on one of those threads itself; then it fills in place. Handing the
// pieces over costs more than most of the artwork's fills (a curtain's gradient took 0.69 ms so
// and 0.19 ms in place), so rasters are made by tasks on that pool; one that a draw needs at once
// is waited for.
template<class Make>
auto onDrawingThread(Make make) -> std::future<decltype(make())>
{
    auto task = std::make_shared<std::packaged_task<decltype(make())()>>(std::move(make));
    auto made = task->get_future();
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread()))
        (*task)();
    else
        pool->start([task] { (*task)(); });
    return made;
}

}
