// What every kind of the benchmark driver's rows uses: medians, the output folder's files, waiting
// for a trace line, and a program's CPU time read window by window.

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


// The groups a program's threads fall in, by their names: its main thread, Qt's thread pool (where
// the raster engine hands parts of large fills and copies), GStreamer's streaming threads (named
// ELEMENT:PAD after the pad they push from; the real cameras convert their frames there), and the
// rest.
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
    const std::vector<std::string>& environment)
{
    CpuWindows result;
    const std::string trace = traceFile(name);
    std::filesystem::remove(trace);
    arguments.insert(arguments.begin(), { "-platform", "offscreen", "--trace", trace });
    bench::ChildProcess child(scanboothProgram(), arguments, logPath(name), environment);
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

// A script that goes to the photo screen once the first screen is shown (a person presses no
// sooner) and stays there.
std::string photoScreenScript()
{
    const std::string script = OUT + "/photo-screen-script.txt";
    std::ofstream(script) << "wait 1000\npress maleBtn\nwait 600000\nquit\n";
    return script;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

std::string scanboothProgram()
{
    const char* other = std::getenv("BENCH_PROGRAM");
    return other && *other ? other : SCANBOOTH_PROGRAM;
}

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

}
