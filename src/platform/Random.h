#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace platform {

// A uniform random source.
class Random {
public:
    virtual ~Random() = default;
    // A whole number in [low, high], each value equally likely.
    virtual int uniformInt(int low, int high) = 0;
};

// A seeded generator, so a run can be replayed; or a scripted list of answers for tests.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint64_t seed = 1)
        : _engine(seed)
    {
    }
    // Answers these values first, in order (each clamped into the range asked for).
    void script(std::vector<int> values) { _scripted = std::move(values); _next = 0; }
    int uniformInt(int low, int high) override
    {
        if (high < low)
            std::swap(low, high);
        if (_next < _scripted.size())
            return std::clamp(_scripted[_next++], low, high);
        return std::uniform_int_distribution<int>(low, high)(_engine);
    }

private:
    std::mt19937_64 _engine;
    std::vector<int> _scripted;
    size_t _next = 0;
};

// A source without chance: every answer is the lowest value asked for.
class NullRandom final : public Random {
public:
    int uniformInt(int low, int high) override { return std::min(low, high); }
};
}
