#include "AppHarness.h"

#include "platform/display/pictures/PictureElement.h"
#include "platform/display/tree/Render.h"
#include "platform/display/video/VideoElement.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using fixture::AppHarness;

void startScan(AppHarness& app, const char* gender = "maleBtn")
{
    app.press(gender);
    app.press("makeBtn");
    app.takeEvents();
    app.press("scanBtn");
}

// The timeline for nets of several lengths: N - 1 steps, one step sound each, and the result
// 500 x N ms after the press (1000 ms for a net of a single frame).
class ScanTimeline : public testing::TestWithParam<int> { };

TEST_P(ScanTimeline, stepsEvery500msAndEndsWithTheResult)
{
    const int n = GetParam();
    AppHarness app({ .artwork = { .netFrames = n } });
    startScan(app);
    const int resultAt = n == 1 ? 1000 : 500 * n;
    const int steps = n == 1 ? 1 : n - 1;
    for (int t = 500; t < resultAt; t += 500) {
        app.advance(500);
        EXPECT_EQ(app.frame("net"), n == 1 ? 1 : t / 500 + 1) << "at " << t;
        EXPECT_FALSE(app.shown("newBtn")) << "at " << t;
        EXPECT_EQ(app.frame("scanBtn"), 3);
    }
    app.advance(499);
    EXPECT_FALSE(app.shown("shareBtn"));
    EXPECT_EQ(app.count("play ColorSnd 0 1"), steps);
    app.advance(1);
    EXPECT_TRUE(app.shown("shareBtn"));
    EXPECT_TRUE(app.shown("newBtn"));
    EXPECT_TRUE(app.shown("sexBtn"));
    EXPECT_EQ(app.frame("net"), 1);
    EXPECT_GE(app.frame("scanBtn"), 16);
    EXPECT_EQ(app.count("stop ScanSnd"), 1);
    EXPECT_EQ(app.sounds.live(), (std::vector<std::string> { "BackSnd" }));
    // The chain ends with the result: only the overlay's raise is left pending.
    EXPECT_EQ(app.clock.pending(), 1u);
}

INSTANTIATE_TEST_SUITE_P(NetLengths, ScanTimeline, testing::Values(1, 2, 4, 12));

// Timers of which one runs its callback late, as on a phone whose main thread was held up once,
// and which record every delay asked for.
class OneLateTimer final : public platform::Timers {
public:
    OneLateTimer(int lateTimer, int lateMs)
        : _lateTimer(lateTimer)
        , _lateMs(lateMs)
    {
    }
    void start(int delayMs, std::function<void()> callback) override
    {
        asked.push_back(delayMs);
        const bool late = int(asked.size()) == _lateTimer;
        clock.start(delayMs + (late ? _lateMs : 0), std::move(callback));
    }
    int64_t nowMs() const override { return clock.now(); }

    sim::VirtualClock clock;
    std::vector<int> asked;

private:
    int _lateTimer;
    int _lateMs;
};

// Each timer is started with a whole step by the step before it, so the delays add up: a step
// that runs late by L puts every later step and the result off by L, and nothing makes the time up.
TEST(Scan, aLateStepPutsOffEveryStepAfterIt)
{
    constexpr int NET_FRAMES = 4; // three steps, then the result
    for (int lateTimer = 1; lateTimer <= NET_FRAMES; ++lateTimer) {
        for (int lateMs : { 7, 499, 600 }) {
            OneLateTimer timers(lateTimer, lateMs);
            AppHarness app({ .artwork = { .netFrames = NET_FRAMES }, .timers = &timers });
            startScan(app);
            std::vector<int64_t> stepsAt;
            int64_t resultAt = -1;
            int frame = app.frame("net");
            while (resultAt < 0 && timers.clock.now() < 10000) {
                timers.clock.advance(1);
                if (app.frame("net") != frame && app.frame("net") != 1)
                    stepsAt.push_back(timers.clock.now());
                frame = app.frame("net");
                if (app.shown("shareBtn"))
                    resultAt = timers.clock.now();
            }
            std::vector<int64_t> expected;
            for (int step = 1; step < NET_FRAMES; ++step)
                expected.push_back(500 * step + (step >= lateTimer ? lateMs : 0));
            const std::string which = "timer " + std::to_string(lateTimer) + " late by " + std::to_string(lateMs);
            EXPECT_EQ(stepsAt, expected) << which;
            EXPECT_EQ(resultAt, 500 * NET_FRAMES + lateMs) << which;
            EXPECT_EQ(timers.asked, std::vector<int>(NET_FRAMES, 500)) << which; // the overlay keeps the harness's clock
        }
    }
}

TEST(Scan, theHumStartsBeforeTheClickAndASecondPressDoesNothing)
{
    AppHarness app;
    startScan(app);
    auto events = app.takeEvents();
    auto hum = std::find(events.begin(), events.end(), "play ScanSnd 0 9999");
    auto click = std::find(events.begin(), events.end(), "play ClickSnd 0 1");
    ASSERT_NE(hum, events.end());
    ASSERT_NE(click, events.end());
    EXPECT_LT(hum, click);
    size_t stills = app.element("videoCont")->children().size();
    app.press("scanBtn");
    EXPECT_TRUE(app.takeEvents().empty());
    EXPECT_EQ(app.element("videoCont")->children().size(), stills);
}

