#pragma once

// Opens the media module (MediaBackend.h) and offers what it makes, on the program's own classes.
//   Supported  the module beside the program or where the package installs it, both found from the
//              program's own file (never from a path the environment or the options give); loaded
//              once, on the first ask, from any thread (the cameras' preparation asks first, on a
//              thread of its own); the sound output pulling the program's mixer; cameras that
//              open the module when first asked about or prepared (FedCameras.h)
//   Falls back to no cameras and a null sound output when the module cannot be opened, with one
//              line in the log saying why; to a null output when the sound device fails

#include "platform/Cameras.h"
#include "platform/Result.h"
#include "platform/Trace.h"
#include "platform/qt/media/MediaBackend.h"

#include <memory>

namespace audio {
class Mixer;
}

namespace qtplatform {

// The module's backend, opened on the first call; the same answer every time after.
platform::Result<MediaBackend*> mediaBackend();

// The sound output of the module for the mixer, or a null output that keeps the mix's time where
// the module cannot be opened, there is no device or the device fails. Main thread only.
std::unique_ptr<SoundOutput> startModuleSoundOutput(audio::Mixer& mixer);

// The device's cameras, opening the module on the first question asked of them or when prepared.
std::unique_ptr<platform::Cameras> makeModuleCameras(platform::Trace& trace);

}
