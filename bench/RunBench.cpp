// Runs every benchmark of scanbooth and prints one table: each figure, its target, its measured
// median and whether it passes. The machine is shared and noisy, so each figure is the median of
// several runs, and the figures with a baseline (start-up and memory against a bare Qt window) are
// measured side by side, alternating, in the same run.

#include "BenchTable.h"
#include "ChildProcess.h"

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

namespace {

using Clock = std::chrono::steady_clock;

constexpr int RUNS = 5;
constexpr int START_TIMEOUT_MS = 30000;
constexpr int SETTLE_MS = 2000;
constexpr int CAMERA_WINDOW_MS = 2000;
constexpr int SCANS = 10; // the scan rows' scans, of 17 timers each

const std::string OUT = BENCH_OUTPUT_DIR;

double median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void progress(const std::string& what) { std::cerr << "bench: " << what << std::endl; }

std::string logPath(const std::string& name) { return OUT + "/" + name + ".log"; }

std::string traceFile(const std::string& name) { return OUT + "/" + name + "-trace.txt"; }

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

int countLines(const std::string& path, const std::string& text)
{
    std::ifstream file(path);
    int count = 0;
    for (std::string line; std::getline(file, line);)
        count += line == text;
    return count;
}

bool waitForLine(const std::string& path, const std::string& text, int timeoutMs)
{
    const auto start = Clock::now();
    while (countLines(path, text) == 0) {
        if (msSince(start) > timeoutMs)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Seconds of the idle run; a shorter run may be asked for through BENCH_IDLE_SECONDS.
int idleSeconds()
{
    const char* text = std::getenv("BENCH_IDLE_SECONDS");
    const int seconds = text ? std::atoi(text) : 30;
    return std::max(5, seconds);
}

// --- Start-up and memory against the bare windows -------------------------------------------

// Start-up is the noisiest figure: more launches than the other rows take.
constexpr int START_RUNS = 11;

struct LaunchSample {
    double firstFrameMs = NAN;
    double peakMiB = NAN;
};

// From the moment the program is started until it reports its first frame drawn: the whole start,
// loading the program and its libraries included. The peak resident memory is the kernel's figure
// for the whole life of a program that exits right after that frame.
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
    if (ending.exitCode == 0)
        sample.peakMiB = ending.peakKiB / 1024.0;
    else
        sample.firstFrameMs = NAN;
    return sample;
}

// A phone of 720x1440 pixels, at scale 1 and at scale 2 (a 360x720 display drawn in the screen's
// pixels), launched in turn so the two figures stand side by side.
void measurePhoneStartUp(bench::BenchTable& table)
{
    const std::vector<std::string> launch { "-platform", "offscreen", "--exit-after-first-frame", "--size" };
    std::vector<std::string> atScale1 = launch, atScale2 = launch;
    atScale1.push_back("720x1440");
    atScale2.push_back("360x720");
    // Later runs, as the start-up rows' own: a cache folder of the driver's, filled by one launch of
    // each before the timing, so neither the user's cache nor the order of the launches decides.
    const std::string cache = "XDG_CACHE_HOME=" + OUT + "/cache-phone";
    std::filesystem::remove_all(OUT + "/cache-phone");
    launchOnce(SCANBOOTH_PROGRAM, atScale1, "startup-phone-1", { cache });
    launchOnce(SCANBOOTH_PROGRAM, atScale2, "startup-phone-2", { cache, "QT_SCALE_FACTOR=2" });
    std::vector<double> at1, at2;
    for (int run = 0; run < RUNS; ++run) {
        at1.push_back(launchOnce(SCANBOOTH_PROGRAM, atScale1, "startup-phone-1", { cache }).firstFrameMs);
        at2.push_back(launchOnce(SCANBOOTH_PROGRAM, atScale2, "startup-phone-2", { cache, "QT_SCALE_FACTOR=2" }).firstFrameMs);
    }
    const double one = median(at1), two = median(at2);
    const std::string figure = "start-up to first frame, 720x1440 at scale 2";
    if (std::isnan(one) || std::isnan(two)) {
        table.addMissing(figure, "<= 1.1 x at scale 1", "a launch failed, see " + logPath("startup-phone-2"));
        return;
    }
    table.add(figure, "<= 1.1 x at scale 1 = " + bench::fixed(1.1 * one, 1) + " ms",
        bench::fixed(two, 1) + " ms (scale 1: " + bench::fixed(one, 1) + " ms, " + bench::fixed(two / one, 2) + " x)", two <= 1.1 * one);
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
    launchOnce(SCANBOOTH_PROGRAM, appArguments, "startup", { "XDG_CACHE_HOME=" + laterCache }); // leaves the rasters
    std::vector<double> bareMs, textMs, firstMs, laterMs, bareMiB, appMiB;
    for (int run = 0; run < START_RUNS; ++run) {
        const std::string firstCache = OUT + "/cache-first";
        std::filesystem::remove_all(firstCache);
        const LaunchSample bare = launchOnce(BARE_WINDOW_PROGRAM, { "-platform", "offscreen" }, "bare-window");
        const LaunchSample text = launchOnce(TEXT_WINDOW_PROGRAM, { "-platform", "offscreen" }, "text-window");
        const LaunchSample first = launchOnce(SCANBOOTH_PROGRAM, appArguments, "startup", { "XDG_CACHE_HOME=" + firstCache });
        const LaunchSample later = launchOnce(SCANBOOTH_PROGRAM, appArguments, "startup", { "XDG_CACHE_HOME=" + laterCache });
        if (std::isnan(bare.firstFrameMs) || std::isnan(text.firstFrameMs) || std::isnan(first.firstFrameMs) || std::isnan(later.firstFrameMs)) {
            table.addMissing("start-up to first frame", "<= 1.3 x bare QWidget, <= 1.0 x text window", "a launch failed, see " + logPath("startup"));
            table.addMissing("peak memory after start-up", "<= bare window + 15 MB", "a launch failed");
            return;
        }
        bareMs.push_back(bare.firstFrameMs);
        textMs.push_back(text.firstFrameMs);
        firstMs.push_back(first.firstFrameMs);
        laterMs.push_back(later.firstFrameMs);
        bareMiB.push_back(bare.peakMiB);
        appMiB.push_back(later.peakMiB);
    }
    const double bare = median(bareMs), text = median(textMs);
    addStartUpRows(table, "first run after install", median(firstMs), bare, text);
    addStartUpRows(table, "later runs", median(laterMs), bare, text);
    measurePhoneStartUp(table);
    const double bareMemory = median(bareMiB), appMemory = median(appMiB);
    const double memoryLimit = bareMemory + 15;
    table.add("peak memory after start-up", "<= bare window + 15 MB = " + bench::fixed(memoryLimit, 1) + " MB",
        bench::fixed(appMemory, 1) + " MB (bare " + bench::fixed(bareMemory, 1) + " MB)", appMemory <= memoryLimit);
}

// --- Memory over many scans and picks ---------------------------------------------------------

constexpr double MEMORY_GROWTH_MIB = 10;

// A script of `rounds` scans on the photo screen, each begun again with newBtn; with a picture,
// each scan is of a picture picked for it (on a device without a camera, whose picture area the
// next scan leaves alone).
std::string roundsScript(const std::string& name, int rounds, const std::string& picture)
{
    const std::string path = OUT + "/" + name + ".txt";
    std::ofstream script(path);
    script << "press maleBtn\n";
    for (int round = 0; round < rounds; ++round) {
        if (picture.empty())
            script << "press makeBtn\n";
        else
            script << "press insertBtn\npick " << picture << "\nwait 100\n";
        script << "press scanBtn\nwait 15000\npress newBtn\npress feedback.feedbackMenu.no\n";
    }
    return path;
}

double roundsPeakMiB(const std::string& name, int rounds, const std::string& picture)
{
    const std::vector<std::string> camera = picture.empty() ? std::vector<std::string> { "--camera", "back:640x480" } : std::vector<std::string> { "--camera", "none" };
    std::vector<std::string> arguments = { "-platform", "offscreen", "--virtual-time", "--seed", "1", "--script", roundsScript(name, rounds, picture) };
    arguments.insert(arguments.end(), camera.begin(), camera.end());
    bench::ChildProcess child(SCANBOOTH_PROGRAM, arguments, logPath(name));
    child.readAll();
    const bench::ChildProcess::Ending ending = child.wait();
    return ending.exitCode == 0 ? ending.peakKiB / 1024.0 : NAN;
}

void measureRoundsMemory(bench::BenchTable& table, const std::string& what, const std::string& picture, const std::vector<int>& counts)
{
    progress("peak memory after " + std::to_string(counts.back()) + " " + what);
    const double base = roundsPeakMiB(what + "-" + std::to_string(counts.front()), counts.front(), picture);
    for (size_t i = 1; i < counts.size(); ++i) {
        const std::string figure = "peak memory after " + std::to_string(counts[i]) + " " + what;
        const std::string target = "<= after " + std::to_string(counts.front()) + " + 10 MB";
        const double peak = roundsPeakMiB(what + "-" + std::to_string(counts[i]), counts[i], picture);
        if (std::isnan(base) || std::isnan(peak)) {
            table.addMissing(figure, target, "a run failed, see " + logPath(what + "-" + std::to_string(counts[i])));
            continue;
        }
        table.add(figure, target + " = " + bench::fixed(base + MEMORY_GROWTH_MIB, 1) + " MB",
            bench::fixed(peak, 1) + " MB (after " + std::to_string(counts.front()) + ": " + bench::fixed(base, 1) + " MB)", peak <= base + MEMORY_GROWTH_MIB);
    }
}

// --- In-process drawing figures (Google Benchmark) --------------------------------------------

void measureDrawing(bench::BenchTable& table)
{
    progress("drawing at 1080x1920, " + std::to_string(RUNS) + " repetitions each");
    bench::ChildProcess child(HOST_BENCH_PROGRAM,
        { "-platform", "offscreen", "--benchmark_repetitions=" + std::to_string(RUNS), "--benchmark_report_aggregates_only=true",
            "--benchmark_format=json" },
        logPath("host-bench"));
    const std::string output = child.readAll();
    const bench::ChildProcess::Ending ending = child.wait();
    std::map<std::string, double> medians;
    const QJsonArray runs = QJsonDocument::fromJson(QByteArray::fromStdString(output)).object()["benchmarks"].toArray();
    for (const auto& value : runs) {
        const QJsonObject run = value.toObject();
        if (run["aggregate_name"].toString() != "median")
            continue;
        const double scale = run["time_unit"].toString() == "ms" ? 1 : run["time_unit"].toString() == "us" ? 1e-3 : 1e-6;
        // The processor time of the whole process per iteration: what one core spends on it, however
        // busy the shared machine is with other work.
        medians[run["run_name"].toString().section('/', 0, 0).toStdString()] = run["cpu_time"].toDouble() * scale;
    }
    auto row = [&](const std::string& name, const std::string& figure, double limitMs, int decimals) {
        const std::string target = "<= " + bench::fixed(limitMs, limitMs < 1 ? 2 : 1) + " ms";
        if (ending.exitCode != 0 || !medians.count(name)) {
            table.addMissing(figure, target, "see " + logPath("host-bench"));
            return;
        }
        table.add(figure, target, bench::fixed(medians[name], decimals) + " ms", medians[name] <= limitMs);
    };
    row("genderFirstRaster", "gender screen's first raster, 450x800", 3, 2);
    row("genderFirstRasterPhoneAt1", "gender screen's first raster, 720x1440 at scale 1", 6, 2);
    row("genderFirstRasterPhoneAt2", "gender screen's first raster, 720x1440 at scale 2", 6, 2);
    row("photoScreenFrame", "photo screen frame with live video, 1080x1920", 4, 2);
    row("stillCapture", "still capture of the picture area", 0.15, 3);
    row("screenshot", "whole-display screenshot, 1080x1920", 1.5, 2);
}

// --- The 12-megapixel pick --------------------------------------------------------------------

void measurePick(bench::BenchTable& table)
{
    progress("12-megapixel JPEG pick, " + std::to_string(RUNS) + " runs");
    const std::string picture = OUT + "/pick-4000x3000.jpg";
    std::vector<double> placed, stall, growth, baselineStall;
    {
        bench::ChildProcess writer(PICK_BENCH_PROGRAM, { "-platform", "offscreen", "--write-jpeg", picture }, logPath("pick-bench"));
        if (writer.wait().exitCode != 0) {
            table.addMissing("12 MP JPEG pick to placed", "<= 60 ms", "the test picture could not be written");
            return;
        }
    }
    for (int run = 0; run < RUNS; ++run) {
        bench::ChildProcess child(PICK_BENCH_PROGRAM, { "-platform", "offscreen", picture }, logPath("pick-bench"));
        std::istringstream lines(child.readAll());
        if (child.wait().exitCode != 0)
            break;
        std::string key;
        double value = 0;
        while (lines >> key >> value) {
            if (key == "placed-ms")
                placed.push_back(value);
            else if (key == "stall-ms")
                stall.push_back(value);
            else if (key == "growth-kib")
                growth.push_back(value / 1024);
            else if (key == "baseline-stall-ms")
                baselineStall.push_back(value);
        }
    }
    if (placed.size() != size_t(RUNS)) {
        table.addMissing("12 MP JPEG pick to placed", "<= 60 ms", "a pick failed, see " + logPath("pick-bench"));
        return;
    }
    table.add("12 MP JPEG pick to placed", "<= 60 ms", bench::fixed(median(placed), 0) + " ms", median(placed) <= 60);
    table.add("12 MP JPEG pick: longest main-thread stall", "<= 8 ms", bench::fixed(median(stall), 1) + " ms (" + bench::fixed(median(baselineStall), 1) + " ms with no pick)", median(stall) <= 8);
    table.add("12 MP JPEG pick: memory growth", "<= 8 MB", bench::fixed(median(growth), 1) + " MB", median(growth) <= 8);
}

// --- Whole-program CPU ------------------------------------------------------------------------

struct CpuWindows {
    std::vector<double> percent; // of one core, per window
    // The same per group of threads (threadGroup), window by window.
    std::map<std::string, std::vector<double>> byGroup;
    int frames = -1; // drawn over all the windows
    std::string error;
};

// The groups a program's threads fall in, by their names: its main thread, Qt's thread pool (where
// the raster engine hands parts of large fills and copies), GStreamer's streaming threads (named
// ELEMENT:PAD after the pad they push from; the real cameras convert their frames there), and the
// rest.
const std::vector<std::string> THREAD_GROUPS = { "main", "Qt pool", "GStreamer", "other" };

std::string threadGroup(const bench::ChildProcess::ThreadCpu& thread, pid_t pid)
{
    if (thread.tid == pid)
        return "main";
    if (thread.name == "Thread (pooled)")
        return "Qt pool";
    if (thread.name.find(':') != std::string::npos)
        return "GStreamer";
    return "other";
}

// Reads the CPU time of `child`'s threads over `windows` consecutive windows of `windowMs`. Each
// thread counts from the last reading it was in, so one that starts or ends meanwhile takes no
// other thread's time with it.
void readCpuWindows(const bench::ChildProcess& child, int windows, int windowMs, CpuWindows& result)
{
    std::map<pid_t, long long> last;
    for (const auto& thread : child.liveThreadCpu())
        last[thread.tid] = thread.ns;
    for (int window = 0; window < windows; ++window) {
        const auto start = Clock::now();
        sleepMs(windowMs);
        const std::vector<bench::ChildProcess::ThreadCpu> now = child.liveThreadCpu();
        const double ms = msSince(start);
        std::map<std::string, long long> groups;
        long long total = 0;
        for (const auto& thread : now) {
            const auto before = last.find(thread.tid);
            const long long spent = thread.ns - (before == last.end() ? 0 : before->second);
            groups[threadGroup(thread, child.pid())] += spent;
            total += spent;
        }
        last.clear();
        for (const auto& thread : now)
            last[thread.tid] = thread.ns;
        result.percent.push_back(100.0 * total / 1e6 / ms);
        for (const std::string& group : THREAD_GROUPS)
            result.byGroup[group].push_back(100.0 * groups[group] / 1e6 / ms);
    }
}

// Runs the real program, lets it settle after its first frame, then reads its CPU time over
// `windows` consecutive windows of `windowMs` and counts the frames its window drew meanwhile.
// `environment` holds NAME=value entries the program gets on top of the driver's own.
CpuWindows measureCpu(const std::string& name, std::vector<std::string> arguments, int windows, int windowMs,
    const std::vector<std::string>& environment = {})
{
    CpuWindows result;
    const std::string trace = traceFile(name);
    std::filesystem::remove(trace);
    arguments.insert(arguments.begin(), { "-platform", "offscreen", "--trace", trace });
    bench::ChildProcess child(SCANBOOTH_PROGRAM, arguments, logPath(name), environment);
    if (!waitForLine(trace, "frame", START_TIMEOUT_MS)) {
        result.error = "no first frame, see " + logPath(name);
        return result;
    }
    sleepMs(SETTLE_MS);
    const int framesBefore = countLines(trace, "frame");
    readCpuWindows(child, windows, windowMs, result);
    result.frames = countLines(trace, "frame") - framesBefore;
    child.terminate();
    child.wait();
    return result;
}

void addIdleRows(bench::BenchTable& table, const CpuWindows& idle, const std::string& screen, int seconds)
{
    const std::string figure = "CPU idle on the " + screen + ", " + std::to_string(seconds) + " s";
    const std::string frames = "frames drawn while idle on the " + screen;
    if (!idle.error.empty()) {
        table.addMissing(figure, "<= 0.1 % of one core", idle.error);
        table.addMissing(frames, "0", idle.error);
        return;
    }
    const double cpu = median(idle.percent);
    table.add(figure, "<= 0.1 % of one core", bench::fixed(cpu, 3) + " %", cpu <= 0.1);
    table.add(frames, "0", std::to_string(idle.frames), idle.frames == 0);
}

// A script that goes to the photo screen once the first screen is shown (a person presses no
// sooner) and stays there.
std::string photoScreenScript()
{
    const std::string script = OUT + "/photo-screen-script.txt";
    std::ofstream(script) << "wait 1000\npress maleBtn\nwait 600000\nquit\n";
    return script;
}

void measureCamera(bench::BenchTable& table, const std::string& size, double limit, int scale = 1)
{
    const std::string at = scale == 1 ? "" : ", scale " + std::to_string(scale);
    progress("CPU with a 640x480 camera at 30 fps in a " + size + " window" + at + ", " + std::to_string(RUNS * CAMERA_WINDOW_MS / 1000) + " s");
    const std::string figure = "CPU, 640x480 camera at 30 fps (" + size + " window" + at + ")";
    const std::string target = "<= " + bench::fixed(limit, 0) + " % of one core";
    std::vector<std::string> environment;
    if (scale != 1)
        environment.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
    const std::string name = "camera-" + size + (scale == 1 ? "" : "-scale" + std::to_string(scale));
    CpuWindows camera = measureCpu(name, { "--size", size, "--camera", "back:640x480", "--script", photoScreenScript() }, RUNS, CAMERA_WINDOW_MS, environment);
    if (!camera.error.empty()) {
        table.addMissing(figure, target, camera.error);
        return;
    }
    const double fps = camera.frames * 1000.0 / (RUNS * CAMERA_WINDOW_MS);
    const double cpu = median(camera.percent);
    table.add(figure, target, bench::fixed(cpu, 1) + " % (" + bench::fixed(fps, 0) + " frames/s drawn)", cpu <= limit);
}

// --- The real camera backend ---------------------------------------------------------------

// The one camera the real backend finds: a live test pattern of the tests' own GStreamer device
// provider, listed as a phone's back camera, in the format a 640x480 webcam delivers.
const std::string FAKE_CAMERA_CAPS = "video/x-raw,format=YUY2,width=640,height=480,framerate=30/1";

std::vector<std::string> fakeCameraEnvironment()
{
    return { std::string("GST_PLUGIN_PATH=") + FAKE_CAMERA_PLUGIN_DIR, "GST_REGISTRY=" + OUT + "/gst-registry.bin",
        "SCANBOOTH_FAKE_CAMERAS=Bench Rear|back|" + FAKE_CAMERA_CAPS,
        // The machine's own cameras and servers stay out of it.
        "GST_PLUGIN_FEATURE_RANK=pipewiredeviceprovider:NONE,pulsedeviceprovider:NONE,v4l2deviceprovider:NONE",
        "QT_MEDIA_BACKEND=gstreamer" };
}

std::string spreadOf(const std::vector<double>& values)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return bench::fixed(*low, 1) + "-" + bench::fixed(*high, 1);
}

// The camera's own share: the provider's test pattern made at 30 frames a second with no app, in
// a process of its own. A real camera makes its frames in hardware, so this is what the fake camera
// adds to the app's process that a phone's camera would not.
CpuWindows measureCameraPipeline()
{
    CpuWindows result;
    if (std::string(FAKE_CAMERA_PLUGIN_DIR).empty()) {
        result.error = "GStreamer's development files were missing when this was built, so the fake camera provider was not";
        return result;
    }
    if (std::string(GST_LAUNCH_PROGRAM).empty()) {
        result.error = "gst-launch-1.0 is missing (package gstreamer1.0-tools)";
        return result;
    }
    progress("the fake camera's pipeline alone, " + std::to_string(RUNS * CAMERA_WINDOW_MS / 1000) + " s");
    auto pipeline = [](const std::string& source) {
        return std::vector<std::string> { "-q", source, "is-live=true", "horizontal-speed=8", "!", FAKE_CAMERA_CAPS, "!", "fakesink", "sync=true" };
    };
    // A few frames first: this builds GStreamer's registry (the app's runs then find it made) and
    // tells whether the pipeline runs here at all.
    std::vector<std::string> probe = pipeline("videotestsrc");
    probe.insert(probe.begin() + 3, "num-buffers=3");
    {
        bench::ChildProcess child(GST_LAUNCH_PROGRAM, probe, logPath("camera-pipeline"), fakeCameraEnvironment());
        child.readAll();
        if (child.wait().exitCode != 0) {
            result.error = "GStreamer's test pattern does not run here (gstreamer1.0-plugins-base?), see " + logPath("camera-pipeline");
            return result;
        }
    }
    bench::ChildProcess child(GST_LAUNCH_PROGRAM, pipeline("videotestsrc"), logPath("camera-pipeline"), fakeCameraEnvironment());
    sleepMs(SETTLE_MS);
    readCpuWindows(child, RUNS, CAMERA_WINDOW_MS, result);
    child.terminate();
    child.wait();
    return result;
}

// The real program with no --camera on the photo screen with its live video, given `environment`
// so that it finds the one camera it is to take. Qt 6.4's GStreamer backend now and then starts a
// stream that never delivers; such a run is made again, twice at most.
struct RealCameraRun {
    CpuWindows cpu;
    double fps = 0;
    int tries = 0;
};

RealCameraRun runOnRealCamera(const std::string& name, const std::string& size, const std::vector<std::string>& environment)
{
    constexpr double LEAST_FPS = 20;
    RealCameraRun run;
    while (run.tries < 3) {
        ++run.tries;
        run.cpu = measureCpu(name, { "--size", size, "--script", photoScreenScript() }, RUNS, CAMERA_WINDOW_MS, environment);
        if (run.cpu.error.empty() && countLines(traceFile(name), "camera.connect back 640x480") == 0)
            run.cpu.error = "the program did not take the camera, see " + traceFile(name);
        run.fps = run.cpu.frames * 1000.0 / (RUNS * CAMERA_WINDOW_MS);
        if (run.cpu.error.empty() && run.fps >= LEAST_FPS)
            return run;
    }
    if (run.cpu.error.empty())
        run.cpu.error = bench::fixed(run.fps, 0) + " frames/s drawn in each of " + std::to_string(run.tries) + " runs: the stream did not deliver";
    return run;
}

// What stands beside a real camera row's figure: the spread of its windows, each group of threads'
// median share, the frames drawn, and which run it was.
std::string realCameraDetails(const RealCameraRun& run)
{
    std::string shares;
    for (const std::string& group : THREAD_GROUPS)
        shares += (shares.empty() ? "" : ", ") + group + " " + bench::fixed(median(run.cpu.byGroup.at(group)), 1);
    return "windows " + spreadOf(run.cpu.percent) + "; " + shares + "; " + bench::fixed(run.fps, 0) + " frames/s drawn"
        + (run.tries > 1 ? "; run " + std::to_string(run.tries) + " of " + std::to_string(run.tries) : "");
}

// On the fake camera. The row is the program's CPU less the camera pipeline's alone (measured just
// before, in the same run), so it is what the app spends on a camera's frames.
void measureRealCamera(bench::BenchTable& table, const std::string& size, double limit, const CpuWindows& pipeline)
{
    const std::string figure = "CPU, real backend, fake 640x480 camera at 30 fps (" + size + " window)";
    const std::string target = "<= " + bench::fixed(limit, 0) + " % of one core, less the camera's pipeline";
    if (!pipeline.error.empty()) {
        table.addMissing(figure, target, pipeline.error);
        return;
    }
    progress("CPU with the real backend on the fake camera in a " + size + " window, " + std::to_string(RUNS * CAMERA_WINDOW_MS / 1000) + " s");
    const RealCameraRun run = runOnRealCamera("real-camera-" + size, size, fakeCameraEnvironment());
    if (!run.cpu.error.empty()) {
        table.addMissing(figure, target, run.cpu.error);
        return;
    }
    const double whole = median(run.cpu.percent);
    const double own = median(pipeline.percent);
    const double net = whole - own;
    table.add(figure, target,
        bench::fixed(net, 1) + " % (" + bench::fixed(whole, 1) + " % in all less " + bench::fixed(own, 1) + " % for the pipeline alone; "
            + realCameraDetails(run) + ")",
        net <= limit);
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The session's environment for a client, or the reason there is none.
struct CameraSessionRun {
    std::unique_ptr<bench::ChildProcess> process;
    std::vector<std::string> environment;
    std::string failure;
};

CameraSessionRun startCameraSession(const std::string& name)
{
    CameraSessionRun session;
    session.process = std::make_unique<bench::ChildProcess>(CAMERA_SESSION_PROGRAM, std::vector<std::string> {}, logPath(name));
    session.failure = "the session did not answer, see " + logPath(name);
    while (auto line = session.process->readLine(START_TIMEOUT_MS)) {
        if (*line == "ready") {
            session.failure.clear();
            break;
        }
        if (startsWith(*line, "failed ")) {
            session.failure = "no PipeWire session: " + line->substr(7);
            break;
        }
        session.environment.push_back(*line);
    }
    session.environment.push_back("GST_REGISTRY=" + OUT + "/gst-registry-pipewire.bin");
    return session;
}

// On a camera of a private PipeWire session, as a Linux phone delivers it. The session's own
// process makes the camera's test pattern, so the whole figure is the app's.
void measurePipeWireCamera(bench::BenchTable& table, const std::string& size, double limit)
{
    const std::string figure = "CPU, real backend, PipeWire 640x480 camera at 30 fps (" + size + " window)";
    const std::string target = "<= " + bench::fixed(limit, 0) + " % of one core";
    progress("CPU with the real backend on a PipeWire camera in a " + size + " window, " + std::to_string(RUNS * CAMERA_WINDOW_MS / 1000) + " s");
    CameraSessionRun session = startCameraSession("camera-session");
    if (!session.failure.empty()) {
        table.addMissing(figure, target, session.failure);
        return;
    }
    const RealCameraRun run = runOnRealCamera("pipewire-camera-" + size, size, session.environment);
    if (!run.cpu.error.empty()) {
        table.addMissing(figure, target, run.cpu.error);
        return;
    }
    const double whole = median(run.cpu.percent);
    table.add(figure, target, bench::fixed(whole, 1) + " % (" + realCameraDetails(run) + ")", whole <= limit);
}

void addCameraPipelineRow(bench::BenchTable& table, const CpuWindows& pipeline)
{
    const std::string figure = "CPU, the fake camera's pipeline alone (no app)";
    if (!pipeline.error.empty())
        return;
    table.addReported(figure, bench::fixed(median(pipeline.percent), 1) + " % (windows " + spreadOf(pipeline.percent) + ")");
}

// --- Camera starts, switches and the bare pipeline -----------------------------------------

// How many starts the start rows make (50; BENCH_CAMERA_STARTS for another number).
int cameraStarts()
{
    const char* text = std::getenv("BENCH_CAMERA_STARTS");
    const int starts = text ? std::atoi(text) : 50;
    return starts > 0 ? starts : 50;
}

// Two processes that keep the cores 0 and 1 busy, as other work keeps a phone's; a program
// measured "on two busy cores" is pinned to the same two (taskset). Ended with the object.
class BusyCores {
public:
    BusyCores()
    {
        for (int i = 0; i < 2; ++i)
            _load.push_back(std::make_unique<bench::ChildProcess>(TASKSET_PROGRAM, std::vector<std::string> { "-c", "0,1", "sh", "-c", "while :; do :; done" },
                logPath("busy-cores")));
    }
    ~BusyCores()
    {
        for (auto& process : _load) {
            process->terminate();
            process->wait();
        }
    }

private:
    std::vector<std::unique_ptr<bench::ChildProcess>> _load;
};

// A trace line as the driver read it, with the milliseconds since the program was started.
struct StampedLine {
    double ms;
    std::string text;
};

struct StampedRun {
    std::vector<StampedLine> lines;
    bool hung = false;
};

// Runs the program with `arguments` (after the platform and the trace), reading its trace as it
// writes it: the trace is a FIFO, and each line is stamped as it arrives. A program that has not
// closed its trace after `timeoutMs` is counted as hung and killed.
StampedRun runStamped(const std::string& name, std::vector<std::string> arguments, const std::vector<std::string>& environment,
    bool pinned, int timeoutMs)
{
    StampedRun run;
    const std::string fifo = OUT + "/" + name + ".fifo";
    std::filesystem::remove(fifo);
    if (::mkfifo(fifo.c_str(), 0600) != 0)
        return run;
    const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    arguments.insert(arguments.begin(), { "-platform", "offscreen", "--trace", fifo });
    std::string program = SCANBOOTH_PROGRAM;
    if (pinned) {
        arguments.insert(arguments.begin(), { "-c", "0,1", program });
        program = TASKSET_PROGRAM;
    }
    const auto start = Clock::now();
    bench::ChildProcess child(program, arguments, logPath(name), environment);
    std::string buffer;
    bool opened = false;
    while (true) {
        if (msSince(start) > timeoutMs) {
            run.hung = true;
            break;
        }
        pollfd wait { fd, POLLIN, 0 };
        ::poll(&wait, 1, 5);
        char chunk[4096];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            opened = true;
            const double ms = msSince(start);
            buffer.append(chunk, size_t(got));
            for (size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1))
                run.lines.push_back({ ms, buffer.substr(0, end) });
        } else if (got == 0 && opened) {
            break; // the program closed its trace: it is ending
        } else if (got == 0) {
            sleepMs(2);
        }
    }
    ::close(fd);
    child.terminate();
    child.wait();
    std::filesystem::remove(fifo);
    return run;
}

