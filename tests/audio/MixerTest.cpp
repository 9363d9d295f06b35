/*
 * Checks frame by frame what a Mixer puts out and when its voices end. The helpers build clips
 * with known sample values and render them in blocks, so a wrong start position or loop shows up
 * as a wrong number. Voices move on through render, which writes samples, and through advance,
 * which only moves them; several tests use both and expect the same positions. Each test makes its
 * own mixers, so no state passes between tests.
 */
#include "platform/audio/Mixer.h"

#include "platform/audio/Wav.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace audio::test {
namespace {

    // At 1000 frames a second one frame is one millisecond, which keeps start positions readable.
    constexpr int RATE = 1000;

    // The value of frame i of a ramp clip. Sixty-fourths are exact in floating point, so sums of
    // them can be compared exactly.
    float rampValue(int i, float scale = 1.0f / 64) { return float(i + 1) * scale; }

    // A mono clip whose every frame is different, so the output tells which frame was played.
    std::shared_ptr<const SoundClip> rampClip(int frames, float scale = 1.0f / 64)
    {
        auto clip = std::make_shared<SoundClip>();
        clip->channels = 1;
        for (int i = 0; i < frames; ++i)
            clip->samples.push_back(rampValue(i, scale));
        return clip;
    }

    std::shared_ptr<const SoundClip> constantClip(int frames, float value, int channels = 1)
    {
        auto clip = std::make_shared<SoundClip>();
        clip->channels = channels;
        clip->samples.assign(size_t(frames * channels), value);
        return clip;
    }

    std::vector<float> renderFrames(Mixer& mixer, int frames)
    {
        // Filled with a value no test expects, so a sample that render leaves untouched, or adds
        // to instead of overwriting, fails the comparison.
        std::vector<float> out(size_t(frames * mixer.channels()), 99.0f);
        mixer.render(out.data(), frames);
        return out;
    }

    // One voice to play and its length in frames: what is left of the clip after the start
    // position, plus a whole clip for each further pass. For 10 frames from 4 ms with 3 loops that
    // is 6 + 10 + 10 = 26.
    struct LoopCase {
        int clipFrames;
        double startMs;
        int loops;
        int expectedFrames;
    };

    class MixerLoops : public testing::TestWithParam<LoopCase> { };

    // The first pass starts at the start position and every later pass at the beginning.
    std::vector<float> expectedOutput(const LoopCase& c, int total)
    {
        std::vector<float> expected;
        // Rounded first and then clamped, so 4.6 starts at frame 5, -3 at frame 0, and 25 in a
        // clip of 10 at frame 10, which leaves the first pass empty.
        const int start = std::clamp(int(std::lround(c.startMs)), 0, c.clipFrames);
        for (int i = start; i < c.clipFrames; ++i)
            expected.push_back(rampValue(i));
        // Zero and negative loop counts still play the first pass, so they add nothing here.
        for (int pass = 1; pass < std::max(c.loops, 1); ++pass)
            for (int i = 0; i < c.clipFrames; ++i)
                expected.push_back(rampValue(i));
        // The padding is the silence expected after the voice has ended.
        expected.resize(size_t(total), 0.0f);
        return expected;
    }

    TEST_P(MixerLoops, PlayTheExpectedFramesThenFinish)
    {
        const LoopCase c = GetParam();
        Mixer mixer(RATE, 1);
        const Mixer::VoiceId voice = mixer.play(rampClip(c.clipFrames), "Snd", c.startMs, c.loops);
        const int total = c.expectedFrames + 5;
        std::vector<float> out;
        // Odd-sized blocks make pass boundaries fall inside a block as well as on its edge.
        for (int done = 0; done < total; done += 3) {
            // Checked before each block, so a voice with nothing to play must be finished as soon
            // as play returns, and one that ends on a block edge must be finished without waiting
            // for another render.
            EXPECT_EQ(mixer.isLive(voice), done < c.expectedFrames) << "after " << done << " frames";
            const std::vector<float> block = renderFrames(mixer, std::min(3, total - done));
            out.insert(out.end(), block.begin(), block.end());
        }
        EXPECT_EQ(out, expectedOutput(c, total));
        EXPECT_FALSE(mixer.isLive(voice));
        EXPECT_TRUE(mixer.voices().empty());
    }

