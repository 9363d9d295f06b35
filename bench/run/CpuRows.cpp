// Whole-program CPU: idle on either screen, and the simulated camera's live video.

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

// Makes two rows out of one idle reading: the median CPU of its windows, and the frames drawn over
// all of them together. A reading that failed still gives both rows, as missing, with the same
// reason. The seconds only label the row, so the caller has to pass the length it really measured.
void addIdleRows(bench::BenchTable& table, const CpuWindows& idle, const std::string& screen, int seconds)
{
    const std::string figure = "CPU idle on the " + screen + ", " + std::to_string(seconds) + " s";
    const std::string frames = "frames drawn while idle on the " + screen;
    if (!idle.error.empty()) {
        table.addMissing(figure, "<= 0.1 % of one core", idle.error);
        table.addMissing(frames, "0", idle.error);
        return;
    }
    // With no windows read the median is NAN, which compares false with the limit, so the row
    // cannot pass on an empty reading.
    const double cpu = median(idle.percent);
    table.add(figure, "<= 0.1 % of one core", bench::fixed(cpu, 3) + " %", cpu <= 0.1);
    table.add(frames, "0", std::to_string(idle.frames), idle.frames == 0);
}

void measureCamera(bench::BenchTable& table, const std::string& size, double limit, int scale)
{
    const std::string at = scale == 1 ? "" : ", scale " + std::to_string(scale);
    progress("CPU with a 640x480 camera at 30 fps in a " + size + " window" + at + ", " + std::to_string(RUNS * CAMERA_WINDOW_MS / 1000) + " s");
    const std::string figure = "CPU, 640x480 camera at 30 fps (" + size + " window" + at + ")";
    const std::string target = "<= " + bench::fixed(limit, 0) + " % of one core";
    std::vector<std::string> environment;
    if (scale != 1)
        environment.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
    // Names the run's trace and log, so each size and scale keeps files of its own.
    const std::string name = "camera-" + size + (scale == 1 ? "" : "-scale" + std::to_string(scale));
    // The settling time starts at the first frame of whichever screen, so SETTLE_MS has to outlast
    // the script's one-second wait before its press, or the first window takes in the screen
    // before.
    CpuWindows camera = measureCpu(name, { "--size", size, "--camera", "back:640x480", "--script", photoScreenScript() }, RUNS, CAMERA_WINDOW_MS, environment);
    if (!camera.error.empty()) {
        table.addMissing(figure, target, camera.error);
        return;
    }
    // Frames are counted over all windows, hence the division by their summed length: 300 frames
    // in 5 windows of 2000 ms make 30 frames/s.
    const double fps = camera.frames * 1000.0 / (RUNS * CAMERA_WINDOW_MS);
    const double cpu = median(camera.percent);
    table.add(figure, target, bench::fixed(cpu, 1) + " % (" + bench::fixed(fps, 0) + " frames/s drawn)", cpu <= limit);
}

}
