#include "Invariants.h"

#include "WavBuilder.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MixerClock.h"
#include "platform/audio/MixerSoundSystem.h"
#include "scene/Catalogue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

// Devices and services that fail. Each fault may take away what the failing part would have done,
// and nothing more: the screens still follow their state table, a scan still reaches its result and
// the rate prompt still closes after its answer.

namespace {

using fixture::AppHarness;
using platform::CameraPosition;
using robustness::PhotoState;
using sim::CameraOption;

constexpr CameraOption BACK { false, CameraPosition::Back, 160, 120 };
constexpr CameraOption FRONT { false, CameraPosition::Front, 160, 120 };
constexpr int FEED_FPS = 30;
constexpr int SCAN_MS = 5000;

// [SECTION] Devices and services that fail

// A share sheet that never appears: both calls return and nothing is shared.
class SilentShare final : public platform::ShareService {
public:
    void prepare() override { }
    void share(std::string_view, const display::Picture&, std::string_view, const platform::ShareOptions&) override { ++attempts; }
    int attempts = 0;
};

// An ad service whose ads are always said to be ready, and whose shows never put anything up.
class FailingAds final : public platform::AdService {
public:
    void start(std::string_view, int) override { }
    void fetch(std::string_view) override { }
    bool isAvailable(std::string_view) override { return true; }
    void show(std::string_view) override { ++attempts; }
    int attempts = 0;
};

// A system that opens no address: the store is not installed.
class UnopenableBrowser final : public platform::Browser {
public:
    void open(std::string_view) override { ++attempts; }
    int attempts = 0;
};

class SilentTrace final : public platform::Trace {
public:
    void line(std::string_view) override { ++lines; }
    int lines = 0;
};

// The real sound system with no output device: the mixer is only moved on in step with the virtual
// clock, as the host does when it finds no device. Its sounds last a second each, so the looping
// ones outlast any test.
struct Speechless {
    static constexpr int RATE = 8000;

    Speechless()
    {
        const std::string second = audio::test::WavBuilder::pcmFile(1, RATE, std::vector<int16_t>(RATE, 0));
        for (std::string_view name : scene::SOUNDS)
            EXPECT_TRUE(system.registerAsset(std::string(name), second));
    }
    robustness::LiveLoops liveLoops() const
    {
        robustness::LiveLoops loops;
        for (const auto& playing : system.playing()) {
            if (playing.loops > 1)
                loops.push_back(playing.name);
        }
        return loops;
    }

    audio::Mixer mixer { RATE, 1 };
    SilentTrace trace;
    audio::MixerSoundSystem system { mixer, trace };
    audio::MixerClock clock { mixer };
};

// [SECTION] Driving the app and checking it step by step

// The app with the devices a case gives it, advanced in small steps so the mixer, where there is
// one, keeps pace with the timers.
class Session {
public:
    Session(fixture::HarnessOptions options, Speechless* audio)
        : app(std::move(options))
        , _audio(audio)
    {
    }

    void advance(int64_t ms)
    {
        constexpr int64_t STEP_MS = 10;
        for (int64_t done = 0; done < ms; done += STEP_MS) {
            app.advance(std::min(STEP_MS, ms - done));
            if (_audio)
                _audio->clock.advanceTo(std::chrono::milliseconds(app.clock.now()));
        }
    }
    robustness::LiveLoops liveLoops() const { return _audio ? _audio->liveLoops() : app.sounds.live(); }

    // Checks every invariant and, on the photo screen, the state expected.
    void expect(const char* step, std::optional<PhotoState> state)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(robustness::brokenInvariant(app, liveLoops()), "");
        if (!state) {
            EXPECT_EQ(app.main().currentFrame(), scene::GENDER_SCREEN);
            return;
        }
        const auto now = robustness::photoState(app);
        EXPECT_EQ(now ? robustness::stateName(*now) : "none", std::string(robustness::stateName(*state)));
    }

    AppHarness app;

private:
    Speechless* _audio;
};

// [SECTION] Cameras that stall or go away

enum class Moment { Entered, LiveCamera, MidScan };
enum class CameraFault { Stall, Unplug };

struct CameraFaultCase {
    const char* what;
    std::vector<CameraOption> cameras;
    CameraFault fault;
    Moment when;
    bool switchCameraAfter; // press the camera switch once the fault has struck
};

