/*
 * Decorators of one shape: each holds the service it wraps and a trace, and forwards calls with
 * their arguments unchanged. A wrapper can stand wherever the plain service is expected, since it
 * implements the same interface. The trace and the services taken by reference are not owned, so
 * whoever builds a wrapper must keep them alive for as long as it is used.
 */
#pragma once

// The tracing wrappers: each passes every call on to the service it wraps and writes a trace line
// for the calls a trace follows (timers, browser, picker, ads).

#include "platform/AdService.h"
#include "platform/Browser.h"
#include "platform/CameraRoll.h"
#include "platform/Timers.h"
#include "platform/Trace.h"

#include <memory>
#include <string>

namespace tracing {

class TracingTimers final : public platform::Timers {
public:
    TracingTimers(platform::Timers& inner, platform::Trace& trace)
        : _inner(inner)
        , _trace(trace)
    {
    }
    void start(int delayMs, std::function<void()> callback) override;
    // Reading the time leaves no trace line; starting a timer does.
    int64_t nowMs() const override { return _inner.nowMs(); }

private:
    platform::Timers& _inner;
    platform::Trace& _trace;
};

class TracingBrowser final : public platform::Browser {
public:
    TracingBrowser(platform::Browser& inner, platform::Trace& trace)
        : _inner(inner)
        , _trace(trace)
    {
    }
    void open(std::string_view address) override;

private:
    platform::Browser& _inner;
    platform::Trace& _trace;
};

class TracingCameraRoll final : public platform::CameraRoll {
public:
    TracingCameraRoll(std::unique_ptr<platform::CameraRoll> inner, platform::Trace& trace)
        : _inner(std::move(inner))
        , _trace(trace)
    {
    }
    // The handler goes straight to the wrapped picker, so a selection reaches its subscriber
    // without passing through this class or the trace.
    void subscribeSelected(const void* owner, std::function<void(const platform::PickedFile&)> handler) override
    {
        _inner->subscribeSelected(owner, std::move(handler));
    }
    void subscribeError(const void* owner, std::function<void()> handler) override { _inner->subscribeError(owner, std::move(handler)); }
    void browseForImage() override
    {
        _trace.line("picker.open");
        _inner->browseForImage();
    }

private:
    // Owned, unlike the services behind the other wrappers, and destroyed together with this one.
    std::unique_ptr<platform::CameraRoll> _inner;
    platform::Trace& _trace;
};

// Writes a trace line for each call and passes it on.
class TracingAdService final : public platform::AdService {
public:
    TracingAdService(platform::AdService& inner, platform::Trace& trace)
        : _inner(inner)
        , _trace(trace)
    {
    }
    void start(std::string_view publisherId, int optionFlags) override;
    void fetch(std::string_view tag) override;
    bool isAvailable(std::string_view tag) override;
    void show(std::string_view tag) override;

private:
    platform::AdService& _inner;
    platform::Trace& _trace;
};

}
