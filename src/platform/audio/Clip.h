#pragma once

#include <cstdint>
#include <vector>

namespace audio {

struct Wav;

// Samples ready to mix: at the mixer's rate and channel count, so rendering is a plain sum.
// Voices share one clip and never change it.
struct Clip {
    int channels = 0;
    // Interleaved, -1..1.
    std::vector<float> samples;

    int64_t frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }

    // Converts a decoded file to the given rate and channel count. Rates are matched by linear
    // interpolation, which is plenty for short interface sounds; an equal rate copies the samples
    // exactly. Mono is copied to both sides of a stereo output, and stereo is averaged to mono.
    static Clip fromWav(const Wav& wav, int sampleRate, int channels);
};

}
