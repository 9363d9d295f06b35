#pragma once

#include <cstdint>
#include <future>
#include <vector>

namespace audio {

struct Wav;

// Samples ready to mix: at the mixer's rate and channel count, so rendering is a plain sum.
// Voices share one clip and never change it.
struct Clip {
    int channels = 0;
    // Interleaved, -1..1. For a clip still being prepared, read them only after waitForSamples().
    std::vector<float> samples;

    // A clip may be handed out before its samples are ready: its length is known from the file's
    // header, so voices can start and time can pass; only reading the samples waits.
    int64_t preparedFrames = -1; // the length of a clip being prepared, else -1
    std::shared_future<void> samplesReady; // valid only for a clip being prepared

    int64_t frames() const
    {
        if (preparedFrames >= 0)
            return preparedFrames;
        return channels > 0 ? int64_t(samples.size()) / channels : 0;
    }
    void waitForSamples() const
    {
        if (samplesReady.valid())
            samplesReady.wait();
    }

    // Converts a decoded file to the given rate and channel count. Rates are matched by linear
    // interpolation, which is plenty for short interface sounds; an equal rate copies the samples
    // exactly. Mono is copied to both sides of a stereo output, and stereo is averaged to mono.
    static Clip fromWav(const Wav& wav, int sampleRate, int channels);
    // The number of frames fromWav() makes of `frames` frames at `fromRate`.
    static int64_t convertedFrames(int64_t frames, int fromRate, int toRate);
};

}
