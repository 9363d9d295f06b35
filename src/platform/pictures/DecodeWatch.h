#pragma once

// The limits one decode runs under, and the watch that a decoder's inner loop asks whether it may
// go on.
//   Supports  a memory budget (checked by the decoders against what the header says they will
//             need, before they start); a work budget counted by the decoders themselves in units
//             of one 8x8 block decoded once (a JPEG's scans times their blocks, a PNG's rows, a
//             whole decode's pixels), so a file gets the same answer on any processor and under any
//             load; a flag by which the app's thread calls a decode off
//   Not       stopping a decoder that never asks (the Qt readers used for the rarer formats): those
//             are held to the budget by the size they may decode and stopped through their input

#include <atomic>
#include <cstdint>

namespace pictures {

struct DecodeBudget {
    // A 200-megapixel baseline JPEG in 4:4:4 takes about 19 million units (its blocks decoded, then
    // turned to pixels), a 64-megapixel progressive one in 4:4:4 about 17 million; a file that
    // asks several times that is a decompression bomb, not a photo.
    static constexpr int64_t DEFAULT_WORK = 24'000'000;

    // Everything one decode may hold at once: the file's bytes, the codec's own buffers and the
    // pixels it makes.
    int64_t memoryBytes = int64_t(256) << 20;
    // The work one decode may do, in units of one 8x8 block decoded once.
    int64_t work = DEFAULT_WORK;
};

class DecodeWatch {
public:
    // `cancelled`, when given, must outlive the watch; a decode stops soon after it turns true.
    DecodeWatch(const DecodeBudget& budget, const std::atomic<bool>* cancelled);

    // Null while the decode may go on; otherwise why it must stop (a static text).
    const char* stopReason() const;
    // Counts `units` of work done, or about to be done, and answers stopReason().
    const char* charge(int64_t units);
    int64_t workDone() const { return _work; }
    const DecodeBudget& budget() const { return _budget; }

private:
    DecodeBudget _budget;
    const std::atomic<bool>* _cancelled;
    int64_t _work = 0;
};

inline constexpr char DECODE_CANCELLED[] = "the decode was called off";
inline constexpr char DECODE_TOO_MUCH_WORK[] = "the picture takes too much work to decode";

// Units of work for a decode that handles each of `pixels` pixels about as a JPEG block's 64
// samples are handled, `weight` times over.
inline int64_t pixelWork(int64_t pixels, int64_t weight = 1) { return (pixels * weight + 63) / 64; }

}
