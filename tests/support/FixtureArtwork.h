#pragma once

// A small artwork made in code, so tests control what the logic depends on (the frame count of
// net, the sizes of things) and can break it one piece at a time.

#include "scene/Artwork.h"

#include <map>
#include <string>

namespace fixture {

struct ArtworkOptions {
    int netFrames = 4;
    int scanFrames = 27;
    int pictureAreaFrames = 1; // frames of videoCont beyond the first, which the logic never shows, are plain
};

using Files = std::map<std::string, std::string>;

Files artworkFiles(const ArtworkOptions& options = {});
scene::ArtworkFiles filesFrom(Files files);

// An SVG of one filled rectangle.
std::string rectSvg(int width, int height, const std::string& fill);

// The main clip's layout in the fixture (stage units): where each pressable element sits.
inline constexpr int VIDEO_X = 90;
inline constexpr int VIDEO_Y = 200;

}
