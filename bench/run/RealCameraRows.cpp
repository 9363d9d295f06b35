// The real camera backend: the fake camera's pipeline alone, the program on it, and the program on
// a camera of a private PipeWire session, and the program against a bare pipeline on that camera.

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

RealCameraRun runOnRealCamera(const std::string& name, const std::string& size, const std::vector<std::string>& environment, int windows = RUNS)
{
    constexpr double LEAST_FPS = 20;
    RealCameraRun run;
    while (run.tries < 3) {
        ++run.tries;
        run.cpu = measureCpu(name, { "--size", size, "--script", photoScreenScript() }, windows, CAMERA_WINDOW_MS, environment);
        if (run.cpu.error.empty() && countLines(traceFile(name), "camera.connect back 640x480") == 0)
            run.cpu.error = "the program did not take the camera, see " + traceFile(name);
        run.fps = run.cpu.frames * 1000.0 / (windows * CAMERA_WINDOW_MS);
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

// A turn of the bare pipeline's, converting and scaling the camera to `width` x `height`: its CPU
// over `windows` more windows.
void bareTurn(const std::string& width, const std::string& height, const std::string& log, const std::vector<std::string>& environment,
    int windows, CpuWindows& bare)
{
    bench::ChildProcess child(GST_LAUNCH_PROGRAM,
        { "-q", "pipewiresrc", "target-object=BenchRear", "!", "videoconvert", "!", "videoscale", "!",
            "video/x-raw,format=BGRx,width=" + width + ",height=" + height, "!", "appsink", "sync=false", "max-buffers=1", "drop=true" },
        log, environment);
    sleepMs(SETTLE_MS);
    readCpuWindows(child, windows, CAMERA_WINDOW_MS, bare);
    child.terminate();
    child.wait();
}

// A turn of the app's, added to those before it.
void addTurn(RealCameraRun& all, const RealCameraRun& turn)
{
    const int framesBefore = std::max(all.cpu.frames, 0);
    const size_t windowsBefore = all.cpu.percent.size();
    all.cpu.percent.insert(all.cpu.percent.end(), turn.cpu.percent.begin(), turn.cpu.percent.end());
    for (const auto& [group, shares] : turn.cpu.byGroup)
        all.cpu.byGroup[group].insert(all.cpu.byGroup[group].end(), shares.begin(), shares.end());
    all.cpu.frames = framesBefore + turn.cpu.frames;
    const size_t windows = all.cpu.percent.size();
    all.fps = windows ? (all.fps * double(windowsBefore) + turn.fps * double(windows - windowsBefore)) / double(windows) : 0;
    all.tries = std::max(all.tries, turn.tries);
}

// The real backend on the PipeWire camera against a bare GStreamer pipeline that converts and
// scales the same camera to the same size into an appsink, side by side in one run: the app's CPU
// (conversion, turn, scale, drawing) over the pipeline's.
void measureAgainstBarePipeline(bench::BenchTable& table, const std::string& size, int ratio)
{
    const std::string label = size + (ratio > 1 ? " at ratio " + std::to_string(ratio) : std::string());
    const std::string figure = "CPU, real backend against a bare pipeline to an appsink, PipeWire 640x480 camera at 30 fps (" + label + ")";
    // A camera is to cost the app what a bare pipeline costs, give or take the drawing of each
    // frame: a tenth more at most.
    constexpr double MOST = 1.1;
    const std::string target = "<= " + bench::fixed(MOST, 1) + " x";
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
    // The two take turns, a few windows each, so that what the machine does meanwhile weighs on
    // both alike: read one after the other once, the ratio swung by a tenth between runs. (Read at
    // the same time they are not alike: a second consumer of the camera costs the bare pipeline a
    // fifth more.) The app's first turn tells the size it prepares its frames at, which the bare
    // pipeline is to scale to.
    constexpr int TURNS = 3, WINDOWS_A_TURN = 2;
    RealCameraRun app;
    CpuWindows bare;
    std::string drawn;
    for (int turn = 0; turn < TURNS; ++turn) {
        const RealCameraRun part = runOnRealCamera(name, windowSize, environment, WINDOWS_A_TURN);
        if (!part.cpu.error.empty()) {
            table.addMissing(figure, target, part.cpu.error);
            return;
        }
        addTurn(app, part);
        if (drawn.empty())
            drawn = preparedSize(traceFile(name));
        const size_t x = drawn.find('x');
        if (x == std::string::npos || std::string(GST_LAUNCH_PROGRAM).empty()) {
            table.addMissing(figure, target, "no camera.frame line in " + traceFile(name) + " or no gst-launch-1.0");
            return;
        }
        bareTurn(drawn.substr(0, x), drawn.substr(x + 1), logPath(name + "-bare"), session.environment, WINDOWS_A_TURN, bare);
    }
    const double ours = median(app.cpu.percent), theirs = median(bare.percent);
    const double times = theirs > 0 ? ours / theirs : NAN;
    const double perFrame = app.fps > 0 ? ours * 10 / app.fps : NAN;
    table.add(figure, target,
        bench::fixed(times, 2) + " x (" + bench::fixed(ours, 1) + " % against " + bench::fixed(theirs, 1) + " %, frames prepared at " + drawn
            + "; " + bench::fixed(perFrame, 2) + " ms of CPU a frame drawn; " + realCameraDetails(app) + ")",
        times <= MOST);
}

}
