#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

namespace bench {

// Ticks every millisecond on the thread that makes it and remembers the longest gap between two
// ticks: how long that thread's event loop was kept from running at any one time.
class StallMonitor {
public:
    StallMonitor()
    {
        _timer.setTimerType(Qt::PreciseTimer);
        _timer.setInterval(1);
        QObject::connect(&_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        _longestNs = 0;
        _clock.start();
        _lastNs = 0;
        _timer.start();
    }

    void stop()
    {
        tick();
        _timer.stop();
    }

    double longestMs() const { return _longestNs / 1e6; }

private:
    void tick()
    {
        const qint64 now = _clock.nsecsElapsed();
        _longestNs = std::max(_longestNs, now - _lastNs);
        _lastNs = now;
    }

    QTimer _timer;
    QElapsedTimer _clock;
    qint64 _lastNs = 0;
    qint64 _longestNs = 0;
};

}