    TEST_P(MixerLoops, FinishOnTheExactFrame)
    {
        const LoopCase c = GetParam();
        Mixer mixer(RATE, 1);
        const Mixer::VoiceId voice = mixer.play(rampClip(c.clipFrames), "Snd", c.startMs, c.loops);
        // A voice of no frames skips the steps and must already be finished. For the others, one
        // frame short of the end is still live and the next frame ends it.
        if (c.expectedFrames > 0) {
            mixer.advance(c.expectedFrames - 1);
            EXPECT_TRUE(mixer.isLive(voice));
            mixer.advance(1);
        }
        EXPECT_FALSE(mixer.isLive(voice));
    }

    // The cases cover a start that rounds down (4.4) and up (4.6), one before the clip, on its
    // last frame, at its end and past it, loop counts below one, a clip of a single frame and an
    // empty clip. With a start at the end and 3 loops, the first pass gives nothing and the other
    // two give 20 frames.
    INSTANTIATE_TEST_SUITE_P(Cases, MixerLoops,
        testing::Values(
            LoopCase { 10, 0, 1, 10 },
            LoopCase { 10, 0, 3, 30 },
            LoopCase { 10, 4, 1, 6 },
            LoopCase { 10, 4, 3, 26 },
            LoopCase { 10, 4.4, 2, 16 },
            LoopCase { 10, 4.6, 2, 15 },
            LoopCase { 10, 0, 0, 10 },
            LoopCase { 10, 0, -5, 10 },
            LoopCase { 10, -3, 1, 10 },
            LoopCase { 10, 9, 1, 1 },
            LoopCase { 10, 10, 1, 0 },
            LoopCase { 10, 10, 3, 20 },
            LoopCase { 10, 25, 2, 10 },
            LoopCase { 1, 0, 7, 7 },
            LoopCase { 0, 0, 5, 0 }));

    TEST(Mixer, ManyLoopsAdvanceWithoutPlayingEachPass)
    {
        Mixer mixer(RATE, 1);
        const Mixer::VoiceId backing = mixer.play(rampClip(10), "BackSnd", 0, 9999);
        const Mixer::VoiceId endless = mixer.play(rampClip(10), "Endless", 0, INT_MAX);
        mixer.advance(9999 * 10 - 1);
        EXPECT_TRUE(mixer.isLive(backing));
        mixer.advance(1);
        EXPECT_FALSE(mixer.isLive(backing));
        // Brings the endless voice to three frames before its end. Its length, 10 * INT_MAX, is
        // about 21 billion frames, more than an int holds, hence the int64_t. Walking its two
        // billion passes one by one would make this call very slow.
        mixer.advance(int64_t(10) * INT_MAX - 9999 * 10 - 3);
        EXPECT_TRUE(mixer.isLive(endless));
        // The last three frames of the last pass, then silence: the position is still exact after
        // all those passes.
        EXPECT_EQ(renderFrames(mixer, 4), (std::vector<float> { rampValue(7), rampValue(8), rampValue(9), 0.0f }));
    }

    TEST(Mixer, StopEndsAVoiceMidSound)
    {
        Mixer mixer(RATE, 1);
        const Mixer::VoiceId voice = mixer.play(rampClip(10), "Snd", 0, 1);
        renderFrames(mixer, 3);
        EXPECT_TRUE(mixer.stop(voice));
        EXPECT_FALSE(mixer.isLive(voice));
        EXPECT_TRUE(mixer.voices().empty());
        EXPECT_EQ(renderFrames(mixer, 2), (std::vector<float> { 0.0f, 0.0f }));
    }

