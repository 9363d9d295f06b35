// The in-process drawing figures, read from the Google Benchmark program's JSON.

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

// Runs the benchmark program once for all drawing rows, gathers each benchmark's median in
// milliseconds by name, then judges the medians against their limits.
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
    // Output that is not valid JSON gives an empty array here, so no median is found and every row
    // below is added as missing.
    const QJsonArray runs = QJsonDocument::fromJson(QByteArray::fromStdString(output)).object()["benchmarks"].toArray();
    for (const auto& value : runs) {
        const QJsonObject run = value.toObject();
        // The aggregates also hold entries such as the mean and the standard deviation under the
        // same run name, which would overwrite the median.
        if (run["aggregate_name"].toString() != "median")
            continue;
        // Factor to milliseconds: 2500 us times 1e-3 is 2.5 ms. Whatever is neither ms nor us is
        // taken as nanoseconds.
        const double scale = run["time_unit"].toString() == "ms" ? 1 : run["time_unit"].toString() == "us" ? 1e-3 : 1e-6;
        // The processor time of the whole process per iteration: what one core spends on it, however
        // busy the shared machine is with other work.
        medians[run["run_name"].toString().section('/', 0, 0).toStdString()] = run["cpu_time"].toDouble() * scale;
    }
    // The name has to equal the benchmark's run name up to its first slash, as the map is keyed by
    // that part.
    auto row = [&](const std::string& name, const std::string& figure, double limitMs, int decimals) {
        const std::string target = "<= " + bench::fixed(limitMs, limitMs < 1 ? 2 : 1) + " ms";
        // A failed exit drops even the medians that were read. The lookup comes before
        // medians[name], which would insert 0 for an unknown name and pass any limit.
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
    // Three decimals, since the limit itself is a fraction of a millisecond.
    row("stillCapture", "still capture of the picture area", 0.15, 3);
    row("screenshot", "whole-display screenshot, 1080x1920", 1.5, 2);
}

}
