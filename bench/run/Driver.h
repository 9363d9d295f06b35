#pragma once

// The benchmark driver's shared parts: its constants, the files it writes into its output folder,
// a program's CPU time read window by window, and the rows of each kind, one file each.

#include "BenchTable.h"
#include "ChildProcess.h"

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

inline constexpr int RUNS = 5;
inline constexpr int START_TIMEOUT_MS = 30000;
inline constexpr int SETTLE_MS = 2000;
inline constexpr int CAMERA_WINDOW_MS = 2000;
inline constexpr int SCANS = 10; // the scan rows' scans, of 17 timers each

inline const std::string OUT = BENCH_OUTPUT_DIR;

double median(std::vector<double> values);
// The program the rows measure: the build's, or BENCH_PROGRAM's (another build of it, for a
// comparison of before and after).
std::string scanboothProgram();
void progress(const std::string& what);
std::string logPath(const std::string& name);
std::string traceFile(const std::string& name);
double msSince(Clock::time_point start);
int countLines(const std::string& path, const std::string& text);
bool waitForLine(const std::string& path, const std::string& text, int timeoutMs);
void sleepMs(int ms);
// Seconds of the idle run; a shorter run may be asked for through BENCH_IDLE_SECONDS.
int idleSeconds();
bool startsWith(const std::string& text, const std::string& prefix);

struct CpuWindows {
    std::vector<double> percent; // of one core, per window
    // The same per group of threads (threadGroup), window by window.
    std::map<std::string, std::vector<double>> byGroup;
    int frames = -1; // drawn over all the windows
    std::string error;
};

inline const std::vector<std::string> THREAD_GROUPS = { "main", "Qt pool", "GStreamer", "other" };

// Reads the CPU time of `child`'s threads over `windows` consecutive windows of `windowMs`.
void readCpuWindows(const ChildProcess& child, int windows, int windowMs, CpuWindows& result);
// Runs the real program, lets it settle after its first frame, then reads its CPU time over
// `windows` consecutive windows of `windowMs` and counts the frames its window drew meanwhile.
// `environment` holds NAME=value entries the program gets on top of the driver's own.
CpuWindows measureCpu(const std::string& name, std::vector<std::string> arguments, int windows, int windowMs,
    const std::vector<std::string>& environment = {});
// A script that goes to the photo screen once the first screen is shown and stays there.
std::string photoScreenScript();

// The session's environment for a client, or the reason there is none.
struct CameraSessionRun {
    std::unique_ptr<ChildProcess> process;
    std::vector<std::string> environment;
    std::string failure;
};
CameraSessionRun startCameraSession(const std::string& name);

// The rows, a kind to a file.
void measureStartUp(BenchTable& table); // StartUpRows.cpp
void measureRoundsMemory(BenchTable& table, const std::string& what, const std::string& picture,
    const std::vector<int>& counts); // MemoryRows.cpp
void measureDrawing(BenchTable& table); // DrawingRows.cpp
void measurePick(BenchTable& table); // PickRows.cpp
void addIdleRows(BenchTable& table, const CpuWindows& idle, const std::string& screen, int seconds); // CpuRows.cpp
void measureCamera(BenchTable& table, const std::string& size, double limit, int scale = 1);
CpuWindows measureCameraPipeline(); // RealCameraRows.cpp
void addCameraPipelineRow(BenchTable& table, const CpuWindows& pipeline);
void measureRealCamera(BenchTable& table, const std::string& size, double limit, const CpuWindows& pipeline);
void measurePipeWireCamera(BenchTable& table, const std::string& size, double limit);
void measureAgainstBarePipeline(BenchTable& table, const std::string& size, int ratio);
void measureCameraStarts(BenchTable& table); // CameraStartRows.cpp
void measureFirstFrame(BenchTable& table);
void measureCoveredCamera(BenchTable& table);
void measureScan(BenchTable& table); // ScanRows.cpp

}