    TEST(Mixer, StoppingAFinishedVoiceIsHarmless)
    {
        Mixer mixer(RATE, 1);
        const Mixer::VoiceId done = mixer.play(rampClip(2), "Short", 0, 1);
        mixer.advance(2);
        const Mixer::VoiceId other = mixer.play(rampClip(10), "Long", 0, 1);
        // The id belongs to a voice that ended by itself, and another has started since. Stopping
        // it, even twice, must report false and must not reach the newer voice, which still plays
        // from its first frame.
        EXPECT_FALSE(mixer.stop(done));
        EXPECT_FALSE(mixer.stop(done));
        EXPECT_TRUE(mixer.isLive(other));
        EXPECT_EQ(renderFrames(mixer, 1), std::vector<float> { rampValue(0) });
    }

    TEST(Mixer, StoppingOneVoiceLeavesTheOthers)
    {
        Mixer mixer(RATE, 1);
        const Mixer::VoiceId a = mixer.play(rampClip(10), "A", 0, 1);
        const Mixer::VoiceId b = mixer.play(constantClip(10, 0.5f), "B", 0, 1);
        mixer.stop(a);
        EXPECT_TRUE(mixer.isLive(b));
        // Exactly 0.5 shows that the first voice is gone from the sum; with its first frame still
        // in, this would be 0.515625.
        EXPECT_EQ(renderFrames(mixer, 1), std::vector<float> { 0.5f });
    }

    TEST(Mixer, ListsLiveVoicesInStartOrderWithTheirLoopCounts)
    {
        Mixer mixer(RATE, 1);
        mixer.play(rampClip(10), "BackSnd", 0, 9999);
        // A loop count of 0 plays once, so this voice lasts two frames: it is still listed after
        // the first advance and gone after the second, while the others keep their order.
        const Mixer::VoiceId click = mixer.play(rampClip(2), "ClickSnd", 0, 0);
        mixer.play(rampClip(10), "ScanSnd", 0, 1);
        mixer.advance(1);
        const std::vector<Mixer::Voice> before = mixer.voices();
        ASSERT_EQ(before.size(), 3u);
        EXPECT_EQ(before[1].id, click);
        mixer.advance(1);
        const std::vector<Mixer::Voice> after = mixer.voices();
        ASSERT_EQ(after.size(), 2u);
        EXPECT_EQ(after[0].name, "BackSnd");
        EXPECT_EQ(after[0].loops, 9999);
        EXPECT_EQ(after[1].name, "ScanSnd");
        EXPECT_EQ(after[1].loops, 1);
    }

    TEST(Mixer, VolumeScalesTheOutput)
    {
        Mixer mixer(RATE, 1);
        mixer.setVolume(0.5);
        mixer.play(constantClip(4, 0.5f), "Snd", 0, 1);
        EXPECT_EQ(renderFrames(mixer, 1), std::vector<float> { 0.25f });
    }

    // Muting must neither pause nor restart anything: after unmuting the output is the same as if
    // the volume had never changed.
    TEST(Mixer, MutedVoicesKeepGoingAndResumeWhereTheyGotTo)
    {
        Mixer reference(RATE, 1);
        Mixer muted(RATE, 1);
        for (Mixer* mixer : { &reference, &muted }) {
            // This voice lasts 7 + 3 * 10 = 37 frames and the other 12, so the 40 frames rendered
            // below outlast both. The smaller scale lets either voice be told apart in the sum,
            // which stays exact.
            mixer->play(rampClip(10), "Looping", 3, 4);
            mixer->play(rampClip(12, 1.0f / 1024), "Short", 0, 1);
        }
        const std::vector<float> expected = renderFrames(reference, 40);

        std::vector<float> out = renderFrames(muted, 4);
        muted.setVolume(0);
        EXPECT_EQ(renderFrames(muted, 5), std::vector<float>(5, 0.0f));
        EXPECT_EQ(muted.voices().size(), 2u);
        // 4 frames heard, 5 rendered muted and 6 advanced make 15, past the short voice's 12. The
        // output after unmuting must therefore match the reference from frame 15 to frame 40.
        muted.advance(6);
        EXPECT_EQ(muted.voices().size(), 1u) << "the short voice finished while muted";
        muted.setVolume(1);
        EXPECT_EQ(muted.voices().size(), 1u);
        const std::vector<float> resumed = renderFrames(muted, 25);
        EXPECT_EQ(resumed, std::vector<float>(expected.begin() + 15, expected.end()));
        EXPECT_TRUE(muted.voices().empty());
        EXPECT_TRUE(reference.voices().empty());
    }

