/*
 * Checks the arithmetic that places content in an area: video is turned a quarter and centred at
 * its own size, while a picture keeps its orientation and is scaled to fit.
 */
#include "app/Placement.h"

#include <gtest/gtest.h>

namespace {

using platform::CameraPosition;

TEST(VideoPlacement, turnsAQuarterAndCentresOnTheArea)
{
    struct Case {
        CameraPosition position;
        double areaW, areaH;
        int cw, ch;
        app::VideoPlacement expected;
    };
    // The offsets allow for the turn, which swaps width and height: for Back, x = (460 + 480) / 2
    // = 470 and y = (460 - 640) / 2 = -90; for Front, x = (460 - 480) / 2 = -10 and y = (460 +
    // 640) / 2 = 550.
    const Case cases[] = {
        { CameraPosition::Back, 460, 460, 640, 480, { 90, 470, -90 } },
        { CameraPosition::Front, 460, 460, 640, 480, { -90, -10, 550 } },
        { CameraPosition::Other, 460, 460, 640, 480, { 90, 470, -90 } },
        { CameraPosition::Back, 460, 460, 580, 434, { 90, 447, -60 } },
        { CameraPosition::Front, 480, 640, 640, 480, { -90, 0, 640 } },
    };
    for (const Case& c : cases) {
        auto p = app::placeVideo(c.position, c.areaW, c.areaH, c.cw, c.ch);
        EXPECT_EQ(p.rotation, c.expected.rotation);
        EXPECT_DOUBLE_EQ(p.x, c.expected.x);
        EXPECT_DOUBLE_EQ(p.y, c.expected.y);
    }
}

TEST(PictureFit, scalesTheLongerSideTo460AndCentres)
{
    struct Case {
        double w, h, factor, x, y, placedW, placedH;
    };
    // The factor is 460 over the longer side, so 800x600 gives 0.575, a height of 345 and y = (460
    // - 345) / 2 = 57.5. Small pictures are enlarged, as 230x115 is by 2.
    const Case cases[] = {
        { 800, 600, 0.575, 0, 57.5, 460, 345 },
        { 600, 800, 0.575, 57.5, 0, 345, 460 },
        { 500, 500, 0.92, 0, 0, 460, 460 },
        { 230, 115, 2, 0, 115, 460, 230 },
        { 4000, 3000, 0.115, 0, 57.5, 460, 345 },
    };
    for (const Case& c : cases) {
        auto fit = app::fitPicture(c.w, c.h, 460);
        ASSERT_TRUE(fit);
        EXPECT_DOUBLE_EQ(fit->factor, c.factor) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(fit->x, c.x) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(fit->y, c.y) << c.w << "x" << c.h;
        EXPECT_NEAR(c.w * fit->factor, c.placedW, 1e-9);
        EXPECT_NEAR(c.h * fit->factor, c.placedH, 1e-9);
        // Turning the picture a quarter swaps the offsets: the fit is symmetric.
        auto turned = app::fitPicture(c.h, c.w, 460);
        EXPECT_DOUBLE_EQ(turned->x, fit->y);
        EXPECT_DOUBLE_EQ(turned->y, fit->x);
    }
}

TEST(PictureFit, aPictureWithNoExtentCannotBeFitted)
{
    EXPECT_FALSE(app::fitPicture(0, 0, 460));
    // One zero side is enough for an empty result, even though the other side could give a factor.
    EXPECT_FALSE(app::fitPicture(0, 100, 460));
    EXPECT_FALSE(app::fitPicture(100, 0, 460));
}

}
