#pragma once

// Opens the media module (MediaBackend.h) and offers what it makes.
//   Supported  the module beside the program or where the package installs it, both found from the
//              program's own file (never from a path the environment or the options give); loaded
//              once, on the first ask, on the main thread; cameras that open the module only when
//              first asked about
//   Falls back to no cameras and a null sound output when the module cannot be opened, with one
//              line in the log saying why

#include "platform/Cameras.h"
#include "platform/Result.h"
#include "platform/Trace.h"
#include "platform/qt/media/MediaBackend.h"

#include <memory>

namespace qtplatform {

// The module's backend, opened on the first call; the same answer every time after.
platform::Result<MediaBackend*> mediaBackend();

// The sound output of the module, or a null output where the module cannot be opened.
std::unique_ptr<SoundOutput> startModuleSoundOutput(audio::Mixer& mixer);

// The device's cameras, opening the module on the first question asked of them.
class ModuleCameras final : public platform::Cameras {
public:
    explicit ModuleCameras(platform::Trace& trace);
    ~ModuleCameras() override;

    int count() const override;
    platform::Camera* cameraAt(int index) override;
    platform::Camera* defaultCamera() override;
    // Passed on once the module is open; before, no camera streams that could be stopped.
    void setForeground(bool inForeground) override;

private:
    platform::Cameras& cameras() const;

    platform::Trace& _trace;
    mutable std::unique_ptr<platform::Cameras> _cameras;
};

}
