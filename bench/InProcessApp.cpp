/*
 * Starts a host inside the benchmark process, puts a stage window on it when asked, and drives it
 * by element path. The window is built on the running host, so setup goes host first and teardown
 * window first. Between presses the caller hands over control through runFor or runUntil.
 */
#include "InProcessApp.h"

#include "platform/qt/services/DrawingThreads.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace bench {

void fail(const std::string& message)
{
    std::cerr << "bench: " << message << std::endl;
    // exit does not unwind the stack, so a local InProcessApp is not destroyed on this path.
    std::exit(1);
}

// Reads the first word of each line and skips the rest; "VmRSS: 51200 kB" gives 51200. Returns 0
// when no such line is found.
long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

host::HostOptions InProcessApp::phoneOptions(bool virtualTime)
{
    host::HostOptions options;
    options.width = 1080;
    options.height = 1920;
    options.virtualTime = virtualTime;
    options.seed = 7;
    options.language = "en";
    options.cameraBackend = host::CameraBackend::Simulated;
    options.cameras = { "back:640x480" };
    // The benchmark answers the picker itself.
    options.picker = host::PickerBackend::Scripted;
    options.browser = host::BrowserBackend::Recording;
    options.logPath = "/dev/null";
    return options;
}

InProcessApp::InProcessApp(host::HostOptions options, bool withWindow)
    : _host(std::make_unique<host::Host>(std::move(options)))
{
    qtplatform::limitDrawingThreads(); // as the program does
    if (auto started = _host->start(); !started)
        fail("the host did not start: " + started.error());
    if (withWindow) {
        _window = std::make_unique<program::StageWindow>(*_host);
        _window->show();
    }
}

InProcessApp::~InProcessApp()
{
    // The window was given a reference to the host, so it must go first.
    _window.reset();
    _host.reset();
}

display::Element& InProcessApp::element(const std::string& path)
{
    display::Element* found = _host->elementAtPath(path);
    if (!found)
        fail("no element '" + path + "' on the screen shown");
    return *found;
}

void InProcessApp::press(const std::string& path)
{
    if (!_host->pressPath(path))
        fail("cannot press '" + path + "': no such element");
}

void InProcessApp::runFor(int ms)
{
    _host->wait(ms);
}

// The condition is tested before the clock, so one that already holds gives true even with a
// timeout of 0. A slow event handler can overrun the limit, which is checked between rounds of
// events.
bool InProcessApp::runUntil(const std::function<bool()>& done, int timeoutMs)
{
    // A steady wake-up, so the condition is looked at even when nothing else happens.
    QTimer wake;
    wake.setTimerType(Qt::PreciseTimer);
    wake.start(5);
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}
