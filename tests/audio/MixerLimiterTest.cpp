// The mixer's output stage: sums that would pass full scale come out below it as a scaled-down
// wave, with a gain that eases down before a peak and back up slowly after it.

#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio::test {
namespace {

    constexpr int RATE = 44100;
    constexpr float CEILING = MixerLimiter::CEILING;

    std::shared_ptr<const SoundClip> sineClip(int frames, double hz, float amplitude, int channels = 1)
    {
        auto clip = std::make_shared<SoundClip>();
        clip->channels = channels;
        for (int i = 0; i < frames; ++i) {
            const float value = amplitude * float(std::sin(2 * std::numbers::pi * hz * i / RATE));
            for (int c = 0; c < channels; ++c)
                clip->samples.push_back(c == 0 ? value : -value);
        }
        return clip;
    }

    std::shared_ptr<const SoundClip> constantClip(int frames, float value)
    {
        auto clip = std::make_shared<SoundClip>();
        clip->channels = 1;
        clip->samples.assign(size_t(frames), value);
        return clip;
    }

    // Renders in blocks of `block` frames, as an audio device pulls them.
    std::vector<float> renderAll(Mixer& mixer, int frames, int block = 512)
    {
        std::vector<float> out(size_t(frames * mixer.channels()));
        for (int done = 0; done < frames; done += block)
            mixer.render(out.data() + size_t(done * mixer.channels()), std::min(block, frames - done));
        return out;
    }

    float peakOf(const std::vector<float>& samples)
    {
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        return peak;
    }

    struct StackCase {
        const char* what;
        int voices;
        float amplitude;
        double hz;
        int channels;
        int block;
    };

    class MixerLimiting : public testing::TestWithParam<StackCase> { };

