#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

// What an object holds so that callbacks arriving late can tell whether it still exists. A timer
// cannot be cancelled; one started for an owner (Timers::startFor) skips its callback once the
// owner's lifetime has ended. renew() ends the current lifetime while the object lives on, so
// only the timers started after it still run (a newer fetch or card supersedes the older).
class Lifetime {
public:
    std::weak_ptr<void> token() const { return _alive; }
    void renew() { _alive = std::make_shared<char>(); }

private:
    std::shared_ptr<void> _alive = std::make_shared<char>();
};

// One-shot timers. The app never cancels a timer, so the interface has no handle to cancel with.
// Every callback runs on the app's one thread, after the handler that started it has returned.
class Timers {
public:
    virtual ~Timers() = default;
    virtual void start(int delayMs, std::function<void()> callback) = 0;
    // The one way to start a timer whose callback reaches an object: `owner` is the object's
    // lifetime (Lifetime::token(), display::Element::lifetime()), and once it has ended the
    // callback is skipped.
    void startFor(std::weak_ptr<void> owner, int delayMs, std::function<void()> callback)
    {
        start(delayMs, [owner = std::move(owner), callback = std::move(callback)] {
            if (!owner.expired())
                callback();
        });
    }
    // The time the timers count in, in milliseconds from an origin of the backend's choosing, so a
    // chain of timers can tell how late it runs. A backend without a clock answers 0 throughout,
    // and a chain that asks it never looks late.
    virtual int64_t nowMs() const { return 0; }
};

// A device without timers: no callback ever runs, and its clock stands at 0.
class NullTimers final : public Timers {
public:
    void start(int, std::function<void()>) override { }
};
}
