#pragma once

namespace host {

// How the window opens on a screen whose available area (logical pixels, without panels and
// docks) is `availableWidth` by `availableHeight`:
//  - on a phone (an available area held upright and at most PHONE_MAX_WIDTH wide) full screen;
//  - elsewhere at the preferred size (the --size option, 450x800 unless given) when it fits, or
//    else at the largest size with the stage's shape that fits;
// never larger than the available area, and never smaller than the minimum, at which the
// controls are still large enough to press, unless the screen itself is smaller.
struct WindowPlan {
    bool fullScreen = false;
    int width = 0;
    int height = 0;
    int minimumWidth = 0;
    int minimumHeight = 0;

    bool operator==(const WindowPlan&) const = default;
};

constexpr int PHONE_MAX_WIDTH = 600;
// The artwork's stage: the shape a window keeps when it has to shrink.
constexpr int STAGE_WIDTH = 640;
constexpr int STAGE_HEIGHT = 1136;
// At this size the smallest control (the camera switch) is still about 40 pixels across.
constexpr int MINIMUM_WIDTH = 270;
constexpr int MINIMUM_HEIGHT = 480;

WindowPlan planWindow(int availableWidth, int availableHeight, int preferredWidth, int preferredHeight);

}
