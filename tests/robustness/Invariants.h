#pragma once

// What must hold after anything the user or a device does, checked the same way by the monkey, the
// soak and the fault tests. Each check answers an empty string when all is well and otherwise one
// line naming what broke, so a caller can report it with its own context (a seed, an event number).

#include "AppHarness.h"

#include <optional>
#include <string>
#include <vector>

namespace robustness {

// The five states of the photo screen, told apart by its controls.
enum class PhotoState { Entered, LiveCamera, PicturePlaced, Scanning, Result };

const char* stateName(PhotoState state);

// The one state the photo screen's controls match, or none when they match no state or more than
// one. Only meaningful while the photo screen is shown.
std::optional<PhotoState> photoState(fixture::AppHarness& app);

// The names of the looping sounds playing now, once per playback.
using LiveLoops = std::vector<std::string>;

// Every invariant at once: the screen shown is whole, the photo screen is in exactly one state, the
// overlay's raise is pending exactly once and the scan's step at most once (timers the simulated
// cameras use for their feed are not counted), the hum plays exactly while scanning, the backing
// music exactly once, and the click counter stays within its cycle of three.
std::string brokenInvariant(fixture::AppHarness& app, const LiveLoops& loops);

// The elements on the display, the display itself included.
int liveElements(const display::Element& root);

}
