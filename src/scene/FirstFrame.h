#pragma once

#include "scene/Artwork.h"

#include <functional>
#include <string>

namespace display {
class RasterStore;

}

namespace scene {

// Whether the instance at a dot path of instance names from the main clip ("feedback.feedbackMenu")
// is shown; what the logic hides at first need not be made before the first frame.
using InstanceShown = std::function<bool(const std::string& path)>;

// Starts making, on other threads, the rasters that the first drawing of main frame `frame` needs
// at `scale` (the main clip's scale on the display) on a screen of `pixelRatio` pixels per display
// unit, so that the first frame waits for the slowest of them rather than for all of them in turn.
// Frames under a turned instance, and instances that `shown` says are hidden (with all they hold),
// are left to be made when drawn. With a `store`, rasters that it keeps are read from it instead
// of made, and those made are given to it.
void prepareFirstFrame(const Artwork& artwork, int frame, double scale, double pixelRatio, const InstanceShown& shown = {},
    display::RasterStore* store = nullptr);

// The same for the backdrop on a display of `width` x `height` units whose stage is at `scale`:
// each piece at the size it is drawn at there.
void prepareBackdrop(const Artwork& artwork, double width, double height, double scale, double pixelRatio,
    display::RasterStore* store = nullptr);

}