    struct VolumeCase {
        double given;
        double inEffect;
    };

    class MixerVolume : public testing::TestWithParam<VolumeCase> { };

    TEST_P(MixerVolume, IsClampedToTheUnitRange)
    {
        Mixer mixer(RATE, 1);
        mixer.setVolume(GetParam().given);
        EXPECT_EQ(mixer.volume(), GetParam().inEffect);
    }

    // NaN compares false with both bounds, so a plain clamp would let it through; it has to come
    // out as 0.
    INSTANTIATE_TEST_SUITE_P(Cases, MixerVolume,
        testing::Values(VolumeCase { 0, 0 }, VolumeCase { 1, 1 }, VolumeCase { 0.3, 0.3 }, VolumeCase { 2, 1 },
            VolumeCase { -1, 0 }, VolumeCase { std::nan(""), 0 }));

    // Chunk sizes at which render and advance are compared; each list adds up past every voice's end.
    class MixerAdvance : public testing::TestWithParam<std::vector<int>> { };

    TEST_P(MixerAdvance, MovesVoicesExactlyAsRenderDoes)
    {
        Mixer rendered(RATE, 1);
        Mixer advanced(RATE, 1);
        for (Mixer* mixer : { &rendered, &advanced }) {
            // The four voices last 30, 9, 13 and 1 frames, so they end at different points of the
            // run, and D is already over after one frame.
            mixer->play(rampClip(10), "A", 0, 3);
            mixer->play(rampClip(7), "B", 5, 2);
            mixer->play(rampClip(1), "C", 0, 13);
            mixer->play(rampClip(20), "D", 19, 1);
        }
        for (int chunk : GetParam()) {
            renderFrames(rendered, chunk);
            advanced.advance(chunk);
            // The sizes must agree before the names are compared by index, so a mismatch ends the
            // test here.
            ASSERT_EQ(rendered.voices().size(), advanced.voices().size());
            for (size_t i = 0; i < rendered.voices().size(); ++i)
                EXPECT_EQ(rendered.voices()[i].name, advanced.voices()[i].name);
            // Rendering what comes next from both shows they are at the same frames.
            Mixer* mixers[] = { &rendered, &advanced };
            std::vector<float> next[2];
            // This moves both mixers on by two more frames, which count towards the total: the
            // twenty chunks of 1 cover 60 frames, past the longest voice's 30.
            for (int m = 0; m < 2; ++m)
                next[m] = renderFrames(*mixers[m], 2);
            EXPECT_EQ(next[0], next[1]);
        }
    }

    INSTANTIATE_TEST_SUITE_P(Cases, MixerAdvance,
        testing::Values(std::vector<int> { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 },
            std::vector<int> { 3, 7, 2, 9, 1, 4 }, std::vector<int> { 10, 10, 10 }, std::vector<int> { 31 },
            std::vector<int> { 0, 5, 0, 29 }));

