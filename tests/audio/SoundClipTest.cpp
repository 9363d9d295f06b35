/*
 * Feeds small in-memory WAV data through SoundClip::fromWav and compares the samples that come out
 * for a target rate and channel count. The single tests change at most one of the two, so a
 * failure points at channel mixing or at resampling alone. ClipLength then changes both at once
 * over a table of rates and checks the frame count.
 */
#include "platform/audio/SoundClip.h"

#include "platform/audio/Wav.h"

#include <gtest/gtest.h>

namespace audio::test {
namespace {

    Wav makeWav(int rate, int channels, std::vector<float> samples)
    {
        Wav wav;
        wav.sampleRate = rate;
        wav.channels = channels;
        wav.samples = std::move(samples);
        return wav;
    }

    TEST(SoundClip, AnEqualRateCopiesTheSamplesExactly)
    {
        const std::vector<float> samples { 0.1f, -0.7f, 0.3f, 0.9f };
        const SoundClip clip = SoundClip::fromWav(makeWav(44100, 2, samples), 44100, 2);
        EXPECT_EQ(clip.channels, 2);
        EXPECT_EQ(clip.samples, samples);
    }

    TEST(SoundClip, MonoIsCopiedToBothSides)
    {
        const SoundClip clip = SoundClip::fromWav(makeWav(8000, 1, { 0.25f, -0.5f }), 8000, 2);
        EXPECT_EQ(clip.samples, (std::vector<float> { 0.25f, 0.25f, -0.5f, -0.5f }));
    }

    TEST(SoundClip, StereoIsAveragedToMono)
    {
        const SoundClip clip = SoundClip::fromWav(makeWav(8000, 2, { 0.25f, 0.75f, -0.5f, 0.0f }), 8000, 1);
        EXPECT_EQ(clip.samples, (std::vector<float> { 0.5f, -0.25f }));
    }

    TEST(SoundClip, DoublingTheRateInterpolatesBetweenFrames)
    {
        // Output frame i reads source position i / 2, so frame 3 lies halfway between 0.5 and 1.0
        // and gives 0.75. Frame 5 falls at 2.5, past the last source frame, and repeats it.
        const SoundClip clip = SoundClip::fromWav(makeWav(22050, 1, { 0.0f, 0.5f, 1.0f }), 44100, 1);
        EXPECT_EQ(clip.samples, (std::vector<float> { 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f }));
    }

    struct LengthCase {
        int fromRate;
        int toRate;
        int fromFrames;
        int64_t toFrames;
    };

    class ClipLength : public testing::TestWithParam<LengthCase> { };

    TEST_P(ClipLength, KeepsTheDuration)
    {
        const LengthCase c = GetParam();
        // A constant input must stay exactly 0.5 through interpolation, up to the last frame. 441
        // frames from 44100 to 8000 give 441 * 8000 / 44100 = 80.
        const SoundClip clip = SoundClip::fromWav(makeWav(c.fromRate, 1, std::vector<float>(size_t(c.fromFrames), 0.5f)), c.toRate, 2);
        EXPECT_EQ(clip.frames(), c.toFrames);
        for (float sample : clip.samples)
            EXPECT_EQ(sample, 0.5f);
    }

    INSTANTIATE_TEST_SUITE_P(Cases, ClipLength,
        testing::Values(LengthCase { 48000, 44100, 48000, 44100 }, LengthCase { 22050, 44100, 1000, 2000 },
            LengthCase { 11025, 44100, 3, 12 }, LengthCase { 44100, 8000, 441, 80 }, LengthCase { 8000, 44100, 0, 0 }));

}
}
