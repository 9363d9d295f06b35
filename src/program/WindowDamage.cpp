#include "program/WindowDamage.h"

#include <cmath>

namespace program {

namespace {

// Whether `units` times `ratio` is a whole number of pixels, within the rounding of a division by
// the ratio that made it.
bool onWholePixel(double units, double ratio)
{
    const double pixels = units * ratio;
    return std::abs(pixels - std::round(pixels)) < 1e-6;
}

}

QRect WindowDamage::changed(const display::Rect& area, double ratio)
{
    const QRectF changed(area.x, area.y, area.w, area.h);
    const QRect aligned = changed.toAlignedRect();
    const bool whole = onWholePixel(area.x, ratio) && onWholePixel(area.y, ratio) && onWholePixel(area.x + area.w, ratio)
        && onWholePixel(area.y + area.h, ratio);
    if (!whole) {
        // A pixel of margin for the smoothing at the edges of a scaled or turned picture, which
        // reaches past a rectangle that does not fall on whole pixels.
        _onWholePixels = false;
        return aligned.adjusted(-1, -1, 1, 1);
    }
    _asked += aligned;
    _changed = _changed.isEmpty() ? changed : _changed.united(changed);
    return aligned;
}

std::optional<QRectF> WindowDamage::clipFor(const QRegion& region) const
{
    if (!_onWholePixels || _changed.isEmpty() || !region.subtracted(_asked).isEmpty())
        return std::nullopt;
    // Where the damage is whole units, the region is the damage already.
    if (region.rectCount() == 1 && QRectF(region.boundingRect()) == _changed)
        return std::nullopt;
    return _changed;
}

void WindowDamage::painted()
{
    _asked = QRegion();
    _changed = QRectF();
    _onWholePixels = true;
}

}