TEST(Scan, theStillShowsThePictureAreaOverWhiteFromItsOrigin)
{
    // No camera and no picture: the still is the area's own artwork over white.
    AppHarness app;
    startScan(app);
    auto* still = dynamic_cast<display::PictureElement*>(app.element("videoCont")->children().back().get());
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->picture().width(), 460);
    EXPECT_EQ(still->picture().height(), 460);
    EXPECT_EQ(still->picture().pixel(230, 230), 0xFFFFFFFFu);
    EXPECT_EQ(still->picture().pixel(230, 10), 0xFFFF0000u);
    EXPECT_EQ(still->x(), 0);
    EXPECT_EQ(still->y(), 0);

    // A live video reaching left of and above the origin: the still starts at the origin and is as
    // large as the area's measured extent, so what lies left of or above the origin is left out.
    AppHarness live({ .cameras = { { false, platform::CameraPosition::Back, 641, 481 } } });
    startScan(live);
    auto& children = live.element("videoCont")->children();
    auto* liveStill = dynamic_cast<display::PictureElement*>(children.back().get());
    ASSERT_NE(liveStill, nullptr);
    EXPECT_EQ(liveStill->picture().width(), 481); // the video spans -10.5 .. 470.5
    EXPECT_EQ(liveStill->picture().height(), 641);
    EXPECT_EQ(liveStill->picture().pixel(0, 0), 0xFF000000u); // the video (black before a frame)
}

TEST(Scan, resultsAreUniformOverTheTwelveFramesOfTheChosenGender)
{
    for (const char* gender : { "maleBtn", "femaleBtn" }) {
        AppHarness app;
        std::map<int, int> seen;
        app.press(gender);
        for (int scan = 0; scan < 600; ++scan) {
            app.press("makeBtn");
            app.press("scanBtn");
            app.advance(3000);
            ++seen[app.frame("scanBtn")];
            app.press("newBtn");
            app.press("feedback.feedbackMenu.no");
        }
        const int low = std::string(gender) == "maleBtn" ? 16 : 4;
        ASSERT_EQ(seen.size(), 12u) << gender;
        EXPECT_EQ(seen.begin()->first, low);
        EXPECT_EQ(seen.rbegin()->first, low + 11);
        for (auto [frame, times] : seen)
            EXPECT_GT(times, 20) << gender << " frame " << frame; // 50 expected; far from a bias
    }
}

TEST(Scan, stillsStackAcrossNewScansAndGoWithTheScreen)
{
    AppHarness app;
    app.press("femaleBtn");
    for (int scan = 1; scan <= 3; ++scan) {
        app.press("makeBtn");
        app.press("scanBtn");
        app.advance(3000);
        EXPECT_EQ(app.element("videoCont")->children().size(), size_t(scan));
        app.press("newBtn");
        app.press("feedback.feedbackMenu.no"); // the rate prompt covers the controls
    }
    app.press("feedback.feedbackMenu.no");
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(3000);
    app.press("sexBtn");
    app.press("maleBtn");
    EXPECT_TRUE(app.element("videoCont")->children().empty());
}

// The picture area drawn from its origin, as a still is, `width` by `height`.
display::Picture drawnArea(const display::Element& area, int width, int height)
{
    display::Picture out(width, height, 0xFFFFFFFF);
    display::drawInto(out, area);
    return out;
}

// A new scan's live video covers the last still while it lasts, then a camera of another shape
// leaves bands of that still uncovered: they show every pixel the still showed, not a blurred copy.
TEST(Scan, aStillUncoveredByACameraOfAnotherShapeShowsItsOwnPixels)
{
    AppHarness app({ .cameras = { { false, platform::CameraPosition::Back, 640, 480 }, { false, platform::CameraPosition::Front, 1280, 720 } } });
    app.press("maleBtn");
    app.cameras->tick(); // the test pattern's bars, which a blurred copy smears into each other
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(8500);
    const display::Element& area = *app.element("videoCont");
    const display::Picture shown = drawnArea(area, int(area.width()), int(area.height()));

    app.press("newBtn");
    app.press("feedback.feedbackMenu.no");
    app.press("makeBtn");
    app.press("cameraBtn");
    app.cameras->tick();
    auto* video = dynamic_cast<const display::VideoElement*>(area.children().back().get());
    ASSERT_NE(video, nullptr);
    ASSERT_EQ(app.main().camera()->position(), platform::CameraPosition::Front);
    const display::Picture after = drawnArea(area, shown.width(), shown.height());

    // Only the pixels the front camera's video leaves wholly uncovered, a pixel's margin aside.
    const display::Rect covered = video->bounds();
    int compared = 0, different = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (x + 1 >= covered.x && x - 1 < covered.x + covered.w && y + 1 >= covered.y && y - 1 < covered.y + covered.h)
                continue;
            ++compared;
            different += after.pixel(x, y) != shown.pixel(x, y);
        }
    }
    EXPECT_GT(compared, 10000) << "the front camera's video left no band uncovered";
    EXPECT_EQ(different, 0) << "of " << compared << " uncovered pixels";
}

TEST(Scan, anInterstitialOfAThirdPressComesAfterTheSequenceStarted)
{
    AppHarness app;
    app.ads.available = { "advertising" };
    startScan(app); // gender, make, scan: the scan press is the third counted press
    auto events = app.takeEvents();
    auto hum = std::find(events.begin(), events.end(), "play ScanSnd 0 9999");
    auto show = std::find(events.begin(), events.end(), "ads.show advertising");
    ASSERT_NE(show, events.end());
    EXPECT_LT(hum, show);
    EXPECT_EQ(app.frame("scanBtn"), 3);
    app.advance(3000);
    EXPECT_TRUE(app.shown("newBtn"));
}

}
