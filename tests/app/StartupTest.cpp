/*
 * Checks the app's start-up sequence and how its sound behaves when it is deactivated and
 * activated. The harness logs calls as text events in the order they happen; the start-up test
 * compares positions in that list and counts repeats, while two of the muting tests empty it and
 * look at what follows. Start-up is already complete when the AppHarness constructor returns, so
 * the tests check or act at once.
 */
#include "AppHarness.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using fixture::AppHarness;

// A missing event gives -1. In the chain of EXPECT_LT checks a later step that is missing
// therefore fails, as no position is below -1; a missing first step would pass there, and its
// count check catches that.
int indexOf(const std::vector<std::string>& events, const std::string& event)
{
    auto it = std::find(events.begin(), events.end(), event);
    return it == events.end() ? -1 : int(it - events.begin());
}

// Start-up must run exactly once whichever way the main clip reaches the display.
class StartupOrder : public testing::TestWithParam<bool> { };

TEST_P(StartupOrder, runsOnceInItsFixedOrder)
{
    AppHarness app({ .addToStageFirst = GetParam() });
    const auto& e = app.events;
    EXPECT_EQ(app.count("subscribe deactivate"), 1);
    EXPECT_EQ(app.count("subscribe activate"), 1);
    EXPECT_EQ(app.count("play BackSnd 0 9999"), 1);
    EXPECT_EQ(app.sounds.soundsMade(), 4);

    // The picker is made first, once, before any start-up step, and the app keeps it.
    EXPECT_EQ(indexOf(e, "make cameraRoll"), 0);
    EXPECT_EQ(app.count("make cameraRoll"), 1);
    EXPECT_EQ(app.rollForApp, nullptr);

    int deactivate = indexOf(e, "subscribe deactivate");
    int activate = indexOf(e, "subscribe activate");
    int start = indexOf(e, "ads.start 3f9a1c7e52b84d06a9e1f0c2b7d5e843 0");
    int crosspromo = indexOf(e, "ads.fetch crosspromo");
    int advertising = indexOf(e, "ads.fetch advertising");
    int lastSound = indexOf(e, "sound BackSnd");
    int music = indexOf(e, "play BackSnd 0 9999");
    EXPECT_LT(deactivate, activate);
    EXPECT_LT(activate, start);
    EXPECT_LT(start, crosspromo);
    EXPECT_LT(crosspromo, advertising);
    EXPECT_LT(advertising, indexOf(e, "sound ClickSnd"));
    EXPECT_LT(indexOf(e, "sound ClickSnd"), indexOf(e, "sound ScanSnd"));
    EXPECT_LT(indexOf(e, "sound ScanSnd"), indexOf(e, "sound ColorSnd"));
    EXPECT_LT(indexOf(e, "sound ColorSnd"), lastSound);
    EXPECT_LT(lastSound, music);

    // The gender screen is shown with its handlers in place.
    EXPECT_EQ(app.main().currentFrame(), 1);
    EXPECT_EQ(app.element("maleBtn")->pressHandlerCount(), 1);
    EXPECT_EQ(app.element("femaleBtn")->pressHandlerCount(), 1);
    EXPECT_EQ(app.element("topBanner")->pressHandlerCount(), 1);

    // Joining the display again later does not start the app again.
    auto main = app.stage().removeChild(&app.main());
    app.stage().addChild(std::move(main));
    EXPECT_EQ(app.count("play BackSnd 0 9999"), 1);
    EXPECT_EQ(app.count("subscribe deactivate"), 1);
}

// Bool() gives false and true, so the test runs once for each way.
INSTANTIATE_TEST_SUITE_P(OnDisplayAtConstructionOrLater, StartupOrder, testing::Bool());

TEST(Muting, deactivationMutesAndActivationRestoresOnlyFromMuted)
{
    AppHarness app;
    app.takeEvents();
    app.lifecycle.notifyActivate(); // at volume 1: nothing changes
    EXPECT_TRUE(app.takeEvents().empty());

    app.lifecycle.notifyDeactivate();
    app.lifecycle.notifyDeactivate();
    EXPECT_EQ(app.sounds.volume(), 0);
    app.lifecycle.notifyActivate();
    EXPECT_EQ(app.sounds.volume(), 1);
    // Each deactivation sets the volume to 0, even when it already is; the activation at volume 1
    // logged nothing.
    EXPECT_EQ(app.takeEvents(), (std::vector<std::string> { "volume 0", "volume 0", "volume 1" }));
}

TEST(Muting, playbackGoesOnUnheardAndNothingRestarts)
{
    AppHarness app;
    app.press("maleBtn");
    app.press("makeBtn");
    app.press("scanBtn");
    app.takeEvents();
    app.lifecycle.notifyDeactivate();
    app.advance(500);
    app.lifecycle.notifyActivate();
    // The music and the hum were never stopped or started again; the scan went on while muted.
    auto events = app.takeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "play BackSnd 0 9999"), 0);
    // A step sound is still played at volume 0, which shows that the scan's timers ran on.
    EXPECT_EQ(std::count(events.begin(), events.end(), "play ColorSnd 0 1"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "stop ScanSnd"), 0);
    EXPECT_EQ(app.sounds.live(), (std::vector<std::string> { "BackSnd", "ScanSnd" }));
}

TEST(Muting, aScanWithoutAHumChannelStillReachesItsResult)
{
    AppHarness app;
    // Set after construction, so the start-up music has already been played and the failures begin
    // with the presses below.
    app.sounds.failPlays = true;
    app.press("femaleBtn");
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(10000);
    // With no channel for the hum there is nothing to stop, so the scan ends without a stop event.
    EXPECT_EQ(app.count("stop ScanSnd"), 0);
    EXPECT_TRUE(app.shown("newBtn"));
}

}
