#pragma once

#include <functional>

namespace platform {

// The app's activation and deactivation notices: the app comes to or leaves the foreground.
class Lifecycle {
public:
    virtual ~Lifecycle() = default;
    virtual void subscribeDeactivate(std::function<void()> handler) = 0;
    virtual void subscribeActivate(std::function<void()> handler) = 0;
};

}