// From each camera step (its "camera.connect" line) to the first frame of the start it made (the
// next "camera.frame" line), in milliseconds; a step followed by another before any frame counts as
// none.
std::vector<double> stepsToFirstFrames(const std::vector<StampedLine>& lines)
{
    std::vector<double> times;
    std::optional<double> step;
    for (const StampedLine& line : lines) {
        if (startsWith(line.text, "camera.connect"))
            step = line.ms;
        else if (startsWith(line.text, "camera.frame") && step)
            times.push_back(line.ms - *std::exchange(step, std::nullopt));
    }
    return times;
}

std::string worstOf(const std::vector<double>& values) { return bench::fixed(*std::max_element(values.begin(), values.end()), 0); }

// The camera step to its first frame, over many starts of the program on the PipeWire camera, on
// an idle machine and on two busy cores; then camera switches on the busy cores.
void measureCameraStarts(bench::BenchTable& table)
{
    const int starts = cameraStarts();
    CameraSessionRun session = startCameraSession("camera-session-starts");
    const std::string script = OUT + "/camera-start-script.txt";
    std::ofstream(script) << "wait 300\npress maleBtn\nwait 500\nquit\n";
    for (const bool busy : { false, true }) {
        const std::string figure = "camera step to first frame, PipeWire camera, " + std::to_string(starts) + " starts"
            + (busy ? " on two busy cores" : ", idle");
        const std::string target = busy ? "median <= 150 ms, worst <= 300 ms" : "reported";
        if (!session.failure.empty()) {
            table.addMissing(figure, target, session.failure);
            continue;
        }
        if (busy && std::string(TASKSET_PROGRAM).empty()) {
            table.addMissing(figure, target, "no taskset here to pin the program and its load");
            continue;
        }
        progress(figure);
        std::optional<BusyCores> load;
        if (busy)
            load.emplace();
        std::vector<double> times;
        int hangs = 0, missing = 0;
        for (int i = 0; i < starts; ++i) {
            const StampedRun run = runStamped("camera-start", { "--size", "450x800", "--script", script }, session.environment, busy, 30000);
            const std::vector<double> run_times = stepsToFirstFrames(run.lines);
            hangs += run.hung;
            if (run_times.empty())
                ++missing;
            else
                times.push_back(run_times.front());
        }
        if (times.empty()) {
            table.addMissing(figure, target, "no start showed a frame, see " + logPath("camera-start"));
            continue;
        }
        const double middle = median(times);
        const double worst = *std::max_element(times.begin(), times.end());
        const std::string text = bench::fixed(middle, 0) + " ms median, " + worstOf(times) + " ms worst (" + std::to_string(missing)
            + " starts without a frame, " + std::to_string(hangs) + " hangs)";
        if (busy)
            table.add(figure, target, text, middle <= 150 && worst <= 300 && missing == 0 && hangs == 0);
        else
            table.addReported(figure, text);
    }

    const int switches = starts * 2;
    const std::string figure = "camera switches on two busy cores, PipeWire front and back cameras, " + std::to_string(switches) + " presses";
    const std::string target = "no hang; every switch shows a frame";
    if (!session.failure.empty() || std::string(TASKSET_PROGRAM).empty()) {
        table.addMissing(figure, target, session.failure.empty() ? "no taskset here to pin the program and its load" : session.failure);
        return;
    }
    progress(figure);
    const std::string switchScript = OUT + "/camera-switch-script.txt";
    {
        std::ofstream out(switchScript);
        // The switch shows once the photo is asked for (makeBtn), as a person gets to it.
        out << "wait 300\npress maleBtn\nwait 500\npress makeBtn\nwait 250\n";
        for (int i = 0; i < switches; ++i)
            out << "press cameraBtn\nwait 250\n";
        out << "quit\n";
    }
    BusyCores load;
    const StampedRun run = runStamped("camera-switch", { "--size", "450x800", "--script", switchScript }, session.environment, true,
        60000 + switches * 1000);
    const std::vector<double> times = stepsToFirstFrames(run.lines);
    const int steps = int(std::count_if(run.lines.begin(), run.lines.end(), [](const StampedLine& l) { return startsWith(l.text, "camera.connect"); }));
    const std::string text = std::string(run.hung ? "hung" : "no hang") + "; " + std::to_string(times.size()) + " of " + std::to_string(steps)
        + " camera steps showed a frame" + (times.empty() ? "" : ", switch to first frame " + bench::fixed(median(times), 0) + " ms median, " + worstOf(times) + " ms worst");
    table.add(figure, target, text, !run.hung && steps == switches + 1 && int(times.size()) == steps);
}

