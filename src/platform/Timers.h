#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// One-shot timers. The app never cancels a timer, so the interface has no handle to cancel with.
// Every callback runs on the app's one thread, after the handler that started it has returned.
class Timers {
public:
    virtual ~Timers() = default;
    virtual void start(int delayMs, std::function<void()> callback) = 0;
    // The time the timers count in, in milliseconds from an origin of the backend's choosing, so a
    // chain of timers can tell how late it runs. A backend without a clock answers 0 throughout,
    // and a chain that asks it never looks late.
    virtual int64_t nowMs() const { return 0; }
};

}
