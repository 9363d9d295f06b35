/*
 * Writes the trace line before passing a call on, so lines written during the inner call follow
 * their cause. The availability query is the exception and calls first.
 */
#include "platform/tracing/Tracing.h"

namespace tracing {

void TracingTimers::start(int delayMs, std::function<void()> callback)
{
    _trace.line("timer.start " + std::to_string(delayMs));
    _inner.start(delayMs, std::move(callback));
}

void TracingBrowser::open(std::string_view address)
{
    _trace.line("browser.open " + std::string(address));
    _inner.open(address);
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
    // Asked before the line is written, because the line carries the answer.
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
