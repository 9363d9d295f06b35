#pragma once

#include "host/options/Options.h"
#include "platform/CameraRoll.h"
#include "platform/display/pictures/PictureLoad.h"
#include "platform/Cameras.h"
#include "platform/Result.h"
#include "platform/Timers.h"
#include "platform/Trace.h"

#include <memory>
#include <string>

namespace qtplatform {
class FileDialogCameraRoll;
class QtPictureLoader;
}
namespace sim {
class ScriptedCameraRoll;
}

namespace host {

// The photo sources of the simulated phone, as the options choose them: the cameras (simulated or
// the machine's own), the picker (scripted or the file dialog) and the picture loader.
struct CameraWiring {
    std::unique_ptr<platform::Cameras> cameras;
    std::unique_ptr<platform::CameraRoll> cameraRoll;
    sim::ScriptedCameraRoll* scriptedRoll = nullptr;
    qtplatform::FileDialogCameraRoll* fileDialogRoll = nullptr; // the picker, unless scripted
    std::unique_ptr<qtplatform::QtPictureLoader> pictures;
};

// `stageWidth` by `stageHeight` is the artwork's stage, which the display scales to fit. Fails with
// the line naming a camera option that cannot be read.
platform::Result<CameraWiring> makeCameraWiring(const HostOptions& options, platform::Timers& timers, platform::Trace& trace, int stageWidth, int stageHeight);

// The longest side, in pixels, a picked picture is decoded at: enough for the picture area at the
// display's scale in the screen's pixels (options.pixelRatio) and never less than the area's own side in stage units, which a still is
// captured at.
int pictureDecodeBound(const HostOptions& options, int stageWidth, int stageHeight);

}
