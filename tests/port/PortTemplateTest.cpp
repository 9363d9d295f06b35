// The port template runs the app: both screens, their presses and the rate prompt, on nothing but
// the null backends a port starts from.

#include "PortApp.h"
#include "PortWindow.h"

#include "platform/display/tree/Clip.h"
#include "platform/display/tree/ElementPath.h"
#include "platform/display/tree/Stage.h"
#include "platform/sim/VirtualClock.h"
#include "scene/Catalogue.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

class PortTemplate : public testing::Test {
protected:
    void SetUp() override { startOn(nullptr); }
    void startOn(std::unique_ptr<platform::Timers> timers)
    {
        auto started = port::PortApp::start(std::move(timers));
        ASSERT_TRUE(started) << started.error();
        app = std::move(*started);
    }

    display::Element* element(const std::string& path) { return display::elementAtPath(app->main(), path); }
    bool shown(const std::string& path)
    {
        display::Element* e = element(path);
        return e && e->visible();
    }
    // Where a finger would press: the centre of what the element shows, through the stage's hit test.
    void press(const std::string& path)
    {
        display::Element* e = element(path);
        ASSERT_TRUE(e && e->visible()) << path;
        const display::Rect r = e->transformTo(nullptr).mapRect(e->contentBounds());
        app->stage().press({ r.x + r.w / 2, r.y + r.h / 2 });
    }

    std::unique_ptr<port::PortApp> app;
};

TEST_F(PortTemplate, toursBothScreensOnNothingButTheNulls)
{
    EXPECT_EQ(app->main().currentFrame(), scene::GENDER_SCREEN);
    for (std::string_view name : scene::GENDER_ELEMENTS)
        EXPECT_TRUE(element(std::string(name))) << name;

    press("maleBtn");
    ASSERT_EQ(app->main().currentFrame(), scene::PHOTO_SCREEN);
    EXPECT_TRUE(app->main().sexM());
    for (std::string_view name : scene::PHOTO_ELEMENTS)
        EXPECT_TRUE(element(std::string(name))) << name;

    // The picker of the null backends never opens; the camera's mode needs a camera there is not.
    press("insertBtn");
    EXPECT_TRUE(shown("insertBtn"));
    press("makeBtn");
    EXPECT_TRUE(shown("scanBtn"));
    press("cameraBtn");
    // No timer fires: the scan starts and waits at its first step.
    press("scanBtn");
    EXPECT_EQ(app->main().currentFrame(), scene::PHOTO_SCREEN);
}

TEST_F(PortTemplate, theRatePromptOpensAndClosesEitherWay)
{
    // On the first screen only: the prompt is raised over a new screen by a timer, and none fires.
    for (const char* answer : { "no", "yes" }) {
        press("feedback.feedbackButton");
        EXPECT_TRUE(shown("feedback.feedbackMenu")) << answer;
        press(std::string("feedback.feedbackMenu.") + answer);
        EXPECT_FALSE(shown("feedback.feedbackMenu")) << answer;
    }
    EXPECT_EQ(app->main().currentFrame(), scene::GENDER_SCREEN);
}

// A port's timers are all a scan needs to reach its result: the tour on the template's nulls fails
// unless the scan shows one.
TEST_F(PortTemplate, aScanOnThePortsTimersEndsOnAResult)
{
    auto clock = std::make_unique<sim::VirtualClock>();
    sim::VirtualClock& time = *clock;
    app.reset();
    startOn(std::move(clock));
    press("femaleBtn");
    time.advance(400);
    press("makeBtn");
    ASSERT_TRUE(shown("scanBtn"));
    press("scanBtn");
    time.advance(20000);
    EXPECT_EQ(app->main().currentFrame(), scene::PHOTO_SCREEN);
    EXPECT_TRUE(shown("shareBtn")) << "the scan showed no result";
    EXPECT_TRUE(shown("newBtn"));
}

// The window template shows the display and sends a press where the finger is.
TEST_F(PortTemplate, theWindowTakesAPressToTheDisplay)
{
    port::PortWindow window(*app);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    display::Element* male = element("maleBtn");
    ASSERT_TRUE(male);
    const display::Rect r = male->transformTo(nullptr).mapRect(male->contentBounds());
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(int(r.x + r.w / 2), int(r.y + r.h / 2)));
    EXPECT_EQ(app->main().currentFrame(), scene::PHOTO_SCREEN);
}

}