const CameraFaultCase CAMERA_FAULTS[] = {
    { "stalls before the live camera is chosen", { BACK }, CameraFault::Stall, Moment::Entered, false },
    { "stalls on the live camera", { BACK }, CameraFault::Stall, Moment::LiveCamera, false },
    { "stalls mid-scan", { BACK }, CameraFault::Stall, Moment::MidScan, false },
    { "the only camera is unplugged on the photo screen", { BACK }, CameraFault::Unplug, Moment::Entered, false },
    { "the only camera is unplugged on the live camera", { BACK }, CameraFault::Unplug, Moment::LiveCamera, true },
    { "the only camera is unplugged mid-scan", { BACK }, CameraFault::Unplug, Moment::MidScan, false },
    { "the back camera stalls, then the switch takes the front one", { BACK, FRONT }, CameraFault::Stall, Moment::LiveCamera, true },
    { "the back camera is unplugged, then the switch takes the front one", { BACK, FRONT }, CameraFault::Unplug, Moment::LiveCamera, true },
};

void strike(const CameraFaultCase& c, Moment now, sim::SimCamera* camera, int64_t& framesAtFault)
{
    if (c.when != now)
        return;
    framesAtFault = camera->framesDelivered();
    if (c.fault == CameraFault::Stall)
        camera->simulateStall(true);
    else
        camera->simulateUnplug();
}

TEST(CameraFaults, aScanStillReachesItsResultAndTheFaultyCameraDeliversNoMore)
{
    for (const CameraFaultCase& c : CAMERA_FAULTS) {
        SCOPED_TRACE(c.what);
        Session session({ .cameras = c.cameras }, nullptr);
        AppHarness& app = session.app;
        sim::SimCamera* back = app.cameras->cameraAt(0);
        int64_t framesAtFault = -1;
        app.cameras->startFeeding(app.clock, FEED_FPS);

        app.press("maleBtn");
        session.advance(200);
        session.expect("entered", PhotoState::Entered);
        strike(c, Moment::Entered, back, framesAtFault);
        app.press("makeBtn");
        session.advance(200);
        session.expect("live camera", PhotoState::LiveCamera);
        strike(c, Moment::LiveCamera, back, framesAtFault);
        if (c.switchCameraAfter) {
            app.press("cameraBtn");
            session.advance(200);
            session.expect("after the switch", PhotoState::LiveCamera);
        }
        app.press("scanBtn");
        session.advance(700);
        session.expect("scanning", PhotoState::Scanning);
        strike(c, Moment::MidScan, back, framesAtFault);
        session.advance(SCAN_MS);
        session.expect("result", PhotoState::Result);
        EXPECT_EQ(back->framesDelivered(), framesAtFault);

        app.press("newBtn");
        session.expect("a new scan", PhotoState::Entered);
        EXPECT_TRUE(app.shown("feedback.feedbackMenu"));
        app.press("feedback.feedbackMenu.yes");
        EXPECT_FALSE(app.shown("feedback.feedbackMenu"));
        session.advance(1000);
        session.expect("after the rate prompt", PhotoState::Entered);
        EXPECT_EQ(back->framesDelivered(), framesAtFault);
    }
}

TEST(CameraFaults, aCameraThatResumesFeedsTheLiveVideoAgain)
{
    Session session({ .cameras = { BACK } }, nullptr);
    AppHarness& app = session.app;
    sim::SimCamera* back = app.cameras->cameraAt(0);
    app.cameras->startFeeding(app.clock, FEED_FPS);
    app.press("maleBtn");
    app.press("makeBtn");
    back->simulateStall(true);
    session.advance(1000);
    const int64_t stalledAt = back->framesDelivered();
    back->simulateStall(false);
    session.advance(1000);
    EXPECT_GT(back->framesDelivered(), stalledAt);
    session.expect("resumed", PhotoState::LiveCamera);
}

// [SECTION] Services that fail

struct FailingDevices {
    SilentShare share;
    FailingAds ads;
    platform::NullAdService noAds;
    UnopenableBrowser browser;
    Speechless audio;
};

struct ServiceFaultCase {
    const char* what;
    std::function<void(fixture::HarnessOptions&, FailingDevices&)> install;
    bool speechless; // the sounds go to the real mixer with no output
    // How often the failing part was asked to act, and at least how often it must have been: the
    // app still asks; only the answer is missing.
    std::function<int(FailingDevices&)> attempts;
    int leastAttempts;
};

