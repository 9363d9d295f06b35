#pragma once

// What every camera backend does alike: choosing the native mode for a request and the trace line
// of that choice. Feeding the videos is the display's (display/VideoFanOut.h).

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace platform {

// A native capture mode as the choice sees it: its size and the range of frame rates it runs at.
struct CaptureMode {
    int width = 0;
    int height = 0;
    float minFps = 0;
    float maxFps = 0;

    bool operator==(const CaptureMode&) const = default;
};

inline int modeSizeDistance(const CaptureMode& mode, int width, int height)
{
    return std::abs(mode.width - width) + std::abs(mode.height - height);
}

inline float modeFpsDistance(const CaptureMode& mode, int fps)
{
    if (float(fps) < mode.minFps)
        return mode.minFps - float(fps);
    if (float(fps) > mode.maxFps)
        return float(fps) - mode.maxFps;
    return 0;
}

// The index of the mode taken for a request; -1 when there is none. With `favorSize` it is the one
// whose width and height come closest (the least sum of the differences), ties going to the frame
// rate range closest to the request. Without, the closest in size among the modes whose range holds
// the frame rate, or among all when none does. The first of equals wins.
inline int chooseCaptureMode(const std::vector<CaptureMode>& modes, int width, int height, int fps, bool favorSize)
{
    const auto holdsRate = [&](const CaptureMode& m) { return modeFpsDistance(m, fps) == 0; };
    const bool anyHoldsRate = std::any_of(modes.begin(), modes.end(), holdsRate);
    int best = -1;
    for (int index = 0; index < static_cast<int>(modes.size()); ++index) {
        const CaptureMode& mode = modes[static_cast<size_t>(index)];
        if (!favorSize && anyHoldsRate && !holdsRate(mode))
            continue;
        if (best < 0) {
            best = index;
            continue;
        }
        const CaptureMode& chosen = modes[static_cast<size_t>(best)];
        const int size = modeSizeDistance(mode, width, height);
        const int chosenSize = modeSizeDistance(chosen, width, height);
        if (size < chosenSize || (size == chosenSize && modeFpsDistance(mode, fps) < modeFpsDistance(chosen, fps)))
            best = index;
    }
    return best;
}

// "camera.mode 580x434 -> 640x480": what was asked and what the camera delivers.
inline std::string modeTraceLine(int requestedWidth, int requestedHeight, int width, int height)
{
    return "camera.mode " + std::to_string(requestedWidth) + "x" + std::to_string(requestedHeight) + " -> "
        + std::to_string(width) + "x" + std::to_string(height);
}

}
