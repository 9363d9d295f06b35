/*
 * Wrappers that take the place of a platform service, write a line to a trace when it is asked to
 * act, and forward the call to the real one. The timers and the browser borrow the service they
 * wrap, while the picker owns its own. All three borrow the trace, so it must outlive them.
 */
#pragma once

// Small pieces of the desktop host: trace to a file, traced timers, browser and picker.

#include "platform/Browser.h"
#include "platform/CameraRoll.h"
#include "platform/Timers.h"
#include "platform/Trace.h"
#include "platform/qt/QtServices.h"

#include <memory>
#include <string>

namespace host {

// Trace lines into a file, written as the debug log writes its lines.
class FileTrace final : public platform::Trace {
public:
    explicit FileTrace(const std::string& path)
        : _file(path)
    {
    }
    bool ok() const { return _file.ok(); }
    void line(std::string_view text) override { _file.write(text); }

private:
    qtplatform::StreamLog _file;
};

class TracingTimers final : public platform::Timers {
public:
    TracingTimers(platform::Timers& inner, platform::Trace& trace)
        : _inner(inner)
        , _trace(trace)
    {
    }
    void start(int delayMs, std::function<void()> callback) override;
    // Reading the clock leaves no line in the trace; starting a timer does.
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
    // Subscriptions and their handlers pass through untraced, so the trace tells when the picker
    // was asked to open but not what was picked or whether it failed.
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
    std::unique_ptr<platform::CameraRoll> _inner;
    platform::Trace& _trace;
};

}
