#pragma once

#include "platform/Timers.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace sim {

// Timers on a clock that moves only when told to. Timers due at the same moment run in the order
// they were started; a timer started while the clock advances runs in the same advance if it falls
// due before its end.
class VirtualClock final : public platform::Timers {
public:
    void start(int delayMs, std::function<void()> callback) override;
    int64_t nowMs() const override { return _now; }

    // Moves the clock forward by `ms`, running every timer that falls due on the way.
    void advance(int64_t ms);

    int64_t now() const { return _now; }
    size_t pending() const { return _timers.size(); }
    // When the next timer falls due; -1 when none is pending.
    int64_t nextDue() const { return _timers.empty() ? -1 : _timers.begin()->first.first; }

    // Observes each start (the host writes trace lines from it).

private:
    int64_t _now = 0;
    uint64_t _sequence = 0;
    std::map<std::pair<int64_t, uint64_t>, std::function<void()>> _timers;
};

}