// The size, in device pixels, the real backend prepares its frames at in a window of `size`: its
// trace's "camera.frame WxH" line.
std::string preparedSize(const std::string& trace)
{
    std::ifstream file(trace);
    for (std::string line; std::getline(file, line);) {
        if (startsWith(line, "camera.frame "))
            return line.substr(13);
    }
    return {};
}

// The real backend on the PipeWire camera against a bare GStreamer pipeline that converts and
// scales the same camera to the same size into an appsink, side by side in one run: the app's CPU
// (conversion, turn, scale, drawing) over the pipeline's.
void measureAgainstBarePipeline(bench::BenchTable& table, const std::string& size, int ratio)
{
    const std::string label = size + (ratio > 1 ? " at ratio " + std::to_string(ratio) : std::string());
    const std::string figure = "CPU, real backend against a bare pipeline to an appsink, PipeWire 640x480 camera at 30 fps (" + label + ")";
    const std::string target = "<= 1.3 x";
    CameraSessionRun session = startCameraSession("camera-session-bare");
    if (!session.failure.empty()) {
        table.addMissing(figure, target, session.failure);
        return;
    }
    progress(figure);
    std::vector<std::string> environment = session.environment;
    std::string windowSize = size;
    if (ratio > 1) {
        const size_t x = size.find('x');
        windowSize = std::to_string(std::stoi(size.substr(0, x)) / ratio) + "x" + std::to_string(std::stoi(size.substr(x + 1)) / ratio);
        environment.push_back("QT_SCALE_FACTOR=" + std::to_string(ratio));
    }
    const std::string name = "bare-compare-" + label.substr(0, label.find(' '));
    const RealCameraRun app = runOnRealCamera(name, windowSize, environment);
    if (!app.cpu.error.empty()) {
        table.addMissing(figure, target, app.cpu.error);
        return;
    }
    const std::string drawn = preparedSize(traceFile(name));
    const size_t x = drawn.find('x');
    if (x == std::string::npos || std::string(GST_LAUNCH_PROGRAM).empty()) {
        table.addMissing(figure, target, "no camera.frame line in " + traceFile(name) + " or no gst-launch-1.0");
        return;
    }
    CpuWindows bare;
    {
        bench::ChildProcess child(GST_LAUNCH_PROGRAM,
            { "-q", "pipewiresrc", "target-object=BenchRear", "!", "videoconvert", "!", "videoscale", "!",
                "video/x-raw,format=BGRx,width=" + drawn.substr(0, x) + ",height=" + drawn.substr(x + 1), "!", "appsink", "sync=false",
                "max-buffers=1", "drop=true" },
            logPath(name + "-bare"), session.environment);
        sleepMs(SETTLE_MS);
        readCpuWindows(child, RUNS, CAMERA_WINDOW_MS, bare);
        child.terminate();
        child.wait();
    }
    const double ours = median(app.cpu.percent), theirs = median(bare.percent);
    const double times = theirs > 0 ? ours / theirs : NAN;
    const double perFrame = app.fps > 0 ? ours * 10 / app.fps : NAN;
    table.add(figure, target,
        bench::fixed(times, 2) + " x (" + bench::fixed(ours, 1) + " % against " + bench::fixed(theirs, 1) + " %, frames prepared at " + drawn
            + "; " + bench::fixed(perFrame, 2) + " ms of CPU a frame drawn; " + realCameraDetails(app) + ")",
        times <= 1.3);
}

