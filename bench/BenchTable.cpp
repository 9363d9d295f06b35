/*
 * Collects benchmark rows in memory and prints them as one table, with cells between vertical
 * bars, on standard output. The adding methods turn each outcome into four ready strings, so
 * printing only has to measure and pad them. Rows come out in the order they were added or merged.
 */
#include "BenchTable.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace bench {

std::string fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void BenchTable::add(std::string figure, std::string target, std::string median, bool pass)
{
    _rows.push_back({ std::move(figure), std::move(target), std::move(median), pass ? "pass" : "short" });
}

void BenchTable::addReported(std::string figure, std::string median)
{
    _rows.push_back({ std::move(figure), "(reported)", std::move(median), "-" });
}

void BenchTable::addMissing(std::string figure, std::string target, std::string why)
{
    _rows.push_back({ std::move(figure), std::move(target), "not measured: " + why, "short" });
}

void BenchTable::merge(const BenchTable& other)
{
    _rows.insert(_rows.end(), other._rows.begin(), other._rows.end());
}

void BenchTable::print() const
{
    Row header { "figure", "target", "median", "result" };
    // Widths start from the header, so a column is never narrower than its title and the
    // subtractions below cannot go under zero.
    size_t widths[3] = { header.figure.size(), header.target.size(), header.median.size() };
    for (const Row& row : _rows) {
        widths[0] = std::max(widths[0], row.figure.size());
        widths[1] = std::max(widths[1], row.target.size());
        widths[2] = std::max(widths[2], row.median.size());
    }
    // The last column is fixed at 6, the length of "result": "short" gets one space and "-" gets
    // five. A longer result text would make the unsigned subtraction wrap to a huge count.
    auto line = [&](const Row& row) {
        std::cout << "| " << row.figure << std::string(widths[0] - row.figure.size(), ' ') << " | " << row.target
                  << std::string(widths[1] - row.target.size(), ' ') << " | " << row.median
                  << std::string(widths[2] - row.median.size(), ' ') << " | " << row.result << std::string(6 - row.result.size(), ' ')
                  << " |\n";
    };
    line(header);
    std::cout << "|" << std::string(widths[0] + 2, '-') << "|" << std::string(widths[1] + 2, '-') << "|" << std::string(widths[2] + 2, '-')
              << "|--------|\n";
    for (const Row& row : _rows)
        line(row);
    std::cout.flush();
}

}
