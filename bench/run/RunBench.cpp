// Runs every benchmark of scanbooth and prints one table: each figure, its target, its measured
// median and whether it passes. The machine is shared and noisy, so each figure is the median of
// several runs, and the figures with a baseline (start-up and memory against a bare Qt window) are
// measured side by side, alternating, in the same run.

#include "BenchTable.h"
#include "run/Driver.h"

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

using namespace bench;

namespace {

// The real camera against the bare pipeline, its starts and switches, first frames and a covered
// camera: the rows BENCH_ONLY=camera runs alone.
void measureCameraRuns(BenchTable& table)
{
    measureAgainstBarePipeline(table, "450x800", 1);
    measureAgainstBarePipeline(table, "1080x1920", 1);
    measureAgainstBarePipeline(table, "720x1440", 2);
    measureCameraStarts(table);
    measureFirstFrame(table);
    measureCoveredCamera(table);
}

}

int main()
{
    std::filesystem::create_directories(OUT);
    bench::BenchTable table;
    // BENCH_ONLY=pick: only the pick's and the decoder's rows.
    if (const char* only = std::getenv("BENCH_ONLY"); only && std::string(only) == "pick") {
        measurePick(table);
        table.print();
        return 0;
    }
    // BENCH_ONLY=start-up: only the launches against the bare windows.
    if (const char* only = std::getenv("BENCH_ONLY"); only && std::string(only) == "start-up") {
        measureStartUp(table);
        table.print();
        return 0;
    }
    // BENCH_ONLY=first-frame: only the first frame from the press and the covered camera.
    if (const char* only = std::getenv("BENCH_ONLY"); only && std::string(only) == "first-frame") {
        measureFirstFrame(table);
        measureCoveredCamera(table);
        table.print();
        return 0;
    }
    // BENCH_ONLY=camera: only the real camera's starts, switches, first frames and bare-pipeline rows.
    if (const char* only = std::getenv("BENCH_ONLY"); only && std::string(only) == "camera") {
        measureCameraRuns(table);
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
    measureCameraRuns(table);
    table.merge(scanTable);

    table.print();
    return 0;
}