#pragma once

#include "scene/Artwork.h"

namespace scene {

// Starts making, on other threads, the rasters that the first drawing of main frame `frame` needs
// at `scale` (the main clip's scale on the display), so that the first frame waits for the slowest
// of them rather than for all of them in turn. Frames under a turned instance are left to be made
// when drawn.
void prepareFirstFrame(const Artwork& artwork, int frame, double scale);

}
