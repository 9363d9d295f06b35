/*
 * Checks the layer that turns named assets into playing sounds and writes a trace line for calls
 * made on it. An asset is registered or prepared under a name, a sound made from that name starts
 * voices in the mixer, and the channel it returns stops its own voice. The tests move time by hand
 * through the mixer, then compare the list of playing sounds and the recorded lines. Failures show
 * up as empty channels and stored errors, which the tests read back.
 */
#include "platform/audio/MixerSoundSystem.h"

#include "WavBuilder.h"

#include <gtest/gtest.h>

namespace audio::test {
namespace {

    using Playing = MixerSoundSystem::Playing;

    // Keeps the trace lines in the order they were written. Each is copied into a string, because
    // the view passed in need not outlast the call.
    class RecordingTrace final : public platform::Trace {
    public:
        void line(std::string_view text) override { lines.emplace_back(text); }
        std::vector<std::string> lines;
    };

    // Ten frames of a mono file at the mixer's rate of 1000, so one frame is one millisecond.
    const std::string TEN_FRAMES = WavBuilder::pcmFile(1, 1000, std::vector<int16_t>(10, 1000));

    // The system is built from the mixer and the trace, so it is declared after them: members are
    // constructed in this order and destroyed in reverse. The constructor body runs last, when all
    // three exist.
    class MixerSoundSystemTest : public testing::Test {
    protected:
        MixerSoundSystemTest() { EXPECT_TRUE(system.registerAsset("BackSnd", TEN_FRAMES)); }

        Mixer mixer { 1000, 1 };
        RecordingTrace trace;
        MixerSoundSystem system { mixer, trace };
    };

    TEST_F(MixerSoundSystemTest, PlayWritesTheCallAndStartsAVoice)
    {
        // The sound is a temporary that is gone after this statement, yet its voice is still
        // listed below: a voice does not depend on the object that started it.
        const platform::SoundChannel channel = system.makeSound("BackSnd")->play(0, 9999);
        EXPECT_FALSE(channel.empty());
        EXPECT_EQ(trace.lines, std::vector<std::string> { "sound.play BackSnd 0 9999" });
        EXPECT_EQ(system.playing(), (std::vector<Playing> { { "BackSnd", 9999 } }));
    }

    struct PlayLineCase {
        double startMs;
        int loops;
        const char* line;
    };

    class MixerSoundSystemPlayLine : public MixerSoundSystemTest, public testing::WithParamInterface<PlayLineCase> { };

    TEST_P(MixerSoundSystemPlayLine, GivesThePositionInWholeMilliseconds)
    {
        // The position is rounded, so 1234.6 is written as 1235, while the loop count is written
        // as it was given, even when it is 0 or -2.
        system.makeSound("BackSnd")->play(GetParam().startMs, GetParam().loops);
        EXPECT_EQ(trace.lines, std::vector<std::string> { GetParam().line });
    }

    INSTANTIATE_TEST_SUITE_P(Cases, MixerSoundSystemPlayLine,
        testing::Values(PlayLineCase { 0, 1, "sound.play BackSnd 0 1" }, PlayLineCase { 1234.4, 3, "sound.play BackSnd 1234 3" },
            PlayLineCase { 1234.6, 0, "sound.play BackSnd 1235 0" }, PlayLineCase { 5, -2, "sound.play BackSnd 5 -2" }));

    TEST_F(MixerSoundSystemTest, StopEndsTheVoiceAndWritesTheCall)
    {
        platform::SoundChannel channel = system.makeSound("BackSnd")->play(0, 1);
        // Three of the ten frames have passed, so the voice is still live and it is the stop that
        // ends it.
        mixer.advance(3);
        channel.stop();
        EXPECT_TRUE(system.playing().empty());
        EXPECT_EQ(trace.lines.back(), "sound.stop BackSnd");
    }

    // The stop line is written for every stop of a non-empty channel, so a trace never depends on
    // how far the audio had got.
    TEST_F(MixerSoundSystemTest, StoppingAFinishedChannelStillWritesTheCall)
    {
        platform::SoundChannel channel = system.makeSound("BackSnd")->play(0, 1);
        mixer.advance(10);
        EXPECT_TRUE(system.playing().empty());
        channel.stop();
        channel.stop();
        EXPECT_EQ(trace.lines,
            (std::vector<std::string> { "sound.play BackSnd 0 1", "sound.stop BackSnd", "sound.stop BackSnd" }));
    }

    TEST_F(MixerSoundSystemTest, StoppingOneChannelLeavesAnotherOfTheSameSound)
    {
        const std::unique_ptr<platform::Sound> sound = system.makeSound("BackSnd");
        platform::SoundChannel first = sound->play(0, 1);
        const platform::SoundChannel second = sound->play(0, 2);
        // Both channels come from one sound object, so a stop that went by name would end the
        // second voice too. The loop counts 1 and 2 tell which one is left.
        first.stop();
        EXPECT_EQ(system.playing(), (std::vector<Playing> { { "BackSnd", 2 } }));
    }

