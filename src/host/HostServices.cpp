/*
 * Each call writes its trace line first, then hands its arguments on to the wrapped service.
 */
#include "host/HostServices.h"

namespace host {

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

}