const ServiceFaultCase SERVICE_FAULTS[] = {
    { "a share sheet that never appears", [](auto& o, auto& d) { o.share = &d.share; }, false, [](auto& d) { return d.share.attempts; }, 1 },
    { "ads that are ready but never show", [](auto& o, auto& d) { o.ads = &d.ads; }, false, [](auto& d) { return d.ads.attempts; }, 1 },
    { "no ad service at all", [](auto& o, auto& d) { o.ads = &d.noAds; }, false, [](auto&) { return 0; }, 0 },
    { "a store address that does not open", [](auto& o, auto& d) { o.browser = &d.browser; }, false, [](auto& d) { return d.browser.attempts; }, 1 },
    { "no audio device", [](auto& o, auto& d) { o.sounds = &d.audio.system; }, true, [](auto& d) { return d.audio.trace.lines; }, 1 },
};

// Every screen and every control once: two scans from the camera, one from a picked picture, a
// share, the rate prompt answered yes and no, and the way back to the gender screen.
void tour(Session& session)
{
    AppHarness& app = session.app;
    app.press("maleBtn");
    session.expect("entered", PhotoState::Entered);
    app.press("makeBtn");
    session.expect("live camera", PhotoState::LiveCamera);
    app.press("scanBtn");
    session.expect("scanning", PhotoState::Scanning);
    session.advance(SCAN_MS);
    session.expect("result", PhotoState::Result);
    app.press("shareBtn");
    session.expect("after the share", PhotoState::Result);
    app.press("newBtn");
    session.expect("a new scan", PhotoState::Entered);
    EXPECT_TRUE(app.shown("feedback.feedbackMenu"));
    app.press("feedback.feedbackMenu.yes");
    EXPECT_FALSE(app.shown("feedback.feedbackMenu"));
    app.press("insertBtn");
    EXPECT_TRUE(app.cameraRoll.simulateSelect("exact.png"));
    session.expect("picture placed", PhotoState::PicturePlaced);
    app.press("scanBtn");
    session.advance(SCAN_MS);
    session.expect("result of the picture", PhotoState::Result);
    app.press("newBtn");
    app.press("feedback.feedbackMenu.no");
    EXPECT_FALSE(app.shown("feedback.feedbackMenu"));
    app.lifecycle.notifyDeactivate();
    app.lifecycle.notifyActivate();
    app.press("makeBtn");
    app.press("scanBtn");
    session.advance(SCAN_MS);
    session.expect("third result", PhotoState::Result);
    app.press("sexBtn");
    session.expect("back to the gender screen", std::nullopt);
}

TEST(ServiceFaults, changeNothingBeyondWhatTheFailingServiceWouldHaveDone)
{
    for (const ServiceFaultCase& c : SERVICE_FAULTS) {
        SCOPED_TRACE(c.what);
        FailingDevices devices;
        fixture::HarnessOptions options { .cameras = { BACK } };
        c.install(options, devices);
        Session session(std::move(options), c.speechless ? &devices.audio : nullptr);
        session.app.pictures.setSize("exact.png", 460, 460);
        tour(session);
        EXPECT_GE(c.attempts(devices), c.leastAttempts);
    }
}

TEST(ServiceFaults, withoutAnAudioDeviceTheHumStillEndsWithTheScanAndTheVolumeFollowsActivation)
{
    Speechless audio;
    Session session({ .cameras = { BACK }, .sounds = &audio.system }, &audio);
    AppHarness& app = session.app;
    app.press("femaleBtn");
    app.press("makeBtn");
    app.press("scanBtn");
    session.advance(1200);
    EXPECT_EQ(session.liveLoops(), (robustness::LiveLoops { "BackSnd", "ScanSnd" }));
    app.lifecycle.notifyDeactivate();
    EXPECT_EQ(audio.system.volume(), 0);
    session.advance(SCAN_MS);
    EXPECT_EQ(session.liveLoops(), (robustness::LiveLoops { "BackSnd" }));
    app.lifecycle.notifyActivate();
    EXPECT_EQ(audio.system.volume(), 1);
    session.expect("result", PhotoState::Result);
}

}
