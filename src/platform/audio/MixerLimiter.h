#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace audio {

// The mixer's output stage: keeps the sum of the voices below full scale with a smooth gain
// reduction instead of cutting off the tops of the waves, which is heard as crackle.
//
// Does: a peak limiter with one gain for all channels (so the stereo image stays put), a short
// attack that starts before a peak arrives (the caller hands over the frames that follow each
// block, so the output needs no delay), a release long enough not to pump, and the lowest gain it
// has applied, for tests and measurements.
// Does not: add latency, colour a signal that stays below the ceiling (the gain is then exactly
// 1), or make a sound louder.
//
// A frame that the look-ahead did not see coming (a voice started between two blocks at a loud
// sample) is still held to the ceiling at once: no output ever exceeds it.
//
// Not thread-safe; the mixer calls it under its own lock.
class MixerLimiter {
public:
    // The level the output never exceeds: 1 dB below full scale.
    static constexpr float CEILING = 0.8913f;
    static constexpr double ATTACK_MS = 1.5;
    static constexpr double RELEASE_MS = 200.0;

    MixerLimiter(int sampleRate, int channels);

    // Frames of look-ahead process() wants after each block.
    int64_t lookahead() const { return _lookahead; }

    // Limits `frames` interleaved frames of `block` in place. `ahead` holds the lookahead() frames
    // that will follow the block as far as they are known now; null when nothing is known.
    void process(float* block, int64_t frames, const float* ahead);
    // Forgets the signal so far: after a stretch with no output the gain starts again at 1.
    void reset();

    // The lowest gain applied since the limiter was made (1: never limited).
    float lowestGain() const { return _lowestGain; }

private:
    // The gain that holds one frame to the ceiling.
    float neededGain(const float* frame) const;
    // The lowest needed gain over the frame at `index` of block-then-ahead and the window after it.
    float windowMinimum(int64_t index) const;

    const int _channels;
    const int64_t _lookahead;
    const double _release; // the share of the way back to 1 the gain goes each frame

    // Needed gains of the block being processed followed by its look-ahead.
    std::vector<float> _needed;
    // The last lookahead()+1 held gains, averaged into the applied gain.
    std::vector<float> _held;
    size_t _heldNext = 0;
    double _heldSum = 0;
    int64_t _heldBelowOne = 0;
    // The held gain of the previous frame, in double: near 1 the release's steps are smaller than a
    // float can tell from 1.
    double _lastHeld = 1.0;
    float _lowestGain = 1.0f;
};

}
