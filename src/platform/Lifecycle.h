#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace platform {

// The app's activation and deactivation notices: the app comes to or leaves the foreground.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    virtual void subscribeDeactivate(std::function<void()> handler) = 0;
    virtual void subscribeActivate(std::function<void()> handler) = 0;
};

// A lifecycle whose notices its owner gives: the host feeds it from the window system, a test or a
// script from its own steps. Notices run the handlers in the order they subscribed.
class FedLifecycle final : public Lifecycle {
public:
    void subscribeDeactivate(std::function<void()> handler) override
    {
        if (onSubscribe)
            onSubscribe("deactivate");
        _deactivate.push_back(std::move(handler));
    }
    void subscribeActivate(std::function<void()> handler) override
    {
        if (onSubscribe)
            onSubscribe("activate");
        _activate.push_back(std::move(handler));
    }

    void notifyDeactivate() { run(_deactivate); }
    void notifyActivate() { run(_activate); }
    size_t deactivateSubscribers() const { return _deactivate.size(); }
    size_t activateSubscribers() const { return _activate.size(); }
    // Observes each subscription, in order ("deactivate", "activate"), for tests of start-up order.
    std::function<void(const char*)> onSubscribe;

private:
    static void run(const std::vector<std::function<void()>>& handlers)
    {
        auto copy = handlers;
        for (auto& h : copy)
            h();
    }
    std::vector<std::function<void()>> _deactivate;
    std::vector<std::function<void()>> _activate;
};

// A device whose app never leaves the foreground: no notice ever comes.
class NullLifecycle final : public Lifecycle {
public:
    void subscribeDeactivate(std::function<void()>) override { }
    void subscribeActivate(std::function<void()>) override { }
};
}