// --- The scan timeline ------------------------------------------------------------------------

void measureScan(bench::BenchTable& table)
{
    bench::ChildProcess child(SCAN_BENCH_PROGRAM, { "-platform", "offscreen", std::to_string(SCANS) }, logPath("scan-bench"));
    std::vector<double> late;
    int scans = 0;
    std::istringstream lines(child.readAll());
    const bool ok = child.wait().exitCode == 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string scanKey, stepsKey, lateKey, list;
        double ms = 0;
        int steps = 0;
        if (!(fields >> scanKey >> ms >> stepsKey >> steps >> lateKey >> list) || lateKey != "late")
            continue;
        ++scans;
        std::istringstream each(list);
        for (std::string value; std::getline(each, value, ',');)
            late.push_back(std::stod(value));
    }
    const std::string figure = "scan: lateness of each 500 ms timer, median";
    const std::string worstFigure = "scan: lateness of each 500 ms timer, worst";
    if (!ok || scans != SCANS || late.empty()) {
        table.addMissing(figure, "<= 1 ms", "see " + logPath("scan-bench"));
        table.addMissing(worstFigure, "<= 5 ms", "see " + logPath("scan-bench"));
        return;
    }
    const double typical = median(late);
    const double worst = *std::max_element(late.begin(), late.end());
    const std::string over = " (" + std::to_string(late.size()) + " timers, " + std::to_string(scans) + " scans)";
    table.add(figure, "<= 1 ms", bench::fixed(typical, 2) + " ms" + over, typical <= 1);
    table.add(worstFigure, "<= 5 ms", bench::fixed(worst, 2) + " ms" + over, worst <= 5);
}

}

