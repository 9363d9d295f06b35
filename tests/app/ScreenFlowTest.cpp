/*
 * Presses named elements on an app built by the harness, moves its time on, and checks what the
 * photo screen then shows, which frames its elements are on and what was logged. Two tests compare
 * the controls with the expected states through expectState; the others look directly at handler
 * counts, clicks, results or the picture area. Each test builds its own AppHarness, so no state
 * passes between them. Calling takeEvents empties the event list, so the next call returns just
 * what happened in between.
 */
#include "AppHarness.h"

#include <gtest/gtest.h>

namespace {

using fixture::AppHarness;

// The constants below fill this by position, so reordering fields changes their meaning without a
// compile error. `scanFrame` 0 leaves the frame unchecked, and `armed` stands for exactly one
// press handler on scanBtn.
struct ControlState {
    bool make, insert, camera, scan;
    int scanFrame;
    bool armed, share, newScan, back;
};

void expectState(AppHarness& app, const ControlState& s, const char* where)
{
    SCOPED_TRACE(where);
    EXPECT_EQ(app.main().currentFrame(), 2);
    EXPECT_EQ(app.shown("makeBtn"), s.make);
    EXPECT_EQ(app.shown("insertBtn"), s.insert);
    EXPECT_EQ(app.shown("cameraBtn"), s.camera);
    EXPECT_EQ(app.shown("scanBtn"), s.scan);
    // RESULT passes 0 because the frame differs with the result; its range is checked in the test
    // instead.
    if (s.scanFrame > 0) {
        EXPECT_EQ(app.frame("scanBtn"), s.scanFrame);
    }
    EXPECT_EQ(app.element("scanBtn")->pressHandlerCount(), s.armed ? 1 : 0);
    EXPECT_EQ(app.shown("shareBtn"), s.share);
    EXPECT_EQ(app.shown("newBtn"), s.newScan);
    EXPECT_EQ(app.shown("sexBtn"), s.back);
    EXPECT_TRUE(app.shown("videoCont"));
    EXPECT_TRUE(app.shown("net"));
}

constexpr ControlState ENTERED { true, true, false, false, 1, true, false, false, false };
constexpr ControlState LIVE_CAMERA { false, false, true, true, 1, true, false, false, false };
// While scanning, scanBtn is shown without a handler, so a second press cannot start another scan.
constexpr ControlState SCANNING { false, false, false, true, 3, false, false, false, false };
constexpr ControlState RESULT { false, false, false, true, 0, false, true, true, true };

TEST(PhotoScreen, followsTheStateTableThroughAWholeScan)
{
    AppHarness app({ .cameras = { { false, platform::CameraPosition::Back, 640, 480 } } });
    app.press("maleBtn");
    expectState(app, ENTERED, "entered");
    EXPECT_EQ(app.frame("net"), 1);
    app.press("makeBtn");
    expectState(app, LIVE_CAMERA, "live camera chosen");
    app.press("scanBtn");
    expectState(app, SCANNING, "scanning");
    // The scan must be over within these 2000 ms, as RESULT is expected straight after.
    app.advance(2000);
    expectState(app, RESULT, "result");
    EXPECT_GE(app.frame("scanBtn"), 16);
    app.press("newBtn");
    expectState(app, ENTERED, "new scan");
    EXPECT_EQ(app.frame("net"), 1);
}

TEST(PhotoScreen, registeringAgainOnEveryEntryNeverDoublesAHandler)
{
    AppHarness app;
    app.press("femaleBtn");
    for (int scan = 0; scan < 3; ++scan) {
        app.press("makeBtn");
        app.press("scanBtn");
        app.advance(5000);
        app.press("newBtn");
        app.press("feedback.feedbackMenu.no"); // the rate prompt covers the controls
    }
    // Each round passes through the entry state again; a handler added each time without removing
    // the old one would leave more than one here.
    for (auto name : { "makeBtn", "insertBtn", "scanBtn", "sexBtn", "newBtn", "cameraBtn" })
        EXPECT_EQ(app.element(name)->pressHandlerCount(), 1) << name;
    app.takeEvents();
    app.press("makeBtn");
    auto events = app.takeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "play ClickSnd 0 1"), 1);
}

