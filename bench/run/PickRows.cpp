// The 12-megapixel pick: to placed (beside the same decode alone), the longest main-thread stall,
// the memory it adds; and the decoder's hard cases: a photo decoded on this processor and on an
// emulated one, a stray-byte JPEG's peak memory beside a run without it, a called-off decode.

#include "BenchTable.h"
#include "ChildProcess.h"
#include "run/Driver.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace bench {

namespace {

    using Figures = std::map<std::string, std::string>;

    // The "key value" lines a run of pick-bench printed; empty when it failed. `emulator`, when
    // given, runs it.
    Figures pickBenchFigures(std::vector<std::string> arguments, const std::string& emulator = {})
    {
        // The platform option goes in front of the caller's arguments; under an emulator the
        // program's path then goes in front of both, giving program, -platform, offscreen and the
        // rest.
        arguments.insert(arguments.begin(), { "-platform", "offscreen" });
        std::string program = PICK_BENCH_PROGRAM;
        if (!emulator.empty()) {
            arguments.insert(arguments.begin(), program);
            program = emulator;
        }
        bench::ChildProcess child(program, arguments, logPath("pick-bench"));
        std::istringstream lines(child.readAll());
        // Callers recognise a failed run by the empty map, so they test empty() before they look
        // up a key.
        if (child.wait().exitCode != 0)
            return {};
        Figures figures;
        std::string key;
        std::string value;
        // The first word is the key and the rest of the line its value, spaces included:
        // "placed-ms 41.5" gives placed-ms and 41.5. Since std::ws also skips line ends, every key
        // needs a value on its own line. A repeated key keeps its last value.
        while (lines >> key && std::getline(lines >> std::ws, value))
            figures[key] = value;
        return figures;
    }

    // A missing key gives NAN, which fails any "<=" limit it reaches; a value that does not start
    // with a number makes std::stod throw.
    double number(const Figures& figures, const std::string& key) { return figures.count(key) ? std::stod(figures.at(key)) : NAN; }

    void addPickRows(BenchTable& table, const std::vector<double>& placed, const std::vector<double>& alone, const std::vector<double>& stall,
        const std::vector<double>& baselineStall, const std::vector<double>& growth)
    {
        // The ratio is shown for reading only; the verdict rests on the median time to placed.
        // With 45 ms placed and 30 ms alone it reads 1.50 x.
        const double ratio = median(placed) / median(alone);
        table.add("12 MP JPEG pick to placed", "<= 60 ms",
            bench::fixed(median(placed), 0) + " ms (" + bench::fixed(ratio, 2) + " x the same decode alone, " + bench::fixed(median(alone), 0) + " ms)",
            median(placed) <= 60);
        table.add("12 MP JPEG pick: longest main-thread stall", "<= 8 ms",
            bench::fixed(median(stall), 1) + " ms (" + bench::fixed(median(baselineStall), 1) + " ms with no pick)", median(stall) <= 8);
        table.add("12 MP JPEG pick: memory growth", "<= 8 MB", bench::fixed(median(growth), 1) + " MB", median(growth) <= 8);
    }

    // A 64-megapixel progressive photo decoded here and on an emulated processor: the same work,
    // so the same answer, however much slower.
    void measureEmulated(BenchTable& table, const std::string& photo)
    {
        const std::string figure = "64 MP progressive JPEG on an emulated processor";
        const std::string target = "placed, as here";
        if (std::string(QEMU_X86_64_PROGRAM).empty()) {
            table.addMissing(figure, target, "qemu-x86_64 is not installed");
            return;
        }
        progress("a 64-megapixel progressive JPEG decoded here and under qemu-x86_64");
        const Figures here = pickBenchFigures({ "--decode", photo, "1024" });
        const Figures emulated = pickBenchFigures({ "--decode", photo, "1024" }, QEMU_X86_64_PROGRAM);
        if (here.empty() || emulated.empty()) {
            table.addMissing(figure, target, "a decode did not run, see " + logPath("pick-bench"));
            return;
        }
        // The work is compared as text, so the two counts must match exactly; the time plays no
        // part in the verdict. Both maps need "result", and "work" too once both decodes are ok,
        // since at() throws on a missing key.
        const bool placed = here.at("result") == "ok" && emulated.at("result") == "ok" && here.at("work") == emulated.at("work");
        // 800 ms emulated against 100 ms here reads 8.0 x as slow.
        const double slower = number(emulated, "decode-ms") / number(here, "decode-ms");
        table.add(figure, target,
            (emulated.at("result") == "ok" ? "placed" : emulated.at("result")) + ", " + bench::fixed(number(emulated, "work") / 1e6, 1)
                + " M units of work (here " + bench::fixed(number(here, "work") / 1e6, 1) + " M), " + bench::fixed(slower, 1) + " x as slow",
            placed);
    }

    // An empty `picture` leaves out only the pick line. Both kinds of script therefore press
    // insertBtn and wait equally often, and their peaks differ by what the picks cost.
    std::string picksScript(const std::string& name, const std::string& picture, int picks)
    {
        const std::string path = OUT + "/" + name + ".txt";
        std::ofstream script(path);
        script << "press maleBtn\n";
        for (int pick = 0; pick < picks; ++pick)
            script << "press insertBtn\n" << (picture.empty() ? "" : "pick-async " + picture + "\n") << "wait 1000\n";
        return path;
    }

