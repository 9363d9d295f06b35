// The 12-megapixel pick: to placed, the longest main-thread stall, the memory it adds.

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

}
