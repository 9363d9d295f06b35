/*
 * Fits a stage into a display and works out where its rows appear. fitStage() builds bands that
 * meet edge to edge as placed; the lookups then go from a shown row to its band, or from a placed
 * rectangle to its shown one.
 */
#include "platform/display/tree/StageFit.h"

#include <algorithm>
#include <limits>

namespace display {

const Band* StageFit::bandShowing(double y) const
{
    for (const Band& band : bands) {
        if (y >= band.top + band.shift && y < band.bottom + band.shift)
            return &band;
    }
    // Also the answer when there are no bands at all, so only a non-empty list makes null mean an
    // opening.
    return nullptr;
}

Rect StageFit::shown(const Rect& placed) const
{
    if (bands.empty())
        return placed;
    Rect out;
    for (const Band& band : bands) {
        const double top = std::max(placed.y, band.top), bottom = std::min(placed.bottom(), band.bottom);
        // A rectangle across an opening grows by it, since the union spans the gap.
        if (top < bottom)
            out = out.united({ placed.x, top + band.shift, placed.w, bottom - top });
    }
    return out;
}

StageFit fitStage(double width, double height, double stageWidth, double stageHeight, const std::vector<double>& openings)
{
    StageFit fit;
    // Written as a negation so that NaN sizes are turned away too.
    if (!(width > 0 && height > 0 && stageWidth > 0 && stageHeight > 0))
        return fit;
    fit.scale = std::min(width / stageWidth, height / stageHeight);
    fit.stage = { (width - stageWidth * fit.scale) / 2, (height - stageHeight * fit.scale) / 2, stageWidth * fit.scale, stageHeight * fit.scale };
    // A display of 9:16 or wider shows the stage whole and centred, its margins the backdrop's.
    if (openings.empty() || height * 9 <= width * 16)
        return fit;
    const double extra = height - fit.stage.h;
    const double gap = extra / double(openings.size());
    constexpr double ALL = std::numeric_limits<double>::infinity();
    double top = -ALL;
    // With 40 extra and two openings, the shifts run -20, 0, 20.
    double shift = -extra / 2;
    for (double row : openings) {
        const double at = fit.stage.y + row * fit.scale;
        fit.bands.push_back({ top, at, shift });
        top = at;
        shift += gap;
    }
    fit.bands.push_back({ top, ALL, shift });
    return fit;
}

}
