// Camera starts and switches, on idle and busy cores; the first frame from the press against a bare
// pipeline's; a camera's cost while a still covers it. Sections:
//   [SECTION] Stamped runs        the program's trace and output read as they come, with the time
//   [SECTION] Starts and switches the camera step to its first frame, and switches
//   [SECTION] First frame         the gender screen's press to the first frame, against a bare pipeline
//   [SECTION] Covered             the result screen with a camera under the still, against idle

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

// [SECTION] Stamped runs

// A trace line as the driver read it, with the milliseconds since the program was started. Lines
// of its standard output come as "stdout: LINE".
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
    std::string program = scanboothProgram();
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
        while (const std::optional<std::string> out = child.readLine(0))
            run.lines.push_back({ msSince(start), "stdout: " + *out });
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

// [SECTION] Starts and switches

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

// [SECTION] First frame

// From the press on the gender screen (the script's dump just before it, on standard output) to the
// photo screen's first camera frame; none where either is missing.
std::optional<double> pressToFirstFrame(const std::vector<StampedLine>& lines)
{
    std::optional<double> press;
    for (const StampedLine& line : lines) {
        if (startsWith(line.text, "stdout: {"))
            press = line.ms;
        else if (startsWith(line.text, "camera.frame") && press)
            return line.ms - *press;
    }
    return std::nullopt;
}

// The bare pipeline's own figure, from asking it to play to its first buffer.
std::optional<double> bareFirstBuffer(const std::vector<std::string>& environment, bool pinned)
{
    std::vector<std::string> arguments = { "BenchRear" };
    std::string program = BARE_CAMERA_PROGRAM;
    if (pinned) {
        arguments.insert(arguments.begin(), { "-c", "0,1", program });
        program = TASKSET_PROGRAM;
    }
    bench::ChildProcess child(program, arguments, logPath("bare-camera"), environment);
    std::optional<double> ms;
    while (const std::optional<std::string> line = child.readLine(15000)) {
        if (startsWith(*line, "first-buffer "))
            ms = std::stod(line->substr(13));
    }
    child.wait();
    return ms;
}

double percentile90(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(std::ceil(values.size() * 0.9)) - 1)];
}

// The press that opens the photo screen to its first frame, against a bare pipeline's PLAYING to
// its first buffer on the same camera, starts of the two alternating, idle and on two busy cores.
void measureFirstFrame(bench::BenchTable& table)
{
    const int starts = std::max(5, cameraStarts() / 2);
    CameraSessionRun session = startCameraSession("camera-session-first");
    const std::string script = OUT + "/first-frame-script.txt";
    std::ofstream(script) << "wait 300\ndump\npress maleBtn\nwait 700\nquit\n";
    for (const bool busy : { false, true }) {
        const std::string figure = "gender screen's press to the first camera frame, against a bare pipeline's first buffer, PipeWire camera"
            + std::string(busy ? ", on two busy cores" : ", idle");
        const std::string target = "<= 1.3 x";
        if (!session.failure.empty() || (busy && std::string(TASKSET_PROGRAM).empty())) {
            table.addMissing(figure, target, session.failure.empty() ? "no taskset here to pin the program and its load" : session.failure);
            continue;
        }
        progress(figure);
        std::optional<BusyCores> load;
        if (busy)
            load.emplace();
        std::vector<double> ours, bare;
        for (int i = 0; i < starts; ++i) {
            const StampedRun run = runStamped("first-frame", { "--size", "450x800", "--script", script }, session.environment, busy, 30000);
            if (const std::optional<double> ms = pressToFirstFrame(run.lines))
                ours.push_back(*ms);
            if (const std::optional<double> ms = bareFirstBuffer(session.environment, busy))
                bare.push_back(*ms);
        }
        if (ours.empty() || bare.empty()) {
            table.addMissing(figure, target, "no first frame, see " + logPath("first-frame") + " and " + logPath("bare-camera"));
            continue;
        }
        const double times = median(ours) / median(bare);
        table.add(figure, target,
            bench::fixed(times, 2) + " x (median " + bench::fixed(median(ours), 0) + " ms against " + bench::fixed(median(bare), 0) + " ms, p90 "
                + bench::fixed(percentile90(ours), 0) + " against " + bench::fixed(percentile90(bare), 0) + "; " + std::to_string(ours.size()) + " and "
                + std::to_string(bare.size()) + " of " + std::to_string(starts) + " starts)",
            times <= 1.3);
    }
}

// [SECTION] Covered

// The result screen with the camera connected beneath the scan's still, and the gender screen idle,
// one after the other in the same run: nothing of the camera can be seen, so it should cost nothing.
void measureCoveredCamera(bench::BenchTable& table)
{
    const std::string figure = "CPU on the result screen with a PipeWire camera beneath the still, against the gender screen idle";
    const std::string target = "<= idle + 0.1 % of one core";
    CameraSessionRun session = startCameraSession("camera-session-covered");
    if (!session.failure.empty()) {
        table.addMissing(figure, target, session.failure);
        return;
    }
    progress(figure);
    const std::string script = OUT + "/covered-script.txt";
    std::ofstream(script) << "wait 1000\npress maleBtn\nwait 1500\npress makeBtn\nwait 300\npress scanBtn\nwait 600000\nquit\n";
    CpuWindows covered;
    {
        const std::string trace = traceFile("covered");
        std::filesystem::remove(trace);
        bench::ChildProcess child(scanboothProgram(), { "-platform", "offscreen", "--trace", trace, "--script", script }, logPath("covered"),
            session.environment);
        // The result shows when the scan's hum stops.
        if (!waitForLine(trace, "sound.stop ScanSnd", 60000)) {
            table.addMissing(figure, target, "no result screen, see " + logPath("covered"));
            return;
        }
        sleepMs(SETTLE_MS);
        readCpuWindows(child, RUNS, CAMERA_WINDOW_MS, covered);
        child.terminate();
        child.wait();
    }
    const CpuWindows idle = measureCpu("covered-idle", {}, RUNS, CAMERA_WINDOW_MS, { "XDG_CACHE_HOME=" + OUT + "/cache-idle" });
    if (!idle.error.empty() || covered.percent.empty()) {
        table.addMissing(figure, target, idle.error.empty() ? "no reading" : idle.error);
        return;
    }
    const double ours = median(covered.percent), floor = median(idle.percent);
    table.add(figure, target, bench::fixed(ours, 2) + " % against " + bench::fixed(floor, 2) + " %", ours <= floor + 0.1);
}

}