    // Whatever is stacked, the output stays below the ceiling, in floats and in 16-bit samples.
    TEST_P(MixerLimiting, NoStackOfVoicesReachesFullScale)
    {
        const StackCase c = GetParam();
        Mixer floats(RATE, c.channels);
        Mixer ints(RATE, c.channels);
        for (Mixer* mixer : { &floats, &ints }) {
            for (int v = 0; v < c.voices; ++v)
                mixer->play(sineClip(RATE / 2, c.hz * (1 + 0.01 * v), c.amplitude, c.channels), "Snd", 0, 1);
        }
        const std::vector<float> out = renderAll(floats, RATE / 2, c.block);
        EXPECT_LE(peakOf(out), CEILING) << c.what;
        EXPECT_GT(peakOf(out), 0.8f * CEILING) << c.what << ": the limiter took away more than it had to";

        std::vector<int16_t> out16(size_t(RATE / 2 * c.channels));
        for (int done = 0; done < RATE / 2; done += c.block)
            ints.render(out16.data() + size_t(done * c.channels), std::min(c.block, RATE / 2 - done));
        const int16_t loudest = *std::max_element(out16.begin(), out16.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
        EXPECT_LE(std::abs(loudest), int(std::ceil(CEILING * 32767))) << c.what;
    }

    INSTANTIATE_TEST_SUITE_P(Cases, MixerLimiting,
        testing::Values(StackCase { "two voices at 0.8", 2, 0.8f, 440, 1, 512 },
            StackCase { "eight voices at full scale", 8, 1.0f, 220, 2, 512 },
            StackCase { "one voice at full scale", 1, 1.0f, 1000, 1, 512 },
            StackCase { "three voices pulled one frame at a time", 3, 0.7f, 110, 1, 1 },
            StackCase { "a low note in blocks longer than its period", 4, 0.6f, 55, 2, 4096 }));

    // A limiter that clipped would flatten the tops of the wave; a gain only scales it. Held at a
    // steady loud level, the output is the input times one gain, to within the release's drift.
    TEST(MixerLimiter, ScalesALoudWaveInsteadOfClippingIt)
    {
        Mixer limited(RATE, 1);
        Mixer reference(RATE, 1);
        limited.play(sineClip(RATE, 440, 1.0f), "A", 0, 1);
        limited.play(sineClip(RATE, 440, 1.0f), "B", 0, 1);
        reference.play(sineClip(RATE, 440, 0.5f), "A", 0, 1);
        const std::vector<float> out = renderAll(limited, RATE);
        const std::vector<float> in = renderAll(reference, RATE);
        // From 0.2 s on: one gain for every sample the wave has, its tops included.
        float lowest = 10, highest = 0;
        for (size_t i = RATE / 5; i < out.size(); ++i) {
            if (std::abs(in[i]) < 0.1f)
                continue;
            const float gain = out[i] / (4 * in[i]);
            lowest = std::min(lowest, gain);
            highest = std::max(highest, gain);
        }
        // The sampled wave's tops fall a little short of 2, so its gain may be a little higher.
        EXPECT_LE(highest * 2, CEILING * 1.001f);
        EXPECT_GT(lowest / highest, 0.98f) << "the gain changed within the steady wave, so its shape did";
    }

    // The gain goes down over the attack, ahead of a loud start, in small steps rather than one.
    TEST(MixerLimiter, EasesTheGainDownBeforeALoudStart)
    {
        Mixer mixer(RATE, 1);
        mixer.play(constantClip(RATE, 0.5f), "Quiet", 0, 1);
        const int loudAt = 1000;
        std::vector<float> out(static_cast<size_t>(RATE));
        mixer.render(out.data(), loudAt);
        mixer.play(constantClip(RATE, 1.5f), "Loud", 0, 1);
        // The loud voice started exactly at a block boundary, so nothing could be seen ahead of it:
        // it is still held to the ceiling.
        mixer.render(out.data() + loudAt, RATE - loudAt);
        EXPECT_LE(peakOf(out), CEILING);

        // A voice that starts inside a block is seen coming.
        Mixer seen(RATE, 1);
        auto clip = std::make_shared<SoundClip>();
        clip->channels = 1;
        clip->samples.assign(size_t(loudAt), 0.5f);
        clip->samples.resize(size_t(RATE), 2.0f);
        seen.play(clip, "Step", 0, 1);
        const std::vector<float> stepped = renderAll(seen, RATE);
        EXPECT_LE(peakOf(stepped), CEILING);
        const double attackFrames = MixerLimiter::ATTACK_MS * RATE / 1000;
        const float finalGain = CEILING / 2.0f;
        // Before the step the gain is already on its way down...
        EXPECT_LT(stepped[size_t(loudAt - 1)], 0.5f);
        EXPECT_EQ(stepped[size_t(loudAt - 2 * int(attackFrames))], 0.5f);
        // ...in steps no larger than an even ramp over the attack would take.
        float largestStep = 0;
        for (int i = loudAt - 2 * int(attackFrames); i < loudAt; ++i)
            largestStep = std::max(largestStep, std::abs(stepped[size_t(i + 1)] / (i + 1 < loudAt ? 0.5f : 2.0f) - stepped[size_t(i)] / 0.5f));
        EXPECT_LE(largestStep, (1 - finalGain) / attackFrames * 1.05);
    }

    // After a loud moment the gain comes back over the release, not at once (which would pump),
    // and then the signal passes through exactly.
    TEST(MixerLimiter, ReleasesSlowlyAndThenPassesTheSignalUnchanged)
    {
        Mixer mixer(RATE, 1);
        auto clip = std::make_shared<SoundClip>();
        clip->channels = 1;
        clip->samples.assign(size_t(RATE / 10), 1.8f); // 100 ms loud
        clip->samples.resize(size_t(3 * RATE), 0.5f); // then quiet for the rest of 3 s
        mixer.play(clip, "Burst", 0, 1);
        const std::vector<float> out = renderAll(mixer, 3 * RATE);
        const auto at = [&](double ms) { return out[size_t(ms * RATE / 1000)] / 0.5f; };
        EXPECT_NEAR(mixer.lowestLimiterGain(), CEILING / 1.8f, 0.001);
        EXPECT_LT(at(120), 0.6f) << "the gain jumped back up right after the loud part";
        EXPECT_GT(at(400), at(200));
        EXPECT_LT(at(400), 1.0f);
        EXPECT_EQ(at(2900), 1.0f) << "the gain never came back to exactly 1";
    }

    // Quiet sums never touch the limiter, so its lowest gain stays 1.
    TEST(MixerLimiter, LeavesSumsBelowTheCeilingAlone)
    {
        Mixer mixer(RATE, 2);
        mixer.play(sineClip(RATE, 440, 0.44f, 2), "A", 0, 1);
        mixer.play(sineClip(RATE, 660, 0.44f, 2), "B", 0, 1);
        Mixer alone(RATE, 2);
        alone.play(sineClip(RATE, 440, 0.44f, 2), "A", 0, 1);
        const std::vector<float> both = renderAll(mixer, RATE);
        EXPECT_EQ(mixer.lowestLimiterGain(), 1.0f);
        EXPECT_LE(peakOf(both), 0.88f);
        const std::vector<float> one = renderAll(alone, RATE);
        EXPECT_EQ(one, [] {
            std::vector<float> samples = sineClip(RATE, 440, 0.44f, 2)->samples;
            return samples;
        }());
    }

}
}
