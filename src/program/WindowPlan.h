#pragma once

namespace program {

// How the window lies on a screen whose available area (logical pixels, without panels and
// docks) is `availableWidth` by `availableHeight`, when it opens and again whenever the screen
// changes (turned, resized, another screen):
//  - on a phone (an available area whose shorter side is at most PHONE_MAX_WIDTH, upright or
//    turned on its side) an ordinary maximized window between the shell's bars, the whole
//    available area, with no title bar of its own: the shell's clock, battery and home bar stay;
//  - elsewhere at the preferred size (the --size option, 450x800 unless given) when it fits, or
//    else at the largest size with the stage's shape that fits;
//  - full screen on either only where the person asked for it (--fullscreen, F11);
// never larger than the available area, and never smaller than the minimum, which fits a phone's
// smallest screens either way up (360x640 and 640x360, a panel included) with every control still
// large enough to press, unless the screen itself is smaller.
struct WindowPlan {
    bool phone = false; // maximized and without a title bar, unless full screen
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
// The stage's shape 320 high: within 360 less a panel. The smallest control (the camera switch)
// is still about 30 pixels across.
constexpr int MINIMUM_WIDTH = 180;
constexpr int MINIMUM_HEIGHT = 320;

WindowPlan planWindow(int availableWidth, int availableHeight, int preferredWidth, int preferredHeight, bool fullScreenAsked = false);

}
