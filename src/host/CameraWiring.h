#pragma once

#include "host/Options.h"
#include "platform/CameraRoll.h"
#include "platform/Cameras.h"
#include "platform/Timers.h"
#include "platform/Trace.h"

#include <memory>
#include <string>

namespace sim {
class ScriptedCameraRoll;
}

namespace host {

// The photo sources of the simulated phone: the cameras (simulated from the options, or the
// machine's own), the picker (scripted when a script drives the app, the file dialog otherwise)
// and the picture loader.
struct CameraWiring {
    std::unique_ptr<platform::Cameras> cameras;
    std::unique_ptr<platform::CameraRoll> cameraRoll;
    sim::ScriptedCameraRoll* scriptedRoll = nullptr;
    std::unique_ptr<platform::PictureLoader> pictures;
    std::string error; // a camera option that cannot be read
};

CameraWiring makeCameraWiring(const HostOptions& options, platform::Timers& timers, platform::Trace& trace, bool scripted);

// The longest side, in pixels, a picked picture is decoded at: enough for the picture area at the
// display's scale and never less than the area's own 460 units, which a still is captured at.
int pictureDecodeBound(const HostOptions& options, int stageWidth, int stageHeight);

}
