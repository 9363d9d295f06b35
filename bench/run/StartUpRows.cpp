// Start-up and memory against the bare windows, on the desktop and at a phone's sizes.

#include "BenchTable.h"
#include "ChildProcess.h"
#include "run/Driver.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

namespace bench {

// Start-up is the noisiest figure: more launches than the other rows take.
constexpr int START_RUNS = 31;

struct LaunchSample {
    double firstFrameMs = NAN;
    double wholeMs = NAN; // until the process has ended
    double peakMiB = NAN;
};

// From the moment the program is started until it reports its first frame drawn: the whole start,
// loading the program and its libraries included; and until it has ended, as a shell timing the
// command sees it, so what is left for after the first frame counts too. The peak resident memory
// is the kernel's figure for the whole life of a program that exits right after that frame.
LaunchSample launchOnce(const std::string& program, const std::vector<std::string>& arguments, const std::string& log,
    const std::vector<std::string>& environment = {})
{
    LaunchSample sample;
    const auto start = Clock::now();
    bench::ChildProcess child(program, arguments, logPath(log), environment);
    while (auto line = child.readLine(START_TIMEOUT_MS)) {
        if (line->rfind("first-frame", 0) == 0) {
            sample.firstFrameMs = msSince(start);
            break;
        }
    }
    const bench::ChildProcess::Ending ending = child.wait();
    sample.wholeMs = msSince(start);
    if (ending.exitCode == 0)
        sample.peakMiB = ending.peakKiB / 1024.0;
    else
        sample.firstFrameMs = sample.wholeMs = NAN;
    return sample;
}

// The app's figure against the floor's, as a ratio within `most` times it.
void addAgainst(bench::BenchTable& table, const std::string& figure, double most, double app, double floor, const std::string& floorName)
{
    table.add(figure, "<= " + bench::fixed(most, 1) + " x " + floorName + " = " + bench::fixed(most * floor, 1) + " ms",
        bench::fixed(app, 1) + " ms (" + floorName + " " + bench::fixed(floor, 1) + " ms, " + bench::fixed(app / floor, 2) + " x)", app <= most * floor);
}

// A phone of 720x1440 pixels, at scale 1 and at scale 2 (a 360x720 display drawn in the screen's
// pixels), and the bare window of the same size at scale 2, launched in turn so the figures stand
// side by side.
void measurePhoneStartUp(bench::BenchTable& table)
{
    const std::vector<std::string> launch { "-platform", "offscreen", "--exit-after-first-frame", "--size" };
    std::vector<std::string> atScale1 = launch, atScale2 = launch;
    atScale1.push_back("720x1440");
    atScale2.push_back("360x720");
    const std::vector<std::string> bareAt2 { "-platform", "offscreen", "--size", "360x720" };
    // Later runs, as the start-up rows' own: a cache folder of the driver's, filled by one launch of
    // each before the timing, so neither the user's cache nor the order of the launches decides.
    const std::string cache = "XDG_CACHE_HOME=" + OUT + "/cache-phone";
    std::filesystem::remove_all(OUT + "/cache-phone");
    launchOnce(scanboothProgram(), atScale1, "startup-phone-1", { cache });
    launchOnce(scanboothProgram(), atScale2, "startup-phone-2", { cache, "QT_SCALE_FACTOR=2" });
    std::vector<double> at1, at2, bare, at2Whole, bareWhole;
    for (int run = 0; run < START_RUNS; ++run) {
        at1.push_back(launchOnce(scanboothProgram(), atScale1, "startup-phone-1", { cache }).firstFrameMs);
        const LaunchSample app = launchOnce(scanboothProgram(), atScale2, "startup-phone-2", { cache, "QT_SCALE_FACTOR=2" });
        const LaunchSample floor = launchOnce(BARE_WINDOW_PROGRAM, bareAt2, "bare-window", { "QT_SCALE_FACTOR=2" });
        at2.push_back(app.firstFrameMs);
        at2Whole.push_back(app.wholeMs);
        bare.push_back(floor.firstFrameMs);
        bareWhole.push_back(floor.wholeMs);
    }
    const double one = median(at1), two = median(at2);
    const std::string figure = "start-up to first frame, 720x1440 at scale 2";
    if (std::isnan(one) || std::isnan(two) || std::isnan(median(bare))) {
        table.addMissing(figure, "<= 1.1 x at scale 1", "a launch failed, see " + logPath("startup-phone-2"));
        return;
    }
    table.add(figure, "<= 1.1 x at scale 1 = " + bench::fixed(1.1 * one, 1) + " ms",
        bench::fixed(two, 1) + " ms (scale 1: " + bench::fixed(one, 1) + " ms, " + bench::fixed(two / one, 2) + " x)", two <= 1.1 * one);
    addAgainst(table, figure + ", against a bare QWidget of that size", 1.3, two, median(bare), "bare");
    addAgainst(table, "whole process, launch to exit after the first frame, 720x1440 at scale 2, against a bare QWidget of that size", 1.3,
        median(at2Whole), median(bareWhole), "bare");
}

void addStartUpRows(bench::BenchTable& table, const std::string& run, double app, double bare, double text)
{
    table.add("start-up to first frame, " + run + ", against a bare QWidget", "<= 1.3 x bare = " + bench::fixed(1.3 * bare, 1) + " ms",
        bench::fixed(app, 1) + " ms (bare " + bench::fixed(bare, 1) + " ms, " + bench::fixed(app / bare, 2) + " x)", app <= 1.3 * bare);
    table.add("start-up to first frame, " + run + ", against a window of one line of text", "<= 1.0 x text window = " + bench::fixed(text, 1) + " ms",
        bench::fixed(app, 1) + " ms (text window " + bench::fixed(text, 1) + " ms, " + bench::fixed(app / text, 2) + " x)", app <= text);
}

// The app's first run after it is installed finds its cache folder empty (a new one each launch);
// its later runs find the rasters the first left there. The four programs' launches alternate.
void measureStartUp(bench::BenchTable& table)
{
    progress("start-up and memory, " + std::to_string(START_RUNS) + " launches each of the bare window, the text window and the app's first and later runs");
    const std::vector<std::string> appArguments = { "-platform", "offscreen", "--exit-after-first-frame" };
    const std::string laterCache = OUT + "/cache-later";
    std::filesystem::remove_all(laterCache);
    launchOnce(scanboothProgram(), appArguments, "startup", { "XDG_CACHE_HOME=" + laterCache }); // leaves the rasters
    std::vector<double> bareMs, textMs, firstMs, laterMs, bareWholeMs, laterWholeMs, bareMiB, appMiB;
    for (int run = 0; run < START_RUNS; ++run) {
        const std::string firstCache = OUT + "/cache-first";
        std::filesystem::remove_all(firstCache);
        const LaunchSample bare = launchOnce(BARE_WINDOW_PROGRAM, { "-platform", "offscreen" }, "bare-window");
        const LaunchSample text = launchOnce(TEXT_WINDOW_PROGRAM, { "-platform", "offscreen" }, "text-window");
        const LaunchSample first = launchOnce(scanboothProgram(), appArguments, "startup", { "XDG_CACHE_HOME=" + firstCache });
        const LaunchSample later = launchOnce(scanboothProgram(), appArguments, "startup", { "XDG_CACHE_HOME=" + laterCache });
        if (std::isnan(bare.firstFrameMs) || std::isnan(text.firstFrameMs) || std::isnan(first.firstFrameMs) || std::isnan(later.firstFrameMs)) {
            table.addMissing("start-up to first frame", "<= 1.3 x bare QWidget, <= 1.0 x text window", "a launch failed, see " + logPath("startup"));
            table.addMissing("peak memory after start-up", "<= bare window + 15 MB", "a launch failed");
            return;
        }
        bareMs.push_back(bare.firstFrameMs);
        textMs.push_back(text.firstFrameMs);
        firstMs.push_back(first.firstFrameMs);
        laterMs.push_back(later.firstFrameMs);
        bareWholeMs.push_back(bare.wholeMs);
        laterWholeMs.push_back(later.wholeMs);
        bareMiB.push_back(bare.peakMiB);
        appMiB.push_back(later.peakMiB);
    }
    const double bare = median(bareMs), text = median(textMs);
    addStartUpRows(table, "first run after install", median(firstMs), bare, text);
    addStartUpRows(table, "later runs", median(laterMs), bare, text);
    addAgainst(table, "whole process, launch to exit after the first frame, later runs, against a bare QWidget", 1.2, median(laterWholeMs),
        median(bareWholeMs), "bare");
    measurePhoneStartUp(table);
    const double bareMemory = median(bareMiB), appMemory = median(appMiB);
    const double memoryLimit = bareMemory + 15;
    table.add("peak memory after start-up", "<= bare window + 15 MB = " + bench::fixed(memoryLimit, 1) + " MB",
        bench::fixed(appMemory, 1) + " MB (bare " + bench::fixed(bareMemory, 1) + " MB)", appMemory <= memoryLimit);
}

}
