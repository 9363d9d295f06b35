#pragma once

#include <string_view>

namespace platform {

// The interstitial advertising service: exactly the four operations the app uses. Each returns at
// once; the app never learns how a fetch or a show ended.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void start(std::string_view publisherId, int optionFlags) = 0;
    virtual void fetch(std::string_view tag) = 0;
    virtual bool isAvailable(std::string_view tag) = 0;
    virtual void show(std::string_view tag) = 0;
};

// A device without the ad service: nothing happens and nothing is ever available.
class NullAdService final : public AdService {
public:
    void start(std::string_view, int) override { }
    void fetch(std::string_view) override { }
    bool isAvailable(std::string_view) override { return false; }
    void show(std::string_view) override { }
};

}
