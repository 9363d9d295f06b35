#pragma once

// A simulated interstitial service for the desktop and the tests.
//   start         remembers the publisher identifier; nothing is available before it
//   fetch         makes the tag available after a delay on the app's clock
//   is available  answers whether a fetched interstitial is loaded and not yet shown
//   show          hands the tag to the presenter (the host draws a card over the app) and uses the
//                 interstitial up: the tag is unavailable until fetched again
// Not simulated: failed loads, ad networks, the service's own notices.

#include "platform/AdService.h"
#include "platform/Timers.h"

#include <functional>
#include <map>
#include <string>

namespace sim {

class SimAdService final : public platform::AdService {
public:
    SimAdService(platform::Timers& timers, int fetchDelayMs);

    void start(std::string_view publisherId, int optionFlags) override;
    void fetch(std::string_view tag) override;
    bool isAvailable(std::string_view tag) override;
    void show(std::string_view tag) override;

    void setPresenter(std::function<void(const std::string& tag)> presenter) { _presenter = std::move(presenter); }

private:
    platform::Timers& _timers;
    int _fetchDelayMs;
    bool _started = false;
    std::map<std::string, bool, std::less<>> _available;
    std::map<std::string, platform::Lifetime, std::less<>> _fetches; // the newest fetch of each tag
    std::function<void(const std::string&)> _presenter;
};

}
