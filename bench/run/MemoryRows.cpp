// Memory over many scans and over many picks.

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

// Allowance in MiB over the peak of the smallest run. The target text in measureRoundsMemory
// spells the same 10 out by hand, so the two have to change together.
constexpr double MEMORY_GROWTH_MIB = 10;

// A script of `rounds` scans on the photo screen, each begun again with newBtn; with a picture,
// each scan is of a picture picked for it (on a device without a camera, whose picture area the
// next scan leaves alone).
std::string roundsScript(const std::string& name, int rounds, const std::string& picture)
{
    // The script is named after its run, so runs with different counts keep their own files.
    const std::string path = OUT + "/" + name + ".txt";
    std::ofstream script(path);
    script << "press maleBtn\n";
    for (int round = 0; round < rounds; ++round) {
        // Without a picture the round starts from makeBtn and the camera; with one it goes through
        // insertBtn and picks the file.
        if (picture.empty())
            script << "press makeBtn\n";
        else
            script << "press insertBtn\npick " << picture << "\nwait 100\n";
        script << "press scanBtn\nwait 15000\npress newBtn\npress feedback.feedbackMenu.no\n";
    }
    // The stream closes as the function returns, so the script is complete on disk before
    // roundsPeakMiB starts the program that reads it.
    return path;
}

// Makes one run of its own process per call, so no peak carries over from another count. A
// non-zero exit gives NAN, which the caller has to test for.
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

// The first entry of `counts` is the baseline and each later one becomes a row, so the list must
// not be empty, and a single entry adds no row. With counts 10 and 100 and a baseline of 200.0,
// the run of 100 passes up to 210.0.
void measureRoundsMemory(bench::BenchTable& table, const std::string& what, const std::string& picture, const std::vector<int>& counts)
{
    progress("peak memory after " + std::to_string(counts.back()) + " " + what);
    const double base = roundsPeakMiB(what + "-" + std::to_string(counts.front()), counts.front(), picture);
    for (size_t i = 1; i < counts.size(); ++i) {
        const std::string figure = "peak memory after " + std::to_string(counts[i]) + " " + what;
        const std::string target = "<= after " + std::to_string(counts.front()) + " + 10 MB";
        const double peak = roundsPeakMiB(what + "-" + std::to_string(counts[i]), counts[i], picture);
        // NAN compares false with everything, so without this test a failed run would show up as a
        // measured figure over its limit.
        if (std::isnan(base) || std::isnan(peak)) {
            table.addMissing(figure, target, "a run failed, see " + logPath(what + "-" + std::to_string(counts[i])));
            continue;
        }
        table.add(figure, target + " = " + bench::fixed(base + MEMORY_GROWTH_MIB, 1) + " MB",
            bench::fixed(peak, 1) + " MB (after " + std::to_string(counts.front()) + ": " + bench::fixed(base, 1) + " MB)", peak <= base + MEMORY_GROWTH_MIB);
    }
}

}