    TEST_F(MixerSoundSystemTest, ListsPlayingSoundsInStartOrder)
    {
        ASSERT_TRUE(system.registerAsset("ClickSnd", WavBuilder::pcmFile(1, 1000, { 1, 2 })));
        system.makeSound("BackSnd")->play(0, 9999);
        system.makeSound("ClickSnd")->play(0, 1);
        system.makeSound("BackSnd")->play(5, 1);
        EXPECT_EQ(system.playing(), (std::vector<Playing> { { "BackSnd", 9999 }, { "ClickSnd", 1 }, { "BackSnd", 1 } }));
        // Two frames end the two-frame click in the middle of the list. The last voice started at
        // frame 5 of 10 and still has three frames to go.
        mixer.advance(2);
        EXPECT_EQ(system.playing(), (std::vector<Playing> { { "BackSnd", 9999 }, { "BackSnd", 1 } }));
    }

    TEST_F(MixerSoundSystemTest, ABadAssetGivesEmptyChannelsAndKeepsTheError)
    {
        // The file has a format chunk for 8-bit samples and no data; the message looked for below
        // shows that the format is what was refused.
        EXPECT_FALSE(system.registerAsset("ScanSnd", WavBuilder::riff(WavBuilder::chunk("fmt ", WavBuilder::format(1, 1, 8000, 8)))));
        const std::vector<MixerSoundSystem::AssetError> errors = system.errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].name, "ScanSnd");
        EXPECT_NE(errors[0].message.find("8-bit"), std::string::npos) << errors[0].message;

