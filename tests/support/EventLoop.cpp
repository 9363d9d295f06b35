/*
 * Dispatches Qt events between checks of the condition; the deadline timer is itself an event, so
 * it ends a wait that nothing else would wake.
 */
#include "EventLoop.h"

#include <QCoreApplication>
#include <QTimer>

namespace testsupport {

bool spinUntil(const std::function<bool()>& done, int deadlineMs)
{
    bool expired = false;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&expired] { expired = true; });
    deadline.start(deadlineMs);
    while (!done() && !expired)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    // processEvents leaves deferred deletions pending, so they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return done();
}

}
