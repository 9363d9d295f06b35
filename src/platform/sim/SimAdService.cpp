/*
 * Keeps for each tag whether an interstitial is ready: a fetch sets it after a delay, and showing
 * clears it and passes the tag on.
 */
#include "platform/sim/SimAdService.h"

namespace sim {

SimAdService::SimAdService(platform::Timers& timers, int fetchDelayMs)
    : _timers(timers)
    , _fetchDelayMs(fetchDelayMs)
{
}

void SimAdService::start(std::string_view, int)
{
    _started = true;
}

void SimAdService::fetch(std::string_view tag)
{
    if (!_started)
        return;
    std::string key(tag);
    // A later fetch supersedes one still loading, so only the newest completes.
    platform::Lifetime& fetch = _fetches[key];
    // With a delay of 1000 ms, fetches at 0 and 400 complete once, at 1400.
    fetch.renew();
    _timers.startFor(fetch.token(), _fetchDelayMs, [this, key] { _available[key] = true; });
}

bool SimAdService::isAvailable(std::string_view tag)
{
    auto it = _available.find(tag);
    return it != _available.end() && it->second;
}

void SimAdService::show(std::string_view tag)
{
    if (!isAvailable(tag))
        return;
    // Used up before the presenter runs, so a fetch made from there starts afresh.
    _available[std::string(tag)] = false;
    if (_presenter)
        _presenter(std::string(tag));
}

}
