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

}
