/*
 * Chooses and builds the cameras, the picker and the picture loader from the options, and works
 * out how large the loader should decode. The three are returned together in one CameraWiring,
 * which owns them; its raw roll pointers only look into cameraRoll, and just the one matching the
 * chosen picker is set.
 */
#include "host/CameraWiring.h"

#include "platform/qt/media/MediaModule.h"
#include "platform/qt/picker/FileDialogCameraRoll.h"
#include "platform/qt/picker/QtPictureLoader.h"
#include "platform/sim/ScriptedCameraRoll.h"
#include "platform/sim/SimCameras.h"
#include "scene/Catalogue.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

constexpr int SIMULATED_FPS = 30;

}

int pictureDecodeBound(const HostOptions& options, int stageWidth, int stageHeight)
{
    // The picture area's side in the screen's pixels, so a picture is as sharp as the screen shows.
    double scale = std::min(double(options.width) / stageWidth, double(options.height) / stageHeight) * std::max(1.0, options.pixelRatio);
    // With a 640 by 720 display, a 320 by 480 stage and pixel ratio 2, the scale is min(2, 1.5) *
    // 2 = 3, so an area side of 200 would give 600. A scale of 0.5 is raised to 1 and gives 200.
    return int(std::ceil(scene::PICTURE_AREA_SIDE * std::max(1.0, scale)));
}

platform::Result<CameraWiring> makeCameraWiring(const HostOptions& options, platform::Timers& timers, platform::Trace& trace, int stageWidth, int stageHeight)
{
    CameraWiring wiring;
    if (options.cameraBackend == CameraBackend::Simulated) {
        std::vector<sim::CameraOption> cameraOptions;
        for (const std::string& text : options.cameras) {
            sim::ParsedCameraOption parsed = sim::parseCameraOption(text);
            if (!parsed)
                return platform::Failure { "--camera: " + parsed.error() };
            // An option can parse without naming a camera; it is then skipped and is no error.
            if (*parsed)
                cameraOptions.push_back(**parsed);
        }
        auto cameras = std::make_unique<sim::SimCameras>(cameraOptions, trace);
        // Feeding is started while the concrete type is at hand, before the cameras are stored as
        // platform::Cameras.
        cameras->startFeeding(timers, SIMULATED_FPS);
        wiring.cameras = std::move(cameras);
    } else {
        wiring.cameras = qtplatform::makeModuleCameras(trace);
    }

    if (options.picker == PickerBackend::Scripted) {
        auto roll = std::make_unique<sim::ScriptedCameraRoll>();
        wiring.scriptedRoll = roll.get();
        wiring.cameraRoll = std::move(roll);
    } else {
        auto roll = std::make_unique<qtplatform::FileDialogCameraRoll>();
        wiring.fileDialogRoll = roll.get();
        wiring.cameraRoll = std::move(roll);
    }
    wiring.pictures = std::make_unique<qtplatform::QtPictureLoader>(pictureDecodeBound(options, stageWidth, stageHeight), trace);
    return wiring;
}

}
