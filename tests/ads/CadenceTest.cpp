/*
 * Checks how counted button presses drive the ad calls, with a three-step cycle deciding whether a
 * press fetches or shows. The step function is tried alone first, then through the app harness,
 * where the events logged by each press are compared with the expected calls. The last test runs
 * the simulated ad service against a virtual clock. In the harness tests the order of presses
 * matters, since a press's place in the count selects its action.
 */
#include "AppHarness.h"

#include "ads/Cadence.h"
#include "platform/sim/SimAdService.h"

#include <gtest/gtest.h>

namespace {

using fixture::AppHarness;

TEST(CadenceStep, cyclesThroughItsThreeActions)
{
    struct Case {
        int32_t before;
        ads::CadenceAction action;
        int32_t after;
    };
    const Case cases[] = {
        { 0, ads::CadenceAction::FetchAdvertising, 1 },
        { 1, ads::CadenceAction::ShowCrosspromo, 2 },
        { 2, ads::CadenceAction::ShowAdvertisingThenFetchCrosspromo, 0 },
    };
    for (const Case& c : cases) {
        // cadenceStep changes the counter it is given, so each case passes a copy and checks both
        // the returned action and the new value; 2 wraps to 0.
        int32_t clicks = c.before;
        EXPECT_EQ(ads::cadenceStep(clicks), c.action) << c.before;
        EXPECT_EQ(clicks, c.after) << c.before;
    }
}

// Nine counted presses (three cycles) under each availability; what each press asks of the ad
// service, in order, after its click.
TEST(Cadence, asksAndShowsByThePressesPlaceInItsCycle)
{
    struct Case {
        std::set<std::string> available;
        std::vector<std::string> first, second, third;
    };
    // A show step asks for availability before it shows. The third press falls back to crosspromo
    // when no advertising is available, and fetches crosspromo whatever was shown, even nothing.
    const Case cases[] = {
        { {}, { "ads.fetch advertising" }, { "log crosspromo", "ads.available crosspromo no" },
            { "log advertising", "ads.available advertising no", "ads.available crosspromo no", "ads.fetch crosspromo" } },
        { { "advertising" }, { "ads.fetch advertising" }, { "log crosspromo", "ads.available crosspromo no" },
            { "log advertising", "ads.available advertising yes", "ads.show advertising", "ads.fetch crosspromo" } },
        { { "crosspromo" }, { "ads.fetch advertising" }, { "log crosspromo", "ads.available crosspromo yes", "ads.show crosspromo" },
            { "log advertising", "ads.available advertising no", "ads.available crosspromo yes", "ads.show crosspromo", "ads.fetch crosspromo" } },
        { { "advertising", "crosspromo" }, { "ads.fetch advertising" }, { "log crosspromo", "ads.available crosspromo yes", "ads.show crosspromo" },
            { "log advertising", "ads.available advertising yes", "ads.show advertising", "ads.fetch crosspromo" } },
    };
    for (const Case& c : cases) {
        AppHarness app;
        app.ads.available = c.available;
        // Counted presses that change nothing on the screen: pick presses on the photo screen.
        app.press("maleBtn"); // press 1
        // Dropping press 1's events leaves the first place in the cycle to be checked at presses 4
        // and 7.
        app.takeEvents();
        for (int press = 2; press <= 9; ++press) {
            app.press("insertBtn");
            auto events = app.takeEvents();
            ASSERT_FALSE(events.empty());
            // The click comes first, before any ad operation; then the picker's opening is done.
            auto click = std::find(events.begin(), events.end(), "play ClickSnd 0 1");
            ASSERT_NE(click, events.end());
            std::vector<std::string> ads(click + 1, events.end());
            const auto& expected = press % 3 == 1 ? c.first : press % 3 == 2 ? c.second : c.third;
            EXPECT_EQ(ads, expected) << "press " << press;
        }
        // Nine presses are three whole cycles, so the counter is back at 0.
        EXPECT_EQ(app.main().clickCount(), 0);
    }
}

TEST(Cadence, aNewScanThatShowsDoesSoBeforeTheRatePromptOpens)
{
    AppHarness app;
    app.ads.available = { "crosspromo" };
    app.press("maleBtn"); // 1
    app.press("makeBtn"); // 2
    app.press("scanBtn"); // 3
    app.advance(3000);
    app.press("sexBtn"); // 4
    app.press("femaleBtn"); // 5: the crosspromo show
    app.press("makeBtn"); // 6
    app.press("scanBtn"); // 7
    app.advance(3000);
    // Press 5 already logged a crosspromo show, so the log is emptied here; otherwise the search
    // below could find that one instead of press 8's.
    app.takeEvents();
    app.press("newBtn"); // 8: a second press, with its show
    auto events = app.takeEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "ads.show crosspromo"), events.end());
    EXPECT_TRUE(app.shown("feedback.feedbackMenu"));
}

TEST(SimulatedAds, aFetchBecomesAvailableAfterItsDelayAndAShowUsesItUp)
{
    sim::VirtualClock clock;
    sim::SimAdService service(clock, 1000);
    std::vector<std::string> shown;
    service.setPresenter([&](const std::string& tag) { shown.push_back(tag); });
    service.fetch("advertising"); // before start: ignored
    clock.advance(2000);
    // Waiting twice the delay shows that the early fetch was dropped, not held back until the
    // start.
    EXPECT_FALSE(service.isAvailable("advertising"));
    service.start("id", 0);
    service.fetch("advertising");
    // 999 ms is one short of the delay; the next 1 ms makes the ad available, so the limit itself
    // counts.
    clock.advance(999);
    EXPECT_FALSE(service.isAvailable("advertising"));
    clock.advance(1);
    EXPECT_TRUE(service.isAvailable("advertising"));
    EXPECT_FALSE(service.isAvailable("crosspromo"));
    service.show("crosspromo"); // nothing loaded: nothing shown
    service.show("advertising");
    EXPECT_EQ(shown, (std::vector<std::string> { "advertising" }));
    EXPECT_FALSE(service.isAvailable("advertising"));
}

}