TEST(PhotoScreen, countedPressesClickAndOthersDoNot)
{
    AppHarness app({ .cameras = { { false, platform::CameraPosition::Back, 640, 480 }, { false, platform::CameraPosition::Front, 640, 480 } } });
    struct Step {
        const char* press;
        bool counted;
    };
    // The order matters: makeBtn brings up cameraBtn, and the menu has to be closed again before
    // scanBtn is pressed.
    const Step steps[] = {
        { "topBanner", false }, { "maleBtn", true }, { "makeBtn", true }, { "cameraBtn", false },
        { "feedback.feedbackButton", false }, { "feedback.feedbackMenu.no", false }, { "scanBtn", true },
    };
    int expectedClicks = 0;
    for (const Step& step : steps) {
        app.takeEvents();
        int before = app.main().clickCount();
        app.press(step.press);
        auto events = app.takeEvents();
        int clicks = int(std::count(events.begin(), events.end(), "play ClickSnd 0 1"));
        EXPECT_EQ(clicks, step.counted ? 1 : 0) << step.press;
        expectedClicks += step.counted;
        // The count wraps at 3: a counted press at 2 gives (2 + 1) % 3 = 0, an uncounted one
        // leaves 2.
        EXPECT_EQ(app.main().clickCount(), (before + (step.counted ? 1 : 0)) % 3) << step.press;
    }
    // `count` still sees events that takeEvents has removed, so this totals the whole run:
    // maleBtn, makeBtn and scanBtn give 3.
    EXPECT_EQ(app.count("play ClickSnd 0 1"), expectedClicks);
}

TEST(PhotoScreen, theGenderChosenLastDecidesTheResult)
{
    AppHarness app;
    app.press("maleBtn");
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(5000);
    EXPECT_GE(app.frame("scanBtn"), 16);
    app.press("newBtn"); // a new scan keeps the gender
    app.press("feedback.feedbackMenu.no"); // the rate prompt covers the controls
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(5000);
    EXPECT_GE(app.frame("scanBtn"), 16);
    app.press("sexBtn");
    EXPECT_EQ(app.main().currentFrame(), 1);
    EXPECT_EQ(app.element("maleBtn")->pressHandlerCount(), 1);
    app.press("femaleBtn");
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(5000);
    // Female results lie on frames 4 to 15 and male ones from 16 up, so the frame alone tells
    // which gender was used.
    EXPECT_GE(app.frame("scanBtn"), 4);
    EXPECT_LE(app.frame("scanBtn"), 15);
}

TEST(PhotoScreen, aNewScanOpensTheRatePromptAfterItsClickAndCadenceStep)
{
    AppHarness app;
    app.press("maleBtn");
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(5000);
    app.takeEvents();
    EXPECT_FALSE(app.shown("feedback.feedbackMenu"));
    app.press("newBtn");
    EXPECT_TRUE(app.shown("feedback.feedbackMenu"));
    auto events = app.takeEvents();
    ASSERT_FALSE(events.empty());
    // newBtn is the 4th counted press: the click, then the fetch that opens a new cycle.
    auto click = std::find(events.begin(), events.end(), "play ClickSnd 0 1");
    ASSERT_NE(click, events.end());
    // Searching from the click onwards proves the order as well as the presence of the fetch.
    EXPECT_NE(std::find(click, events.end(), "ads.fetch advertising"), events.end());

    app.press("feedback.feedbackMenu.yes");
    EXPECT_FALSE(app.shown("feedback.feedbackMenu"));
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(5000);
    app.press("newBtn"); // opens again, whatever the last answer was
    EXPECT_TRUE(app.shown("feedback.feedbackMenu"));
}

TEST(PhotoScreen, inTheResultTheScanControlTakesNoPress)
{
    AppHarness app;
    app.press("femaleBtn");
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(5000);
    int frame = app.frame("scanBtn");
    app.takeEvents();
    app.press("scanBtn");
    EXPECT_EQ(app.frame("scanBtn"), frame);
    EXPECT_TRUE(app.takeEvents().empty());
}

TEST(PhotoScreen, aMakePressWithoutACameraStillRevealsTheControls)
{
    AppHarness app;
    app.press("maleBtn");
    // The camera is looked for on entry, before makeBtn is pressed.
    EXPECT_EQ(app.log.lines.back(), "No camera is installed.");
    app.press("makeBtn");
    expectState(app, LIVE_CAMERA, "no camera");
    app.takeEvents();
    app.press("cameraBtn");
    EXPECT_TRUE(app.takeEvents().empty());
}

TEST(PhotoScreen, goingBackAndChoosingAgainGivesAFreshPictureArea)
{
    AppHarness app({ .cameras = { { false, platform::CameraPosition::Back, 640, 480 } } });
    app.press("maleBtn");
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(5000);
    EXPECT_EQ(app.element("videoCont")->children().size(), 2u); // the live video and the still
    app.press("sexBtn");
    app.press("femaleBtn");
    // Must stop on failure, since the next line reads child 0.
    ASSERT_EQ(app.element("videoCont")->children().size(), 1u); // only the new live video
    EXPECT_NE(dynamic_cast<display::VideoElement*>(app.element("videoCont")->children()[0].get()), nullptr);
    EXPECT_EQ(app.frame("scanBtn"), 1);
    EXPECT_EQ(app.frame("net"), 1);
}

}
