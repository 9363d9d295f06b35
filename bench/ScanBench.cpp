// The scan's timers on real time, in the real host with its window shown and the back camera's
// video running. Each step of the scan starts the next one's 500 ms timer, so how late a timer
// fires after it was started is the gap between two steps less 500 ms (the first timer is started
// by the press). Prints one line per scan:
//   scan-ms MS steps N late L1,L2,...
// with the press to the result, the count of timers (net steps and the result) and each one's
// lateness in milliseconds.
// Usage: scan-bench [SCANS [WxH]]; the display is 1080x1920 unless another size is given, so the
// timeline can be compared at a display that costs less to draw.

#include "InProcessApp.h"
#include "platform/Size.h"

#include "platform/display/tree/Clip.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdlib>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr int SCAN_TIMEOUT_MS = 30000;
constexpr double SCAN_STEP_MS = 500;

void scanOnce(const host::HostOptions& options)
{
    bench::InProcessApp app(options, true);
    app.runFor(500);
    app.press("maleBtn");
    app.runFor(300);
    app.press("makeBtn");
    app.runFor(300);
    auto* net = dynamic_cast<display::Clip*>(&app.element("net"));
    if (!net)
        bench::fail("the net is not an animation");
    display::Element& shareBtn = app.element("shareBtn");

    std::vector<double> stepsAt; // ms after the press
    int netFrame = net->currentFrame();
    QElapsedTimer clock;
    clock.start();
    app.press("scanBtn");
    // Every step of the scan moves the net on, and the last one puts it back at rest with the result.
    const bool done = app.runUntil(
        [&] {
            if (net->currentFrame() != netFrame) {
                netFrame = net->currentFrame();
                stepsAt.push_back(clock.nsecsElapsed() / 1e6);
            }
            return shareBtn.visible();
        },
        SCAN_TIMEOUT_MS);
    const double elapsedMs = clock.nsecsElapsed() / 1e6;
    if (!done)
        bench::fail("the scan did not reach its result");
    std::cout << "scan-ms " << elapsedMs << " steps " << stepsAt.size() << " late ";
    double startedAt = 0;
    for (size_t i = 0; i < stepsAt.size(); ++i) {
        std::cout << (i ? "," : "") << stepsAt[i] - startedAt - SCAN_STEP_MS;
        startedAt = stepsAt[i];
    }
    std::cout << std::endl;
}

}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int scans = argc > 1 ? std::atoi(argv[1]) : 1;
    host::HostOptions options = bench::InProcessApp::phoneOptions(false);
    if (argc > 2) {
        auto size = platform::parseSize(argv[2], 8192);
        if (!size)
            bench::fail(std::string("a display size is WxH, not ") + argv[2]);
        options.width = size->width;
        options.height = size->height;
    }
    for (int i = 0; i < scans; ++i)
        scanOnce(options);
    return 0;
}