        platform::SoundChannel channel = system.makeSound("ScanSnd")->play(0, 1);
        EXPECT_TRUE(channel.empty());
        // Stopping an empty channel writes nothing, so the trace below holds just the play line.
        // The play itself is written although no voice started.
        channel.stop();
        EXPECT_TRUE(system.playing().empty());
        EXPECT_EQ(trace.lines, std::vector<std::string> { "sound.play ScanSnd 0 1" });
    }

    TEST_F(MixerSoundSystemTest, ReplacingAGoodAssetWithABadOneStopsItPlaying)
    {
        // A failed registration also takes away the good asset held under the name, so the next
        // play is empty. Registering good data again brings the sound back and clears the stored
        // error.
        EXPECT_FALSE(system.registerAsset("BackSnd", std::string_view("not a wav")));
        EXPECT_TRUE(system.makeSound("BackSnd")->play(0, 1).empty());
        EXPECT_TRUE(system.registerAsset("BackSnd", TEN_FRAMES));
        EXPECT_TRUE(system.errors().empty());
        EXPECT_FALSE(system.makeSound("BackSnd")->play(0, 1).empty());
    }

    // A prepared asset plays exactly as one decoded at once: the same length and the same samples,
    // whether its own 16-bit samples are played in place (a file at the mixer's rate, mono or of
    // the mixer's channels, its data after a chunk of another kind) or it is converted in the
    // background (another rate), from a copy of its own or from lasting bytes it only reads; a bad
    // header is refused at once, as registration refuses it.
    struct PreparedCase {
        uint16_t channels;
        uint32_t rate;
        bool lasting;
    };

    class MixerSoundSystemPrepared : public testing::TestWithParam<PreparedCase> { };

    TEST_P(MixerSoundSystemPrepared, PlaysAsTheDecodedAssetDoes)
    {
        // Starts with both ends of the 16-bit range and the values around zero, where a difference
        // in scaling or sign would show. The loop below then runs from -30000 to 29900, which
        // still fits.
        std::vector<int16_t> ramp { -32768, 32767, -1, 0, 1 };
        for (int i = 0; i < 600; ++i)
            ramp.push_back(int16_t(i * 100 - 30000));
        const PreparedCase c = GetParam();
        // A file holds whole frames: with two channels the 605 samples are cut to 604, which makes
        // 302 frames.
        ramp.resize(ramp.size() / c.channels * c.channels);
        // The chunk before the samples has a three-byte body, so the reader also has to step over
        // an odd length. The string is declared outside the lambda and outlives each system that
        // reads it in place.
        const std::string file = WavBuilder::riff(WavBuilder::chunk("fmt ", WavBuilder::pcmFormat(c.channels, c.rate))
            + WavBuilder::chunk("LIST", "odd") + WavBuilder::chunk("data", WavBuilder::samples(ramp)));
        // Plays the file through a mixer and system of its own, so the two runs share no state.
        // The lines go out through a reference because the trace is destroyed on return.
        auto rendered = [&](bool prepared, std::vector<std::string>& lines) {
            Mixer mixer { 1000, 2 };
            RecordingTrace trace;
            MixerSoundSystem system { mixer, trace };
            if (!prepared)
                EXPECT_TRUE(system.registerAsset("ScanSnd", file));
            else if (c.lasting)
                EXPECT_TRUE(system.prepareLastingAsset("ScanSnd", file));
            else
                EXPECT_TRUE(system.prepareAsset("ScanSnd", file));
            // Playing follows preparation directly, with no wait for a background conversion, and
            // the samples still have to be right.
            system.makeSound("ScanSnd")->play(20, 2);
            // Time passing without output needs no samples.
            mixer.advance(100);
            // The filler 9.0 would show up wherever the render failed to write. The longest case
            // is 605 frames at 500, or 1210 at the mixer's rate: two passes less 20 skipped and
            // 100 advanced leave 2300 frames, within the 2600.
            std::vector<float> out(2 * 2600, 9.0f);
            mixer.render(out.data(), 2600);
            lines = trace.lines;
            return out;
        };
        std::vector<std::string> decodedLines, preparedLines;
        const std::vector<float> decoded = rendered(false, decodedLines);
        EXPECT_EQ(rendered(true, preparedLines), decoded);
        EXPECT_EQ(preparedLines, decodedLines);
        // Without this, two silent outputs would compare equal and the test would prove nothing.
        EXPECT_NE(decoded[0], 0.0f);
        EXPECT_EQ(decoded.back(), 0.0f) << "two passes, less the 20 ms skipped, end within the render";
    }

    INSTANTIATE_TEST_SUITE_P(Cases, MixerSoundSystemPrepared,
        testing::Values(PreparedCase { 1, 1000, false }, PreparedCase { 2, 1000, false }, PreparedCase { 1, 500, false },
            PreparedCase { 2, 500, false }, PreparedCase { 1, 1000, true }, PreparedCase { 1, 500, true }));

    TEST(MixerSoundSystemPreparing, ABadHeaderIsRefusedAtOnce)
    {
        Mixer mixer { 1000, 1 };
        RecordingTrace trace;
        MixerSoundSystem system { mixer, trace };
        EXPECT_FALSE(system.prepareAsset("ScanSnd", WavBuilder::riff(WavBuilder::chunk("fmt ", WavBuilder::format(1, 1, 8000, 8)))));
        ASSERT_EQ(system.errors().size(), 1u);
        EXPECT_NE(system.errors()[0].message.find("8-bit"), std::string::npos);
        EXPECT_TRUE(system.makeSound("ScanSnd")->play(0, 1).empty());
    }

    TEST_F(MixerSoundSystemTest, AnUnknownAssetGivesEmptyChannels)
    {
        // A name that was never registered still gives a sound object, so callers need no null
        // check; it is the channel that comes back empty.
        const std::unique_ptr<platform::Sound> sound = system.makeSound("ColorSnd");
        ASSERT_NE(sound, nullptr);
        EXPECT_TRUE(sound->play(0, 1).empty());
    }

    struct VolumeCase {
        double given;
        double inEffect;
        const char* line;
    };

    class MixerSoundSystemVolume : public MixerSoundSystemTest, public testing::WithParamInterface<VolumeCase> { };

    TEST_P(MixerSoundSystemVolume, WritesTheVolumeInEffect)
    {
        system.setVolume(GetParam().given);
        EXPECT_EQ(system.volume(), GetParam().inEffect);
        // The line gives the clamped value, not the one passed in. Only this check tells -0.0 from
        // 0, since the two compare equal as numbers but would print differently.
        EXPECT_EQ(trace.lines, std::vector<std::string> { GetParam().line });
    }

    INSTANTIATE_TEST_SUITE_P(Cases, MixerSoundSystemVolume,
        testing::Values(VolumeCase { 0, 0, "volume 0" }, VolumeCase { 1, 1, "volume 1" }, VolumeCase { 0.5, 0.5, "volume 0.5" },
            VolumeCase { 0.3, 0.3, "volume 0.3" }, VolumeCase { 2, 1, "volume 1" }, VolumeCase { -0.0, 0, "volume 0" },
            VolumeCase { -1, 0, "volume 0" }));

    TEST_F(MixerSoundSystemTest, MutingDoesNotStopOrRestartAnything)
    {
        // Two passes of ten frames make 20. The mute covers frames 5 to 15, across the start of
        // the second pass, and the last 5 frames end the voice on time. The list shows the loop
        // count as given, not the passes left.
        system.makeSound("BackSnd")->play(0, 2);
        mixer.advance(5);
        system.setVolume(0);
        mixer.advance(10);
        system.setVolume(1);
        EXPECT_EQ(system.playing(), (std::vector<Playing> { { "BackSnd", 2 } }));
        mixer.advance(5);
        EXPECT_TRUE(system.playing().empty());
    }

    TEST(MixerSoundSystem, ChannelsAndSoundsOutlivingTheSystemDoNothing)
    {
        Mixer mixer(1000, 1);
        RecordingTrace trace;
        // Declared outside the block so that both are still held after the system is destroyed.
        // The mixer and the trace live on as well, so a late call could still have reached them.
        platform::SoundChannel channel;
        std::unique_ptr<platform::Sound> sound;
        {
            MixerSoundSystem system(mixer, trace);
            system.registerAsset("BackSnd", TEN_FRAMES);
            sound = system.makeSound("BackSnd");
            channel = sound->play(0, 1);
        }
        // Neither this stop nor the play after it adds a line, which the trace check below
        // confirms.
        channel.stop();
        EXPECT_TRUE(sound->play(0, 1).empty());
        EXPECT_EQ(trace.lines, std::vector<std::string> { "sound.play BackSnd 0 1" });
    }

}
}
