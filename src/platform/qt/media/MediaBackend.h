#pragma once

// What the program takes from Qt Multimedia and GStreamer, behind an interface of its own. Everything
// that links them (the sound device's output on Qt Multimedia, the real cameras on GStreamer) is
// built into the media module, a shared library the program opens once its first frame is drawn
// (MediaModule), so start-up neither loads them and the libraries they pull in nor initialises them.
//   Supported  starting the sound output for a mixer, making the device's cameras
//   Not        unloading the module: what it made may live until the program ends

#include "platform/Cameras.h"
#include "platform/Trace.h"

#include <memory>

namespace audio {
class Mixer;
}

namespace qtplatform {

// Sound going out for a mixer; it stops when the object is destroyed.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
};

class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    // Output to the system's default audio device, or a null output that keeps time where there
    // is none. The mixer must outlive the output. Main thread only, with a Qt application running.
    virtual std::unique_ptr<SoundOutput> startSoundOutput(audio::Mixer& mixer) = 0;
    // The device's real cameras; `trace` must outlive them.
    virtual std::unique_ptr<platform::Cameras> makeCameras(platform::Trace& trace) = 0;
};

// The module's one exported function, looked up by this name: the backend, which lives as long as
// the program. The version guards against a module left over from another build of the program.
inline constexpr int MEDIA_MODULE_VERSION = 1;
inline constexpr const char* MEDIA_MODULE_ENTRY = "scanbooth_media_backend";
using MediaModuleEntry = MediaBackend* (*)(int version);

}
