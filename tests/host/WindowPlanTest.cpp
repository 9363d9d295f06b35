#include "host/Foreground.h"
#include "program/WindowPlan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(WindowPlan, maximizedOnAPhoneEitherWayUpAndAFittingSizeElsewhere)
{
    struct Case {
        int availableWidth, availableHeight;
        program::WindowPlan plan;
    };
    const Case cases[] = {
        // Phones held upright: the whole available area, between the shell's bars.
        { 360, 720, { true, false, 360, 720, 180, 320 } },
        { 600, 1000, { true, false, 600, 1000, 180, 320 } },
        { 412, 915, { true, false, 412, 915, 180, 320 } },
        // Phones turned on their side, and small screens that are as short (1280x1024 at a scale
        // of 2, less a panel): the whole area too, the stage fitted into it.
        { 720, 360, { true, false, 720, 360, 180, 320 } },
        { 640, 328, { true, false, 640, 328, 180, 320 } },
        { 640, 488, { true, false, 640, 488, 180, 320 } },
        { 1024, 600, { true, false, 1024, 600, 180, 320 } },
        // Larger screens: the preferred size where it fits...
        { 601, 1000, { false, false, 450, 800, 180, 320 } },
        { 1920, 1040, { false, false, 450, 800, 180, 320 } },
        { 800, 800, { false, false, 450, 800, 180, 320 } },
        // ...or the largest size of the stage's shape that does.
        { 1280, 700, { false, false, 394, 700, 180, 320 } },
        { 1600, 601, { false, false, 338, 601, 180, 320 } },
        // Screens smaller than the minimum: the minimum shrinks to fit.
        { 300, 200, { true, false, 300, 200, 112, 200 } },
        { 170, 300, { true, false, 170, 300, 169, 300 } },
    };
    for (const Case& c : cases) {
        const program::WindowPlan plan = program::planWindow(c.availableWidth, c.availableHeight, 450, 800);
        EXPECT_EQ(plan, c.plan) << c.availableWidth << "x" << c.availableHeight << " gave " << plan.phone << " "
                                << plan.width << "x" << plan.height << " min " << plan.minimumWidth << "x" << plan.minimumHeight;
    }
}

// Full screen is the person's choice alone, on a phone or elsewhere; the size is the plan's as ever.
TEST(WindowPlan, fullScreenOnlyWhereAsked)
{
    for (auto [w, h] : { std::pair { 360, 720 }, std::pair { 720, 360 }, std::pair { 1920, 1040 } }) {
        EXPECT_FALSE(program::planWindow(w, h, 450, 800).fullScreen) << w << "x" << h;
        program::WindowPlan asked = program::planWindow(w, h, 450, 800, true);
        EXPECT_TRUE(asked.fullScreen) << w << "x" << h;
        asked.fullScreen = false;
        EXPECT_EQ(asked, program::planWindow(w, h, 450, 800)) << w << "x" << h;
    }
}

// A phone's smallest screens either way up, with a panel of up to 40 pixels: the minimum is the
// full one, so the shell can fit the window to the screen when it turns.
TEST(WindowPlan, theMinimumFitsAPhonesSmallestScreensEitherWayUp)
{
    for (auto [w, h] : { std::pair { 360, 640 }, std::pair { 640, 360 } }) {
        for (int panel : { 0, 32, 40 }) {
            const program::WindowPlan plan = program::planWindow(w, h - panel, 450, 800);
            EXPECT_TRUE(plan.phone) << w << "x" << h - panel;
            EXPECT_EQ(plan.minimumWidth, program::MINIMUM_WIDTH);
            EXPECT_EQ(plan.minimumHeight, program::MINIMUM_HEIGHT);
            EXPECT_LE(plan.minimumWidth, w);
            EXPECT_LE(plan.minimumHeight, h - panel);
        }
    }
}

TEST(WindowPlan, neverLargerThanTheScreenNorSmallerThanItsMinimum)
{
    for (int w = 100; w <= 2600; w += 73) {
        for (int h = 100; h <= 2600; h += 89) {
            const program::WindowPlan plan = program::planWindow(w, h, 450, 800);
            ASSERT_LE(plan.width, w) << w << "x" << h;
            ASSERT_LE(plan.height, h) << w << "x" << h;
            ASSERT_GE(plan.width, plan.minimumWidth) << w << "x" << h;
            ASSERT_GE(plan.height, plan.minimumHeight) << w << "x" << h;
            if (!plan.phone && (plan.width != 450 || plan.height != 800)) {
                // Shrunk: the stage's shape, to the pixel, touching the screen on one side.
                ASSERT_LE(std::abs(plan.width * program::STAGE_HEIGHT - plan.height * program::STAGE_WIDTH), program::STAGE_HEIGHT) << w << "x" << h;
                ASSERT_TRUE(plan.width == w || plan.height == h) << w << "x" << h;
            }
        }
    }
}

TEST(Foreground, isAnActiveApplicationWhoseWindowCanBeSeen)
{
    std::vector<bool> changes;
    host::Foreground foreground([&](bool in) { changes.push_back(in); });
    EXPECT_TRUE(foreground.inForeground());
    foreground.setApplicationActive(true);
    foreground.setWindowShown(true);
    EXPECT_TRUE(changes.empty()) << "no change, no notice";

    foreground.setWindowShown(false); // hidden by the shell while still active
    foreground.setApplicationActive(false);
    foreground.setApplicationActive(true);
    EXPECT_EQ(changes, (std::vector<bool> { false })) << "one notice for leaving, however many reasons";
    foreground.setWindowShown(true);
    EXPECT_EQ(changes, (std::vector<bool> { false, true }));

    foreground.setApplicationActive(false);
    foreground.setWindowShown(false);
    foreground.setWindowShown(true);
    EXPECT_FALSE(foreground.inForeground()) << "shown again but another app is active";
    foreground.setApplicationActive(true);
    EXPECT_EQ(changes, (std::vector<bool> { false, true, false, true }));
}

}
