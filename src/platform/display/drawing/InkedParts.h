#pragma once

// For the display's own sources only: it includes Qt.
//
// A raster drawn again at every frame of a live video (the picture area's corner marks over it)
// is mostly transparent, and drawing it whole reads every one of its pixels to change a few. Its
// inked parts are found once, and only those are drawn: leaving out pixels that are wholly
// transparent changes nothing a painter draws over with its usual composition (source over).

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <vector>

namespace display {

// The parts of `image` (premultiplied ARGB) that hold a pixel not wholly transparent, as few
// rectangles of whole tiles (32 pixels a side, cut at the image's edges): along each row of tiles
// the runs of inked ones, rows with the same runs joined. The whole image where most of it is inked;
// none where it is all transparent.
std::vector<QRect> inkedParts(const QImage& image);

// Draws `parts` of `image` as drawAtDevicePixels() draws the whole of it, at `at` in the surface's
// pixels; the whole image where the painter does not compose over what lies beneath.
void drawPartsAtDevicePixels(QPainter& painter, QPoint at, const QImage& image, const std::vector<QRect>& parts);

}