    // Peak of one whole run of three picks in MiB, or NAN when the program exits with an error.
    double picksPeakMiB(const std::string& name, const std::string& picture)
    {
        bench::ChildProcess child(SCANBOOTH_PROGRAM, { "-platform", "offscreen", "--camera", "none", "--seed", "1", "--script", picksScript(name, picture, 3) },
            logPath(name));
        child.readAll();
        const bench::ChildProcess::Ending ending = child.wait();
        return ending.exitCode == 0 ? ending.peakKiB / 1024.0 : NAN;
    }

    // Three picks of a 730-byte JPEG declaring 1.9 GB of coefficients, beside three picks cancelled.
    void measureStrayByte(BenchTable& table, const std::string& stray)
    {
        progress("three picks of a stray-byte JPEG");
        // The cancelled picks give a figure to compare with; only the 400 MB limit decides the
        // row. A failure of either run still leaves it missing, as the text needs both.
        const double none = picksPeakMiB("picks-none", "");
        const double peak = picksPeakMiB("picks-stray-byte", stray);
        if (std::isnan(none) || std::isnan(peak)) {
            table.addMissing("stray-byte JPEG, three picks: peak memory", "<= 400 MB", "a run failed, see " + logPath("picks-stray-byte"));
            return;
        }
        table.add("stray-byte JPEG, three picks: peak memory", "<= 400 MB",
            bench::fixed(peak, 1) + " MB (" + bench::fixed(peak / none, 2) + " x the same picks cancelled, " + bench::fixed(none, 1) + " MB)", peak <= 400);
    }

    // Judged by the slowest stop, not the median: stops of 20, 25, 30, 22 and 140 ms fail at 140,
    // though their median is 25.
    void measureCallOff(BenchTable& table, const std::string& photo)
    {
        progress("a decode called off, " + std::to_string(RUNS) + " runs");
        std::vector<double> stops;
        for (int run = 0; run < RUNS; ++run) {
            const Figures figures = pickBenchFigures({ "--call-off", photo });
            if (figures.empty())
                break;
            stops.push_back(number(figures, "stop-ms"));
        }
        // A failed run ends the loop early, so a short list means the row is missing; the maximum
        // below is then never taken over an empty list.
        if (stops.size() != size_t(RUNS)) {
            table.addMissing("a called-off decode of 64 MP stops", "<= 100 ms", "a run failed, see " + logPath("pick-bench"));
            return;
        }
        const double longest = *std::max_element(stops.begin(), stops.end());
        table.add("a called-off decode of 64 MP stops", "<= 100 ms", bench::fixed(longest, 1) + " ms at the longest", longest <= 100);
    }

}

// Writes the test pictures first, since every later step reads them from the output folder, then
// times the picks and goes on to the hard cases.
void measurePick(bench::BenchTable& table)
{
    progress("12-megapixel JPEG pick, " + std::to_string(RUNS) + " runs, each beside the same decode alone");
    const std::string picture = OUT + "/pick-4000x3000.jpg";
    std::vector<double> placed, alone, stall, growth, baselineStall;
    {
        // The two writers run side by side, each with its own log. Their block ends before the
        // first timed run, and both must have exited cleanly to get past it.
        bench::ChildProcess writer(PICK_BENCH_PROGRAM, { "-platform", "offscreen", "--write-jpeg", picture }, logPath("pick-bench"));
        bench::ChildProcess hard(PICK_BENCH_PROGRAM, { "-platform", "offscreen", "--write-hard", OUT }, logPath("pick-bench-hard"));
        if (writer.wait().exitCode != 0 || hard.wait().exitCode != 0) {
            table.addMissing("12 MP JPEG pick to placed", "<= 60 ms", "the test pictures could not be written");
            return;
        }
    }
    for (int run = 0; run < RUNS; ++run) {
        const Figures pick = pickBenchFigures({ picture });
        if (pick.empty())
            break;
        // The decode is given the bound that the pick reported, so both do the same scaling and
        // their times can be set against each other.
        const Figures decode = pickBenchFigures({ "--decode", picture, pick.at("bound") });
        if (decode.empty() || decode.at("result") != "ok")
            break;
        // The figures are stored only once pick and decode have both succeeded, so the five lists
        // stay the same length and the size of `placed` speaks for all of them.
        placed.push_back(number(pick, "placed-ms"));
        alone.push_back(number(decode, "decode-ms"));
        stall.push_back(number(pick, "stall-ms"));
        // Reported in KiB and kept in MiB: 6144 becomes 6, under the limit of 8.
        growth.push_back(number(pick, "growth-kib") / 1024);
        baselineStall.push_back(number(pick, "baseline-stall-ms"));
    }
    if (placed.size() != size_t(RUNS))
        table.addMissing("12 MP JPEG pick to placed", "<= 60 ms", "a pick failed, see " + logPath("pick-bench"));
    else
        addPickRows(table, placed, alone, stall, baselineStall, growth);
    // The hard cases run even when the timed picks failed, as they need only the written pictures;
    // each adds its own row, measured or missing.
    measureEmulated(table, OUT + "/progressive-64mp.jpg");
    measureStrayByte(table, OUT + "/stray-byte.jpg");
    measureCallOff(table, OUT + "/progressive-64mp.jpg");
}

}
