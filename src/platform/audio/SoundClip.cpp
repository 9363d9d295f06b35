/*
 * Makes the clips that voices read, either by converting a decoded file or by recording where the
 * samples lie in the file's own bytes. Conversion walks the output frames, fetching input frames
 * already brought to the wanted channel count and blending two of them where the rates differ. The
 * length comes from a separate function, so a caller can know it before any sample is converted.
 */
#include "platform/audio/SoundClip.h"

#include "platform/audio/Wav.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

    // The samples of one frame of the file, brought to the output's channel count.
    void frameAt(const Wav& wav, int64_t frame, int channels, float* out)
    {
        const float* in = wav.samples.data() + frame * wav.channels;
        if (wav.channels == channels) {
            for (int c = 0; c < channels; ++c)
                out[c] = in[c];
        } else if (wav.channels == 1) {
            for (int c = 0; c < channels; ++c)
                out[c] = in[0];
        } else {
            // Samples of 0.5 and 0.1 give 0.3 on each output channel; dividing by the input count
            // keeps the result within the input's range.
            float sum = 0;
            for (int c = 0; c < wav.channels; ++c)
                sum += in[c];
            for (int c = 0; c < channels; ++c)
                out[c] = sum / float(wav.channels);
        }
    }

}

int64_t SoundClip::convertedFrames(int64_t frames, int fromRate, int toRate)
{
    if (frames <= 0 || fromRate <= 0 || toRate <= 0)
        return 0;
    // 1000 frames from 44100 to 48000 come to 1088.4, rounded to 1088.
    return fromRate == toRate ? frames : int64_t(std::llround(double(frames) * toRate / fromRate));
}

SoundClip SoundClip::inPlace(std::string file, std::string_view lasting, const WavHeader& header)
{
    SoundClip clip;
    clip.channels = header.channels;
    clip.file = std::move(file);
    clip.lastingFile = lasting;
    // An offset is kept rather than a pointer, since moving the clip can move the bytes of a short
    // string.
    clip.fileSamplesAt = header.dataOffset;
    clip.fileFrames = header.frames;
    return clip;
}

SoundClip SoundClip::fromWav(const Wav& wav, int sampleRate, int channels)
{
    SoundClip clip;
    clip.channels = channels;
    const int64_t inFrames = wav.frames();
    if (inFrames == 0 || sampleRate <= 0 || channels <= 0 || wav.sampleRate <= 0)
        return clip;
    const int64_t outFrames = convertedFrames(inFrames, wav.sampleRate, sampleRate);
    clip.samples.resize(size_t(outFrames * channels));
    if (wav.sampleRate == sampleRate) {
        // The usual case, and the one start-up waits for: only the channels may need changing.
        for (int64_t i = 0; i < outFrames; ++i)
            frameAt(wav, i, channels, clip.samples.data() + i * channels);
        return clip;
    }
    std::vector<float> a(size_t(channels), 0.0f);
    std::vector<float> b(size_t(channels), 0.0f);
    const double step = double(wav.sampleRate) / sampleRate;
    for (int64_t i = 0; i < outFrames; ++i) {
        const double source = double(i) * step;
        // Upsampling reaches past the last input frame: 3 frames doubled to 6 put output 5 at
        // source 2.5, so left is 2 and right is held at 2 as well, repeating the last frame.
        const int64_t left = std::min(int64_t(source), inFrames - 1);
        const int64_t right = std::min(left + 1, inFrames - 1);
        const float t = float(source - double(left));
        frameAt(wav, left, channels, a.data());
        frameAt(wav, right, channels, b.data());
        for (int c = 0; c < channels; ++c)
            clip.samples[size_t(i * channels + c)] = a[size_t(c)] + (b[size_t(c)] - a[size_t(c)]) * t;
    }
    return clip;
}

}
