#pragma once

// Where the system's cameras face, as the camera stack says it. Qt lists a phone's cameras with no
// position on Linux, while the stack beneath (libcamera through PipeWire, or any GStreamer device
// provider) names each camera's location in the device's properties.
//   Supported   the "api.libcamera.location" property of GStreamer's video sources ("front", "back",
//               "external"), matched to Qt's inputs by name in listing order
//   Not         sensor rotation, locations from other properties; without GStreamer every answer is
//               "not known"

#include "platform/Cameras.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qtplatform {

struct CameraLocation {
    std::string name; // the device's display name, as Qt gives it for the input
    std::optional<platform::CameraPosition> position; // none when the stack does not say
};

// The position a location text means; none for a text that names no side ("external" is Other).
std::optional<platform::CameraPosition> positionOfLocation(std::string_view location);

// The video sources the camera stack lists now, with their locations; none when the stack cannot
// be asked (no GStreamer), which is not the same as a stack that lists no camera.
using CameraStack = std::optional<std::vector<CameraLocation>>;
CameraStack listCameraLocations();

// Which of Qt's inputs (`names`, in order of their arrival) are cameras there now. Qt 6.4 lists a
// device that a provider announces as it starts once more for the announcement, and when such a
// device goes it drops only the first of the two: the second stays listed for a camera that is no
// longer there, and a camera that comes back arrives after it. So there are at most as many inputs
// of a name as the stack has sources of that name now, and the newest ones are kept. Without a list
// from the stack every input is kept.
std::vector<size_t> distinctInputs(const std::vector<std::string>& names, const CameraStack& stack);

// The position of each of `names` (Qt's inputs, in order): the location of the first source of that
// name not given to an earlier input, or none. Several inputs may share a name; each takes its own.
std::vector<std::optional<platform::CameraPosition>> matchLocations(const std::vector<std::string>& names,
    const CameraStack& stack);

}

namespace qtplatform {

// From now on every PipeWire camera source copies each frame out of PipeWire's buffer pool. Without
// the copy a frame's memory can be unmapped while it is still read (when the stream renegotiates
// as it starts), and reading it then crashes the program.
void copyCameraBuffers();

}
