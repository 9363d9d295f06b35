// The media module's side: the one function the program looks up, and the backend it answers with.
// Built only into the module (see CMakeLists.txt), never into the program.

#include "platform/qt/audio/AudioOutput.h"
#include "platform/qt/cameras/GstCameras.h"
#include "platform/qt/media/MediaBackend.h"

namespace {

class QtMediaBackend final : public qtplatform::MediaBackend {
public:
    std::unique_ptr<qtplatform::SoundOutput> startSoundOutput(qtplatform::SoundSource& source,
        std::function<void(const std::string&)> stopped) override
    {
        return qtplatform::AudioOutput::start(source, std::move(stopped));
    }

    std::unique_ptr<qtplatform::MediaCameras> makeCameras(platform::Trace& trace) override
    {
        return std::make_unique<qtplatform::GstCameras>(trace);
    }
};

}

extern "C" __attribute__((visibility("default"))) qtplatform::MediaBackend* scanbooth_media_backend(int version)
{
    if (version != qtplatform::MEDIA_MODULE_VERSION)
        return nullptr;
    static QtMediaBackend backend;
    return &backend;
}
