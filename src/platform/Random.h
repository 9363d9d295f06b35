#pragma once

namespace platform {

// A uniform random source.
class Random {
public:
    virtual ~Random() = default;
    // A whole number in [low, high], each value equally likely.
    virtual int uniformInt(int low, int high) = 0;
};

}
