#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

struct Wav;
struct WavHeader;

// Samples ready to mix: at the mixer's rate and channel count, so rendering is a plain sum.
// Voices share one clip and never change it.
struct SoundClip {
    int channels = 0;
    // Interleaved, -1..1. For a clip still being prepared, read them only after waitForSamples().
    std::vector<float> samples;

    // Or, where the file needs no converting, its own 16-bit samples, read where they lie in the
    // file's bytes: each is worth the float the file's decoding gives (divided by 32768), so it
    // sounds bit for bit the same at a quarter of a stereo float copy's memory, and nothing is
    // decoded ahead.
    std::string file; // the file's bytes, where the clip keeps a copy of its own
    std::string_view lastingFile; // or the file's bytes where they outlast the clip
    size_t fileSamplesAt = 0; // the byte where the interleaved little-endian samples begin
    int64_t fileFrames = -1; // the number of frames in the file, or -1 when the clip has none of it

    // A clip may be handed out before its samples are ready: its length is known from the file's
    // header, so voices can start and time can pass; only reading the samples waits.
    int64_t preparedFrames = -1; // the length of a clip being prepared, else -1
    std::shared_future<void> samplesReady; // valid only for a clip being prepared

    int64_t frames() const
    {
        if (preparedFrames >= 0)
            return preparedFrames;
        if (fileFrames >= 0)
            return fileFrames;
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
    static SoundClip fromWav(const Wav& wav, int sampleRate, int channels);
    // A clip of a file's own samples, which are at the rate and channel count wanted: `header` is
    // what readWavHeader() found in the file, which is `lasting` where that is given (and outlives
    // the clip) and `file` otherwise.
    static SoundClip inPlace(std::string file, std::string_view lasting, const WavHeader& header);
    const std::byte* fileSamples() const
    {
        return reinterpret_cast<const std::byte*>(lastingFile.data() ? lastingFile.data() : file.data()) + fileSamplesAt;
    }
    // The number of frames fromWav() makes of `frames` frames at `fromRate`.
    static int64_t convertedFrames(int64_t frames, int fromRate, int toRate);
};

}
