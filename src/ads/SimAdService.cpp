/*
 * Simulates ads with timers instead of a network. Once started, a fetch makes its tag available
 * after a fixed delay, and a show uses that up and hands the tag to the presenter, if one is set.
 * The tracing class wraps another ad service, passes every call on and writes a line for it.
 */
#include "ads/SimAdService.h"

namespace ads {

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
    // Cleared before the presenter runs, so a presenter that asks about the tag finds it used;
    // showing it again takes another fetch.
    _available[std::string(tag)] = false;
    if (_presenter)
        _presenter(std::string(tag));
}

void TracingAdService::start(std::string_view publisherId, int optionFlags)
{
    _trace.line("ads.start " + std::string(publisherId) + " " + std::to_string(optionFlags));
    _inner.start(publisherId, optionFlags);
}

void TracingAdService::fetch(std::string_view tag)
{
    _trace.line("ads.fetch " + std::string(tag));
    _inner.fetch(tag);
}

bool TracingAdService::isAvailable(std::string_view tag)
{
    // Asked first, since the trace line carries the answer.
    bool available = _inner.isAvailable(tag);
    _trace.line("ads.available " + std::string(tag) + (available ? " yes" : " no"));
    return available;
}

void TracingAdService::show(std::string_view tag)
{
    _trace.line("ads.show " + std::string(tag));
    _inner.show(tag);
}

}
