#pragma once

// A picture seen as a QImage over its own pixels, without a copy, for the sources that draw with
// Qt. The image is valid while the picture lives and keeps its size; a writable one counts as a
// write through the pixels (the picture no longer knows itself opaque). The image carries the
// picture's pixel ratio, so a painter on it, and a drawing of it, work in the display's units.

class QImage;

namespace display {

class Picture;

QImage imageOf(const Picture& picture);
QImage writableImageOf(Picture& picture);

// The longest side of a compact copy: 32 pixels, 4 KB at most, about 1/300 of a still.
constexpr int COMPACT_SIDE = 32;

// A copy of `image` shrunk to at most COMPACT_SIDE pixels a side, in its shape; each pixel the mean
// of 4 by 4 samples spread over the part it stands for. Known opaque when every pixel is.
Picture compactCopyOf(const QImage& image);

}
