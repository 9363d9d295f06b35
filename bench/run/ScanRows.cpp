// The scan timeline on real time.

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

// Runs the scans in one child process and pools the timers' lateness from all of them, so the
// median and the worst are over timers, not over scans. main hands it a table of its own while the
// idle runs are still going, and merges that table last.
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
        // Only the third key is checked; a line of any other shape is skipped and not counted.
        // With "late 0.2,0.7" at its end, a line counts as one scan and adds two values.
        if (!(fields >> scanKey >> ms >> stepsKey >> steps >> lateKey >> list) || lateKey != "late")
            continue;
        ++scans;
        std::istringstream each(list);
        for (std::string value; std::getline(each, value, ',');)
            late.push_back(std::stod(value));
    }
    const std::string figure = "scan: lateness of each 500 ms timer, median";
    const std::string worstFigure = "scan: lateness of each 500 ms timer, worst";
    // One scan too few or too many voids both rows, and an empty list must stop here because
    // max_element's result is dereferenced below.
    if (!ok || scans != SCANS || late.empty()) {
        table.addMissing(figure, "<= 1 ms", "see " + logPath("scan-bench"));
        table.addMissing(worstFigure, "<= 5 ms", "see " + logPath("scan-bench"));
        return;
    }
    const double typical = median(late);
    const double worst = *std::max_element(late.begin(), late.end());
    const std::string over = " (" + std::to_string(late.size()) + " timers, " + std::to_string(scans) + " scans)";
    // The verdict uses the unrounded median: 1.004 fails, though two decimals show it as 1.00.
    table.add(figure, "<= 1 ms", bench::fixed(typical, 2) + " ms" + over, typical <= 1);
    table.add(worstFigure, "<= 5 ms", bench::fixed(worst, 2) + " ms" + over, worst <= 5);
}

}