    TEST(Mixer, TwoVoicesAreSummed)
    {
        Mixer mixer(RATE, 1);
        mixer.play(rampClip(3, 0.125f), "A", 0, 1);
        mixer.play(constantClip(2, 0.25f), "B", 0, 1);
        // The second clip is one frame shorter, so the third sum is the ramp's 0.375 alone, and
        // the fourth frame is silent.
        EXPECT_EQ(renderFrames(mixer, 4), (std::vector<float> { 0.375f, 0.5f, 0.375f, 0.0f }));
    }

    TEST(Mixer, StereoOutputInterleavesBothSides)
    {
        Mixer mixer(RATE, 2);
        auto clip = std::make_shared<SoundClip>();
        clip->channels = 2;
        clip->samples = { 0.1f, -0.1f, 0.2f, -0.2f };
        // The start of 1 ms skips one frame, which is two samples here. Skipping a single sample
        // would begin at -0.1 and swap the sides.
        mixer.play(clip, "Snd", 1, 1);
        EXPECT_EQ(renderFrames(mixer, 2), (std::vector<float> { 0.2f, -0.2f, 0.0f, 0.0f }));
    }

    // A mono clip on a stereo mixer sounds exactly as its stereo copy does; a stereo clip cannot
    // be played by a mono mixer.
    TEST(Mixer, AMonoClipPlaysOnBothSidesAndAStereoOneNotOnMono)
    {
        Mixer mono(RATE, 2), copied(RATE, 2);
        mono.play(rampClip(5), "Mono", 1, 2);
        auto stereo = std::make_shared<SoundClip>();
        stereo->channels = 2;
        for (int i = 0; i < 5; ++i)
            stereo->samples.insert(stereo->samples.end(), { rampValue(i), rampValue(i) });
        copied.play(stereo, "Stereo", 1, 2);
        // Each voice gives 4 + 5 = 9 frames, so the comparison takes in the loop and three frames
        // of silence.
        EXPECT_EQ(renderFrames(mono, 12), renderFrames(copied, 12));

        Mixer mixer(RATE, 1);
        // play still returns an id, but one that is not live, and the mixer stays silent.
        const Mixer::VoiceId voice = mixer.play(stereo, "Stereo", 0, 1);
        EXPECT_FALSE(mixer.isLive(voice));
        EXPECT_EQ(renderFrames(mixer, 1), (std::vector<float> { 0.0f }));
    }

    struct FramesCase {
        int rate;
        double ms;
        int64_t frames;
    };

    class MixerFramesForMs : public testing::TestWithParam<FramesCase> { };

    TEST_P(MixerFramesForMs, RoundsToTheNearestFrame)
    {
        EXPECT_EQ(Mixer(GetParam().rate, 2).framesForMs(GetParam().ms), GetParam().frames);
    }

    // At 44100, 0.5 ms is 22.05 frames and gives 22, while 0.52 ms is 22.932 and gives 23.
    // Negative times stay negative here, though a voice given a negative start begins at frame 0.
    // NaN has no integer value to convert to, so it is expected to give 0.
    INSTANTIATE_TEST_SUITE_P(Cases, MixerFramesForMs,
        testing::Values(FramesCase { 44100, 1000, 44100 }, FramesCase { 44100, 20, 882 }, FramesCase { 44100, 0.5, 22 },
            FramesCase { 44100, 0.52, 23 }, FramesCase { 48000, 1, 48 }, FramesCase { 44100, -20, -882 },
            FramesCase { 44100, std::nan(""), 0 }));

    TEST(Mixer, MakesClipsAtItsOwnRateAndChannels)
    {
        Mixer mixer(44100, 2);
        Wav wav;
        wav.sampleRate = 22050;
        wav.channels = 1;
        wav.samples.assign(100, 0.5f);
        const std::shared_ptr<const SoundClip> clip = mixer.makeClip(wav);
        EXPECT_EQ(clip->channels, 2);
        // Twice the rate needs twice the frames for the same duration, so 100 become 200. frames()
        // counts frames and not samples, so the second channel does not double it again.
        EXPECT_EQ(clip->frames(), 200);
    }

}
}