int main()
{
    std::filesystem::create_directories(OUT);
    bench::BenchTable table;
    // BENCH_ONLY=camera: only the real camera's starts, switches and bare-pipeline rows.
    if (const char* only = std::getenv("BENCH_ONLY"); only && std::string(only) == "camera") {
        measureAgainstBarePipeline(table, "450x800", 1);
        measureAgainstBarePipeline(table, "1080x1920", 1);
        measureAgainstBarePipeline(table, "720x1440", 2);
        measureCameraStarts(table);
        table.print();
        return 0;
    }
    measureStartUp(table);
    measureDrawing(table);
    measurePick(table);
    measureRoundsMemory(table, "scans", "", { 10, 100, 1000 });
    measureRoundsMemory(table, "picks", OUT + "/pick-4000x3000.jpg", { 10, 100 });

    // The idle runs and the scans are bound by the clock, not by the processor, so they run at the
    // same time; none is a noticeable load on the others.
    const int seconds = idleSeconds();
    progress("idle on both screens for " + std::to_string(seconds) + " s, meanwhile " + std::to_string(SCANS) + " scans on real time");
    CpuWindows idleGender, idlePhoto;
    // The gender screen's run is the app's own start, which keeps its first rasters: in a cache folder
    // of the driver's, never the user's.
    const std::vector<std::string> idleCache = { "XDG_CACHE_HOME=" + OUT + "/cache-idle" };
    std::thread genderRun([&] { idleGender = measureCpu("idle-gender", {}, RUNS, seconds * 1000 / RUNS, idleCache); });
    // The photo screen with no camera: nothing on it moves until a press.
    std::thread photoRun([&] { idlePhoto = measureCpu("idle-photo", { "--camera", "none", "--script", photoScreenScript() }, RUNS, seconds * 1000 / RUNS); });
    bench::BenchTable scanTable;
    measureScan(scanTable);
    genderRun.join();
    photoRun.join();
    addIdleRows(table, idleGender, "gender screen", seconds);
    addIdleRows(table, idlePhoto, "photo screen", seconds);
    measureCamera(table, "450x800", 5);
    // A phone of 720x1440 pixels at scale 1 and at scale 2, side by side.
    measureCamera(table, "720x1440", 8);
    measureCamera(table, "360x720", 8, 2);
    measureCamera(table, "1080x1920", 10);
    const CpuWindows pipeline = measureCameraPipeline();
    addCameraPipelineRow(table, pipeline);
    measureRealCamera(table, "450x800", 5, pipeline);
    measureRealCamera(table, "1080x1920", 10, pipeline);
    measurePipeWireCamera(table, "450x800", 5);
    measurePipeWireCamera(table, "1080x1920", 10);
    measureAgainstBarePipeline(table, "450x800", 1);
    measureAgainstBarePipeline(table, "1080x1920", 1);
    measureAgainstBarePipeline(table, "720x1440", 2);
    measureCameraStarts(table);
    table.merge(scanTable);

    table.print();
    return 0;
}
