#include "host/Foreground.h"
#include "host/WindowPlan.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(WindowPlan, fullScreenOnAPhoneAndAFittingSizeElsewhere)
{
    struct Case {
        int availableWidth, availableHeight;
        host::WindowPlan plan;
    };
    const Case cases[] = {
        // Phones held upright: the whole available area.
        { 360, 720, { true, 360, 720, 270, 480 } },
        { 600, 1000, { true, 600, 1000, 270, 480 } },
        { 412, 915, { true, 412, 915, 270, 480 } },
        // Too wide for a phone, or held sideways: the preferred size where it fits...
        { 601, 1000, { false, 450, 800, 270, 480 } },
        { 1920, 1040, { false, 450, 800, 270, 480 } },
        { 800, 800, { false, 450, 800, 270, 480 } },
        // ...or the largest size of the stage's shape that does (1280x1024 at a scale of 2, less a panel).
        { 640, 488, { false, 274, 488, 270, 480 } },
        { 800, 600, { false, 338, 600, 270, 480 } },
        { 720, 360, { false, 202, 360, 202, 360 } },
        // Screens smaller than the minimum: the minimum shrinks to fit.
        { 300, 200, { false, 112, 200, 112, 200 } },
        { 200, 300, { true, 200, 300, 169, 300 } },
    };
    for (const Case& c : cases) {
        const host::WindowPlan plan = host::planWindow(c.availableWidth, c.availableHeight, 450, 800);
        EXPECT_EQ(plan, c.plan) << c.availableWidth << "x" << c.availableHeight << " gave " << plan.fullScreen << " "
                                << plan.width << "x" << plan.height << " min " << plan.minimumWidth << "x" << plan.minimumHeight;
    }
}

TEST(WindowPlan, neverLargerThanTheScreenNorSmallerThanItsMinimum)
{
    for (int w = 100; w <= 2600; w += 73) {
        for (int h = 100; h <= 2600; h += 89) {
            const host::WindowPlan plan = host::planWindow(w, h, 450, 800);
            ASSERT_LE(plan.width, w) << w << "x" << h;
            ASSERT_LE(plan.height, h) << w << "x" << h;
            ASSERT_GE(plan.width, plan.minimumWidth) << w << "x" << h;
            ASSERT_GE(plan.height, plan.minimumHeight) << w << "x" << h;
            if (!plan.fullScreen && (plan.width != 450 || plan.height != 800)) {
                // Shrunk: the stage's shape, to the pixel, touching the screen on one side.
                ASSERT_LE(std::abs(plan.width * host::STAGE_HEIGHT - plan.height * host::STAGE_WIDTH), host::STAGE_HEIGHT) << w << "x" << h;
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
