#pragma once

#include <functional>

namespace platform {

// One-shot timers. The app never cancels a timer, so the interface has no handle to cancel with.
// Every callback runs on the app's one thread, after the handler that started it has returned.
class Timers {
public:
    virtual ~Timers() = default;
    virtual void start(int delayMs, std::function<void()> callback) = 0;
};

}
