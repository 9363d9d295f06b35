/*
 * Moves the timer clock and the mixer from one due timer to the next, then on to the end of the
 * wait.
 */
#include "host/VirtualTime.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace host {

VirtualTime::VirtualTime(audio::Mixer& mixer, std::function<void()> settle)
    : _mixerClock(mixer)
    , _settle(std::move(settle))
{
}

void VirtualTime::wait(int ms)
{
    _settle();
    const int64_t end = _clock.now() + std::max(0, ms);
    while (true) {
        // Asked again each round, so a timer set by another still counts if due by the end: from
        // 1000, wait(100) takes one due at 1100 but not 1101.
        const int64_t next = _clock.nextDue();
        if (next < 0 || next > end)
            break;
        _mixerClock.advanceTo(std::chrono::milliseconds(next));
        _clock.advance(next - _clock.now());
        _settle();
    }
    _mixerClock.advanceTo(std::chrono::milliseconds(end));
    _clock.advance(end - _clock.now());
}

void letTimePass(VirtualTime* time, int ms)
{
    if (time) {
        time->wait(ms);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

}
