/*
 * Drives a MixerClock with total elapsed times and checks the frame count it reports and whether a
 * silent voice on its mixer is still live, since the clock moves the mixer's voices without any
 * sound being rendered.
 */
#include "platform/audio/MixerClock.h"

#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

namespace audio::test {
namespace {

    using namespace std::chrono_literals;

    std::shared_ptr<const SoundClip> silentClip(int64_t frames)
    {
        auto clip = std::make_shared<SoundClip>();
        clip->channels = 1;
        clip->samples.assign(size_t(frames), 0.0f);
        return clip;
    }

    // 44.1 frames a millisecond never divides evenly, so adding rounded steps would drift.
    TEST(MixerClock, ManySmallStepsAdvanceAsFarAsOneBigStep)
    {
        Mixer mixer(44100, 1);
        MixerClock clock(mixer);
        const Mixer::VoiceId voice = mixer.play(silentClip(44100), "Snd", 0, 1);
        // The loop ends at 999 ms, where 999 * 44.1 = 44055.9 and 44055 whole frames are counted.
        // Steps rounded to 44 frames each would reach only 43956.
        for (int ms = 1; ms < 1000; ++ms)
            clock.advanceTo(std::chrono::milliseconds(ms));
        EXPECT_EQ(clock.framesAdvanced(), 44055);
        EXPECT_TRUE(mixer.isLive(voice));
        clock.advanceTo(1s);
        EXPECT_EQ(clock.framesAdvanced(), 44100);
        EXPECT_FALSE(mixer.isLive(voice));
    }

    TEST(MixerClock, AnEarlierTimeIsIgnored)
    {
        Mixer mixer(1000, 1);
        MixerClock clock(mixer);
        const Mixer::VoiceId voice = mixer.play(silentClip(20), "Snd", 0, 1);
        clock.advanceTo(10ms);
        clock.advanceTo(5ms);
        EXPECT_EQ(clock.framesAdvanced(), 10);
        clock.advanceTo(19ms);
        EXPECT_TRUE(mixer.isLive(voice));
        clock.advanceTo(20ms);
        EXPECT_FALSE(mixer.isLive(voice));
    }

    TEST(MixerClock, CountsLongRunsWithoutOverflow)
    {
        Mixer mixer(48000, 1);
        MixerClock clock(mixer);
        // A hundred years is about 3.15e18 ns, which fits in 64 bits, but that number times 48000
        // does not. The extra half second must still add its 24000 frames.
        clock.advanceTo(std::chrono::hours(24 * 365 * 100) + 500ms);
        EXPECT_EQ(clock.framesAdvanced(), int64_t(48000) * 3600 * 24 * 365 * 100 + 24000);
    }

}
}
