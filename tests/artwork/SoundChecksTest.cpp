#include "BuiltInArtwork.h"

#include "platform/audio/MixerLimiter.h"
#include "platform/audio/Wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>

namespace {

using artworkcheck::BuiltInArtwork;

struct SoundRule {
    const char* name;
    double shortestMs;
    double longestMs;
    bool loops;
    bool effect; // the music sits clearly beneath the effects
    double peakDb; // as the sound tool masters it
};

const SoundRule SOUNDS[] = {
    { "ClickSnd", 40, 90, false, true, -13 },
    { "ColorSnd", 120, 250, false, true, -11 },
    { "ScanSnd", 1000, 3000, true, true, -13 },
    { "BackSnd", 16000, std::numeric_limits<double>::infinity(), true, false, -19 },
};

constexpr double PEAK_TOLERANCE_DB = 0.5;
// The music must leave room for the effects over it: its peak at least this far below theirs.
constexpr double MUSIC_HEADROOM_DB = 5.95; // 6 dB, less what rounding to 16 bits may take

struct Levels {
    double peakDb = -std::numeric_limits<double>::infinity();
    float largestStep = 0; // between neighbouring samples of one channel
    float loopStep = 0; // from the last sample back to the first, per channel
};

Levels measure(const audio::Wav& wav)
{
    Levels levels;
    float peak = 0;
    const int64_t frames = wav.frames();
    for (int c = 0; c < wav.channels; ++c) {
        for (int64_t f = 0; f < frames; ++f) {
            float sample = wav.samples[size_t(f * wav.channels + c)];
            peak = std::max(peak, std::abs(sample));
            if (f > 0)
                levels.largestStep = std::max(levels.largestStep, std::abs(sample - wav.samples[size_t((f - 1) * wav.channels + c)]));
        }
        if (frames > 1)
            levels.loopStep = std::max(levels.loopStep, std::abs(wav.samples[size_t(c)] - wav.samples[size_t((frames - 1) * wav.channels + c)]));
    }
    if (peak > 0)
        levels.peakDb = 20 * std::log10(peak);
    return levels;
}

TEST(ArtworkSounds, eachSoundHasItsLengthFormatLevelAndLoopsWithoutAClick)
{
    const scene::Artwork& artwork = BuiltInArtwork::get().artwork();
    double quietestEffectDb = std::numeric_limits<double>::infinity();
    double peakSum = 0;
    double loudestMusicDb = -std::numeric_limits<double>::infinity();
    for (const SoundRule& rule : SOUNDS) {
        auto bytes = artwork.sounds.find(rule.name);
        ASSERT_NE(bytes, artwork.sounds.end()) << rule.name << " is not in the artwork";
        // The parser reads 16-bit PCM only, so a sound that parses is 16-bit.
        audio::WavResult parsed = audio::parseWav(bytes->second.view());
        ASSERT_TRUE(parsed.ok()) << rule.name << ": " << parsed.error();
        const audio::Wav& wav = *parsed;
        EXPECT_EQ(wav.sampleRate, 44100) << rule.name;
        const double ms = 1000.0 * double(wav.frames()) / std::max(1, wav.sampleRate);
        EXPECT_GE(ms, rule.shortestMs) << rule.name << " lasts " << ms << " ms";
        EXPECT_LE(ms, rule.longestMs) << rule.name << " lasts " << ms << " ms";
        Levels levels = measure(wav);
        if (rule.loops) {
            EXPECT_LE(levels.loopStep, levels.largestStep)
                << rule.name << " clicks where it loops: a step of " << levels.loopStep << " across the join, at most " << levels.largestStep << " inside";
        }
        EXPECT_NEAR(levels.peakDb, rule.peakDb, PEAK_TOLERANCE_DB) << rule.name << " peaks at " << std::setprecision(3) << levels.peakDb << " dBFS";
        peakSum += std::pow(10, levels.peakDb / 20);
        if (rule.effect) {
            quietestEffectDb = std::min(quietestEffectDb, levels.peakDb);
        } else {
            loudestMusicDb = std::max(loudestMusicDb, levels.peakDb);
        }
    }
    EXPECT_LE(loudestMusicDb, quietestEffectDb - MUSIC_HEADROOM_DB)
        << "the music peaks at " << std::setprecision(3) << loudestMusicDb << " dBFS, too close to the quietest effect at " << quietestEffectDb << " dBFS";
    // The app can play every sound at once; with their peaks lined up they must still leave the
    // limiter nothing to do.
    EXPECT_LE(peakSum, audio::MixerLimiter::CEILING) << "the four sounds' peaks add up to " << peakSum << " of full scale";
}

}
