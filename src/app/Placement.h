#pragma once

// The arithmetic of putting pictures into the picture area, kept apart from the handlers so each
// table of cases can be checked on its own.

#include "platform/Cameras.h"

#include <optional>

namespace app {

struct VideoPlacement {
    double rotation; // degrees, clockwise
    double x;
    double y;
};

// A live video `captureWidth` by `captureHeight`, turned a quarter turn (anticlockwise for a front
// camera, clockwise for any other) and centred on the box from (0, 0) to (areaWidth, areaHeight).
VideoPlacement placeVideo(platform::CameraPosition position, double areaWidth, double areaHeight, int captureWidth, int captureHeight);

struct PictureFit {
    double factor; // the same on both axes
    double x;
    double y;
};

// A picture w by h scaled so its longer side is `box`, centred in the box at the origin. None for a
// picture with no extent, which cannot be fitted.
std::optional<PictureFit> fitPicture(double width, double height, double box);

}
