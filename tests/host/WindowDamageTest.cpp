// What the window asks Qt to draw again for the display's damage, and what the paint is clipped to.

#include "program/WindowDamage.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// A paint of what was asked (or of `painted` where given), after `damage` on a surface of `ratio`
// pixels a unit.
TEST(WindowDamage, aPaintIsClippedToDamageOnWholePixelsWhereTheWindowsUnitsReachPastIt)
{
    struct Case {
        const char* name;
        double ratio;
        std::vector<display::Rect> damage; // an empty rectangle is a change of the whole display
        QRect asked; // of the last damage
        std::optional<QRect> painted;
        std::optional<QRectF> clip;
    };
    const Case cases[] = {
        { "whole units", 1, { { 50, 153, 130, 130 } }, QRect(50, 153, 130, 130), {}, {} },
        { "half units at a scale of 2", 2, { { 50.5, 153, 129.5, 129.5 } }, QRect(50, 153, 130, 130), {},
            QRectF(50.5, 153, 129.5, 129.5) },
        { "thirds at a scale of 3", 3, { { 10.0 / 3, 20, 100, 50 + 2.0 / 3 } }, QRect(3, 20, 101, 51), {},
            QRectF(10.0 / 3, 20, 100, 50 + 2.0 / 3) },
        { "off the pixels: a margin, drawn whole", 2, { { 50.25, 153, 129.5, 129.5 } }, QRect(49, 152, 132, 132), {}, {} },
        { "whole units at a fractional scale", 1.5, { { 10, 20, 30, 40 } }, QRect(10, 20, 30, 40), {}, {} },
        { "odd units at a fractional scale", 1.5, { { 11, 20, 30, 40 } }, QRect(10, 19, 32, 42), {}, {} },
        { "two on half units: their bounds", 2, { { 10.5, 10, 20, 20 }, { 40.5, 10, 20, 20 } }, QRect(40, 10, 21, 20), {},
            QRectF(10.5, 10, 50, 20) },
        { "and then one off the pixels", 2, { { 10.5, 10, 20, 20 }, { 40.25, 10, 20, 20 } }, QRect(39, 9, 23, 22), {}, {} },
        { "and then the whole display", 2, { { 10.5, 10, 20, 20 }, {} }, QRect(), {}, {} },
        { "something else asked for more", 2, { { 10.5, 10, 20, 20 } }, QRect(10, 10, 21, 20), QRect(0, 0, 360, 720), {} },
        { "a paint of less than was asked", 2, { { 10.5, 10, 20, 20 } }, QRect(10, 10, 21, 20), QRect(10, 10, 5, 5),
            QRectF(10.5, 10, 20, 20) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program::WindowDamage damage;
        QRegion asked;
        QRect last;
        for (const display::Rect& area : c.damage) {
            if (area.empty()) {
                damage.changedWhole();
                asked = QRect(0, 0, 360, 720);
                continue;
            }
            last = damage.changed(area, c.ratio);
            asked += last;
        }
        if (!c.damage.back().empty()) {
            EXPECT_EQ(last, c.asked);
        }
        const QRegion painted = c.painted ? QRegion(*c.painted) : asked;
        const std::optional<QRectF> clip = damage.clipFor(painted);
        ASSERT_EQ(clip.has_value(), c.clip.has_value());
        if (clip) {
            EXPECT_EQ(*clip, *c.clip);
        }
        // Each paint starts afresh: with no damage since, nothing is clipped.
        damage.painted();
        EXPECT_FALSE(damage.clipFor(painted));
    }
}

}
