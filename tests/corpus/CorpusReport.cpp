/*
 * Collects outcomes as they are added, then sums them in one pass: a count per kind and ending,
 * plus the slowest decode and the largest heap growth. Refusals are grouped by a shortened reason,
 * so files refused for one cause share a line. Printing ends with the optional list, which holds
 * the full reasons.
 */
#include "CorpusReport.h"

#include "HeapMeter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>

namespace corpus {

std::string refusalBucket(const std::string& error)
{
    static const std::regex NUMBERS("[0-9]+(x[0-9]+)?");
    static const std::regex AFTER_COLON(":.*$");
    // The text from the first colon on is cut, then each number or size becomes N: `image 64x48
    // too big: /tmp/a1.png` ends as `image N too big`.
    std::string bucket = std::regex_replace(error, AFTER_COLON, "");
    return std::regex_replace(bucket, NUMBERS, "N");
}

CorpusReport::CorpusReport(std::string name)
    : _name(std::move(name))
{
}

void CorpusReport::add(const FileOutcome& outcome) { _outcomes.push_back(outcome); }

void CorpusReport::print() const
{
    // Counted by kind of file (picture or other data) and by ending.
    std::map<std::string, std::map<std::string, int>> counts;
    const FileOutcome* slowest = nullptr;
    const FileOutcome* hungriest = nullptr;
    for (const FileOutcome& o : _outcomes) {
        counts[o.pictureLike ? "pictures" : "other files"][o.loaded ? "loaded" : "refused: " + refusalBucket(o.error)]++;
        // The strict comparison keeps the earlier file on a tie.
        if (!slowest || o.decodeMs > slowest->decodeMs)
            slowest = &o;
        if (!hungriest || o.heapPeak > hungriest->heapPeak)
            hungriest = &o;
    }
    std::printf("== %s: %zu files\n", _name.c_str(), _outcomes.size());
    for (const auto& [kind, endings] : counts)
        for (const auto& [ending, count] : endings)
            std::printf("   %-12s %5d  %s\n", kind.c_str(), count, ending.c_str());
    if (slowest)
        std::printf("   longest decode: %.1f ms, %s\n", slowest->decodeMs, slowest->path.c_str());
    // An unmeasured file holds -1, so a run in which no file was measured prints no heap figure.
    if (hungriest && hungriest->heapPeak >= 0)
        std::printf("   largest heap growth in a decode: %.1f MB, %s\n", double(hungriest->heapPeak) / (1 << 20), hungriest->path.c_str());
    std::printf("   peak resident memory of the run so far: %.1f MB\n", double(peakResidentBytes()) / (1 << 20));
    std::fflush(stdout);
    writeList();
}

void CorpusReport::writeList() const
{
    // Every file's ending, for a reader who wants more than the sums.
    const char* folder = std::getenv("SCANBOOTH_CORPUS_LIST_DIR");
    if (!folder)
        return;
    std::ofstream list(std::string(folder) + "/" + _name + ".txt");
    for (const FileOutcome& o : _outcomes)
        list << (o.loaded ? "loaded" : "refused") << "\t" << o.decodeMs << "ms\t" << o.heapPeak << "\t" << o.path << "\t" << o.error << "\n";
}

}
