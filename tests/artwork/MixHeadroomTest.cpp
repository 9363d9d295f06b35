// The built-in sounds through the real mixer, rendered offline: a whole scan with the music, and
// the loudest stacks of sounds the app can make. Nothing may reach full scale, and a normal scan
// must leave the limiter (almost) nothing to do, since its gain reduction would be heard.

#include "AppHarness.h"
#include "BuiltInArtwork.h"

#include "platform/Trace.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MixerSoundSystem.h"
#include "platform/audio/Wav.h"
#include "scene/Catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using artworkcheck::BuiltInArtwork;

constexpr int RATE = audio::Mixer::DEFAULT_SAMPLE_RATE;
// A sample this loud is heard as a click on the way out, or clipped by the device.
constexpr float FULL_SCALE_LINE = 0.99f;
constexpr double NORMAL_SCAN_REDUCTION_LIMIT_DB = 1.0;

// What came out: the loudest sample and how many reached the line.
struct Output {
    float peak = 0;
    int64_t atOrAbove = 0;
    int64_t frames = 0;

    void add(const std::vector<float>& samples)
    {
        for (float s : samples) {
            peak = std::max(peak, std::abs(s));
            atOrAbove += std::abs(s) >= FULL_SCALE_LINE;
        }
    }
};

double reductionDb(const audio::Mixer& mixer) { return std::max(0.0, -20 * std::log10(double(mixer.lowestLimiterGain()))); }

// The real sounds on a stereo mixer, as the program plays them on a device.
struct RealSounds {
    RealSounds()
    {
        for (std::string_view name : scene::SOUNDS) {
            const auto& all = BuiltInArtwork::get().artwork().sounds;
            const auto bytes = all.find(name);
            if (bytes == all.end()) {
                ADD_FAILURE() << name << " is not in the artwork";
                continue;
            }
            EXPECT_TRUE(system.registerAsset(std::string(name), bytes->second.view())) << name;
        }
    }

    // Renders `ms` of output in the 10 ms blocks a device pulls.
    void render(int64_t ms)
    {
        for (int64_t done = 0; done < ms; done += 10)
            renderFrames(RATE / 100);
    }
    void renderFrames(int64_t frames)
    {
        std::vector<float> samples(size_t(frames * mixer.channels()));
        mixer.render(samples.data(), frames);
        output.add(samples);
        output.frames += frames;
    }

    audio::Mixer mixer { RATE, 2 };
    platform::NullTrace trace;
    audio::MixerSoundSystem system { mixer, trace };
    Output output;
};

// The app's own scan, its sounds rendered in step with its timers: the music from the start, a
// click for each press, the hum and a step sound on each frame of the net, then the result.
TEST(MixHeadroom, aWholeScanWithTheMusicStaysClearOfFullScaleAndBarelyTouchesTheLimiter)
{
    RealSounds sounds;
    fixture::HarnessOptions options;
    options.cameras = { { .position = platform::CameraPosition::Back, .width = 640, .height = 480 } };
    options.artwork.netFrames = 17;
    options.sounds = &sounds.system;
    fixture::AppHarness app(options);
    const auto run = [&](int64_t ms) {
        for (int64_t done = 0; done < ms; done += 10) {
            app.advance(10);
            sounds.render(10);
        }
    };

    run(2000);
    app.press("maleBtn");
    run(300);
    app.press("makeBtn");
    run(500);
    app.press("scanBtn");
    int64_t waited = 0;
    while (!app.shown("shareBtn") && waited < 20000) {
        run(100);
        waited += 100;
    }
    ASSERT_TRUE(app.shown("shareBtn")) << "the scan did not end";
    run(2000);

    EXPECT_GE(sounds.output.frames, int64_t(RATE) * 12);
    EXPECT_EQ(sounds.output.atOrAbove, 0) << "loudest sample " << sounds.output.peak;
    EXPECT_LE(reductionDb(sounds.mixer), NORMAL_SCAN_REDUCTION_LIMIT_DB);
    // The music and the hum were really there: a silent run would pass the checks above.
    EXPECT_GT(sounds.output.peak, 0.2f);
    std::printf("figures: loudest sample of a scan %.3f (%.2f dBFS), limiter reduction %.2f dB\n", sounds.output.peak,
        20 * std::log10(sounds.output.peak), reductionDb(sounds.mixer));
}

// The frame at which a sound is loudest, counted from its start (the sounds are at the mixer's rate).
int64_t peakFrame(std::string_view name)
{
    const audio::WavResult parsed = audio::parseWav(BuiltInArtwork::get().artwork().sounds.find(name)->second.view());
    EXPECT_TRUE(parsed.ok()) << name;
    EXPECT_EQ(parsed->sampleRate, RATE) << name;
    const std::vector<float>& samples = parsed->samples;
    const auto loudest = std::max_element(samples.begin(), samples.end(), [](float a, float b) { return std::abs(a) < std::abs(b); });
    return int64_t(loudest - samples.begin()) / parsed->channels;
}

struct StackCase {
    const char* what;
    int clicks; // presses in one burst; the other sounds play once each
    bool limiterMayAct;
};

class MixHeadroomStack : public testing::TestWithParam<StackCase> { };

// Every sound at once at volume 1, started so that their peaks land on the same moment: the worst
// the app can do by design. A burst of presses stacks clicks on top; only then may the limiter work.
TEST_P(MixHeadroomStack, everySoundAtOnceWithThePeaksLinedUpNeverReachesFullScale)
{
    const StackCase c = GetParam();
    RealSounds sounds;
    sounds.system.setVolume(1);
    // All the peaks fall on this frame: a sound whose peak comes later than it starts that far
    // into itself, the others start late enough to reach their peaks there.
    constexpr int64_t PEAKS_AT = RATE / 5;
    struct Start {
        int64_t frame;
        std::string_view name;
        double intoMs;
    };
    std::vector<Start> starts;
    for (std::string_view name : scene::SOUNDS) {
        const int64_t peak = peakFrame(name);
        const Start start = peak > PEAKS_AT ? Start { 0, name, 1000.0 * double(peak - PEAKS_AT) / RATE } : Start { PEAKS_AT - peak, name, 0 };
        for (int i = 0; i < (name == scene::CLICK_SND ? c.clicks : 1); ++i)
            starts.push_back(start);
    }
    std::sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) { return a.frame < b.frame; });
    std::vector<std::unique_ptr<platform::Sound>> playing;
    int64_t now = 0;
    for (const Start& start : starts) {
        sounds.renderFrames(start.frame - now);
        now = start.frame;
        playing.push_back(sounds.system.makeSound(start.name));
        playing.back()->play(start.intoMs, 1);
    }
    sounds.render(1000);
    EXPECT_EQ(sounds.output.atOrAbove, 0) << c.what << ": loudest sample " << sounds.output.peak;
    if (!c.limiterMayAct) {
        EXPECT_EQ(sounds.mixer.lowestLimiterGain(), 1.0f) << c.what << ": the levels leave the limiter work to do";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MixHeadroomStack,
    testing::Values(StackCase { "one of each", 1, false }, StackCase { "a burst of four presses", 4, true },
        StackCase { "a burst of twelve presses", 12, true }));

}
