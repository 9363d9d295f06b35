#pragma once

// The limits one decode runs under, and the watch that a decoder's inner loop asks whether it may
// go on.
//   Supports  a memory budget (checked by the decoders against what the header says they will
//             need, before they start), a CPU-time budget of the decoding thread, and a flag by
//             which the app's thread calls a decode off
//   Not       stopping a decoder that never asks (the Qt readers used for the rarer formats): those
//             are held to the budget by the size they may decode instead

#include <atomic>
#include <cstdint>

namespace pictures {

struct DecodeBudget {
    // Everything one decode may hold at once: the file's bytes, the codec's own buffers and the
    // pixels it makes.
    int64_t memoryBytes = int64_t(256) << 20;
    // CPU time of the thread that decodes.
    double cpuSeconds = 2.0;
};

class DecodeWatch {
public:
    // `cancelled`, when given, must outlive the watch; a decode stops soon after it turns true.
    DecodeWatch(const DecodeBudget& budget, const std::atomic<bool>* cancelled);

    // Null while the decode may go on; otherwise why it must stop (a static text).
    const char* stopReason() const;
    double cpuSecondsUsed() const;
    const DecodeBudget& budget() const { return _budget; }

private:
    DecodeBudget _budget;
    const std::atomic<bool>* _cancelled;
    double _cpuAtStart;
};

inline constexpr char DECODE_CANCELLED[] = "the decode was called off";
inline constexpr char DECODE_TOO_SLOW[] = "the picture takes too long to decode";

}
