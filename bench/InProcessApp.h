#pragma once

#include "host/Host.h"
#include "program/StageWindow.h"

#include <functional>
#include <memory>
#include <string>

namespace bench {

// The real desktop host made inside a benchmark program, optionally with its window shown, so a
// measurement sees the same pieces and the same main-thread work as the program a person runs.
// Everything that goes wrong while setting it up ends the program with a message: a benchmark that
// cannot reach the screen it measures has nothing to report.
class InProcessApp {
public:
    InProcessApp(host::HostOptions options, bool withWindow);
    ~InProcessApp();

    host::Host& host() { return *_host; }
    display::Element& element(const std::string& path);
    void press(const std::string& path);

    // Runs the event loop for `ms` milliseconds of real time (or advances the virtual clock).
    void runFor(int ms);
    // Runs the event loop on real time until `done` answers true; false when `timeoutMs` passed first.
    bool runUntil(const std::function<bool()>& done, int timeoutMs);

    // A phone-sized display with one simulated back camera of 640x480 at 30 frames a second.
    static host::HostOptions phoneOptions(bool virtualTime);

private:
    std::unique_ptr<host::Host> _host;
    std::unique_ptr<program::StageWindow> _window;
};

[[noreturn]] void fail(const std::string& message);

// The resident set of this process, in KiB.
long residentKiB();

}
