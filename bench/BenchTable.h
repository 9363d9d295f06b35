#pragma once

#include <string>
#include <vector>

namespace bench {

// The one table the benchmark run prints: each figure with its target, its measured median, and
// whether it meets the target ("pass") or falls short of it ("short").
class BenchTable {
public:
    void add(std::string figure, std::string target, std::string median, bool pass);
    // A figure shown for what it tells about the others, with no target of its own.
    void addReported(std::string figure, std::string median);
    // A figure that could not be measured; it counts as short.
    void addMissing(std::string figure, std::string target, std::string why);
    // Appends the rows of `other`, measured apart, in their order.
    void merge(const BenchTable& other);
    void print() const;

private:
    struct Row {
        std::string figure;
        std::string target;
        std::string median;
        std::string result;
    };
    std::vector<Row> _rows;
};

// A number with `decimals` digits after the point.
std::string fixed(double value, int decimals);

}
