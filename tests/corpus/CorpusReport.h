#pragma once

// What became of each file of a corpus, summed up for the run's output: how many loaded, how many
// were refused and why (in coarse buckets of the decoder's reasons), the slowest decode and the
// largest heap a decode held. The figures are reported, never checked.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace corpus {

struct FileOutcome {
    std::string path;
    bool pictureLike = false;
    bool loaded = false;
    std::string error;
    double decodeMs = 0;
    int64_t heapPeak = -1; // bytes; -1 where the heap cannot be measured
};

// The bucket of a decoder's refusal: its reason without the numbers and paths that vary by file.
std::string refusalBucket(const std::string& error);

class CorpusReport {
public:
    explicit CorpusReport(std::string name);
    void add(const FileOutcome& outcome);
    // Prints the sums; with SCANBOOTH_CORPUS_LIST_DIR set, also writes each file's ending there.
    void print() const;

private:
    void writeList() const;

    std::string _name;
    std::vector<FileOutcome> _outcomes;
};

}
