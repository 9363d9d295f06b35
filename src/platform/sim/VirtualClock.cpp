/*
 * Runs callbacks by due time, then by start order, as a caller moves the clock.
 */
#include "platform/sim/VirtualClock.h"

#include <algorithm>

namespace sim {

void VirtualClock::start(int delayMs, std::function<void()> callback)
{
    _timers.emplace(std::make_pair(_now + std::max(0, delayMs), _sequence++), std::move(callback));
}

void VirtualClock::advance(int64_t ms)
{
    const int64_t end = _now + std::max<int64_t>(0, ms);
    while (!_timers.empty() && _timers.begin()->first.first <= end) {
        // Taken out before it runs, so the callback may start timers without disturbing this loop.
        auto node = _timers.extract(_timers.begin());
        _now = node.key().first;
        node.mapped()();
    }
    _now = end;
}

}
