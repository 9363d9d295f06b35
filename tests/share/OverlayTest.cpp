/*
 * Drives the whole app through a harness to check its rating prompt: a button that opens a menu,
 * whose yes hands a store address to the browser and whose no only closes it. Presses go by
 * element name, and the results are read back from the recorded browser calls, the elements shown
 * and the main clip. The last test steps a simulated clock to pin when the overlay holding the
 * prompt is lifted back above a new screen.
 */
#include "AppHarness.h"

#include "BuildConfig.h"
#include "share/feedbackcopy_4.h"

#include <gtest/gtest.h>

namespace {

using fixture::AppHarness;
using share::feedbackcopy_4;

TEST(StoreAddress, isJoinedFromItsPiecesCharacterForCharacter)
{
    EXPECT_EQ(feedbackcopy_4::androidAddress(), std::string("market://details?id=air.") + config::PLAY_APP_ID + "&reviewId=0");
    EXPECT_EQ(feedbackcopy_4::appStoreAddress(),
        std::string("itms-apps://") + config::APP_STORE_HOST + "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" + config::APPLE_APP_ID);
}

TEST(RatePrompt, yesOpensTheStoreThatFitsTheDevice)
{
    struct Case {
        const char* manufacturer;
        bool android;
    };
    // The word counts anywhere in the text but only in this exact case: "Linux Android 14"
    // matches, "android" does not. Whatever fails to match, the empty text included, gets the App
    // Store address.
    const Case cases[] = {
        { "Android", true },
        { "Linux Android 14", true },
        { "Android Linux", true },
        { "android", false },
        { "ANDROID", false },
        { "Apple iPhone", false },
        { "", false },
    };
    for (const Case& c : cases) {
        AppHarness app({ .manufacturer = c.manufacturer });
        app.press("feedback.feedbackButton");
        app.press("feedback.feedbackMenu.yes");
        // Stops the test here when nothing was opened, since the next line reads the first entry.
        ASSERT_EQ(app.browser.opened.size(), 1u) << c.manufacturer;
        EXPECT_EQ(app.browser.opened[0], c.android ? feedbackcopy_4::androidAddress() : feedbackcopy_4::appStoreAddress()) << c.manufacturer;
        EXPECT_FALSE(app.shown("feedback.feedbackMenu"));
    }
}

TEST(RatePrompt, followsItsStateTableAndCountsNoPress)
{
    AppHarness app;
    EXPECT_FALSE(app.shown("feedback.feedbackMenu"));
    EXPECT_TRUE(app.shown("feedback.feedbackButton"));
    app.takeEvents();
    app.press("feedback.feedbackMenu.no"); // hidden: where it would lie, nothing answers
    app.press("feedback.feedbackMenu.yes");
    EXPECT_TRUE(app.browser.opened.empty());
    app.press("feedback.feedbackButton");
    EXPECT_TRUE(app.shown("feedback.feedbackMenu"));
    // A second press on the button does not toggle: the open menu stays open until yes or no.
    app.press("feedback.feedbackButton");
    EXPECT_TRUE(app.shown("feedback.feedbackMenu"));
    app.press("feedback.feedbackMenu.no");
    EXPECT_FALSE(app.shown("feedback.feedbackMenu"));
    EXPECT_TRUE(app.browser.opened.empty());
    EXPECT_EQ(app.count("play ClickSnd 0 1"), 0);
    EXPECT_EQ(app.main().clickCount(), 0);
}

TEST(RatePrompt, staysOpenOrClosedAcrossScreens)
{
    AppHarness app;
    app.press("feedback.feedbackButton");
    app.press("maleBtn");
    EXPECT_TRUE(app.shown("feedback.feedbackMenu"));
    app.press("feedback.feedbackMenu.no");
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(3000);
    app.press("feedback.feedbackButton");
    app.press("sexBtn");
    EXPECT_EQ(app.main().currentFrame(), 1);
    EXPECT_TRUE(app.shown("feedback.feedbackMenu"));
}

TEST(Overlay, liesUnderANewScreenForAtMostOneRaise)
{
    AppHarness app;
    display::Element* overlay = app.element("feedback");
    app.advance(300);
    EXPECT_EQ(app.main().topChild(), overlay);
    app.advance(100);
    app.press("maleBtn");
    EXPECT_NE(app.main().topChild(), overlay);
    // The raises fall on multiples of 300 ms. The screen changed at 400, so the overlay is still
    // covered at 599 and on top again at 600.
    app.advance(199);
    EXPECT_NE(app.main().topChild(), overlay);
    app.advance(1);
    EXPECT_EQ(app.main().topChild(), overlay);
    // One chain for the life of the app.
    for (int i = 0; i < 50; ++i) {
        app.advance(300);
        // Each raise may leave just one timer waiting; a second chain would show here as two.
        EXPECT_EQ(app.clock.pending(), 1u);
    }
    // A picture placed in the picture area adds nothing to the main clip above the overlay.
    app.pictures.setSize("p.jpg", 500, 500);
    app.press("insertBtn");
    app.cameraRoll.simulateSelect("p.jpg", false);
    EXPECT_EQ(app.main().topChild(), overlay);
}

}
