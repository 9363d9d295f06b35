#pragma once

#include "platform/display/drawing/Geometry.h"

#include <QRect>
#include <QRegion>

#include <optional>

namespace program {

// What the window asks Qt to draw again for the display's damage, and how much of that the paint
// must really draw. Qt takes damage in the window's units only, while the display's damage falls
// on the screen's pixels: at a scale of 2 a live video's picture area ends on half a unit, and the
// whole units Qt is asked for reach a pixel past it on each side. Those pixels did not change, so
// the paint is clipped to the damage itself, and a video that covers that drawn alone.
//
// Damage that does not fall on whole pixels (a picture scaled or turned to a fraction of one) is
// asked for with a pixel of margin for its smoothed edges and drawn whole, as is any paint that
// something else asked for too (a whole new screen, the focus ring, an exposure).
class WindowDamage {
public:
    // Only `area` (display units, the window's) changed on a surface of `ratio` pixels a unit:
    // answers the rectangle to ask Qt for, in the window's units.
    QRect changed(const display::Rect& area, double ratio);
    // Everything changed.
    void changedWhole() { _onWholePixels = false; }
    // Where a paint of `region` (the window's units, as Qt hands it over) may be clipped to: the
    // damage since the last paint, where it is less than the region and nothing but that damage
    // asked for the region; none where all of the region is to be drawn.
    std::optional<QRectF> clipFor(const QRegion& region) const;
    // The paint is done: what follows is damage of the next.
    void painted();

private:
    QRegion _asked; // the window's units asked for, for damage on whole pixels
    QRectF _changed; // the damage itself, the bounds of all since the last paint
    bool _onWholePixels = true; // every damage since the last paint fell on whole pixels
};

}
