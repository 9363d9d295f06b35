#include "platform/qt/media/MediaModule.h"

#include "platform/audio/Mixer.h"
#include "platform/qt/media/FedCameras.h"
#include "platform/qt/media/NullSoundOutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>

#include <string>

#include <dlfcn.h>

namespace qtplatform {

namespace {

    // Where the package installs the module, relative to the program's folder; in a build tree
    // the module lies beside the program.
    QStringList candidatePaths()
    {
        const QString programFolder = QCoreApplication::applicationDirPath();
        const QString name = QStringLiteral(SCANBOOTH_MEDIA_MODULE_NAME);
        return { programFolder + "/" SCANBOOTH_MEDIA_MODULE_DIR "/" + name, programFolder + "/" + name };
    }

    platform::Result<MediaBackend*> open()
    {
        std::string reasons;
        const auto note = [&reasons](const std::string& reason) { reasons += (reasons.empty() ? "" : "; ") + reason; };
        for (const QString& path : candidatePaths()) {
            if (!QFileInfo(path).isFile())
                continue;
            // By its full path, so nothing but this file is tried. Never closed: the sound output
            // and the cameras it makes live until the program ends.
            void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!module) {
                note(dlerror());
                continue;
            }
            auto entry = reinterpret_cast<MediaModuleEntry>(dlsym(module, MEDIA_MODULE_ENTRY));
            if (MediaBackend* backend = entry ? entry(MEDIA_MODULE_VERSION) : nullptr)
                return backend;
            note(path.toStdString() + " is not this program's media module");
            dlclose(module);
        }
        if (reasons.empty())
            reasons = "no " SCANBOOTH_MEDIA_MODULE_NAME " beside the program";
        return platform::Failure { "the media module cannot be opened: " + reasons };
    }

}

platform::Result<MediaBackend*> mediaBackend()
{
    // Opened once; a module that cannot be opened is said once, whoever asks first.
    static const platform::Result<MediaBackend*> backend = [] {
        platform::Result<MediaBackend*> opened = open();
        if (!opened)
            qWarning("media: %s; no sound output and no cameras", opened.error().c_str());
        return opened;
    }();
    return backend;
}

namespace {

    // The mixer as the module's output pulls it.
    class MixerSource final : public SoundSource {
    public:
        explicit MixerSource(audio::Mixer& mixer)
            : _mixer(mixer)
        {
        }
        int sampleRate() const override { return _mixer.sampleRate(); }
        int channels() const override { return _mixer.channels(); }
        void render(float* out, int64_t frames) override { _mixer.render(out, frames); }

    private:
        audio::Mixer& _mixer;
    };

    // The module's output while the device plays; the mix's own time kept by the program where
    // there is none or once it fails.
    class ModuleSoundOutput final : public SoundOutput {
    public:
        explicit ModuleSoundOutput(audio::Mixer& mixer)
            : _mixer(mixer)
            , _source(mixer)
        {
        }

        void start(MediaBackend* backend)
        {
            if (backend) {
                // The failure is told from the module's own event handling: the device is let go on
                // the next turn of the loop, not inside it.
                _device = backend->startSoundOutput(_source, [this](const std::string& why) {
                    QMetaObject::invokeMethod(&_context, [this, why] { fallBack(why.c_str()); }, Qt::QueuedConnection);
                });
            }
            if (!_device)
                fallBack("no usable audio output device");
        }

    private:
        void fallBack(const char* reason)
        {
            if (_null)
                return;
            qInfo("audio: %s; sounds go on without output", reason);
            _device.reset();
            _null = std::make_unique<NullSoundOutput>(_mixer);
        }

        QObject _context; // first, so queued calls die with it last
        audio::Mixer& _mixer;
        MixerSource _source;
        std::unique_ptr<SoundOutput> _device;
        std::unique_ptr<NullSoundOutput> _null;
    };

}

std::unique_ptr<SoundOutput> startModuleSoundOutput(audio::Mixer& mixer)
{
    auto output = std::make_unique<ModuleSoundOutput>(mixer);
    platform::Result<MediaBackend*> backend = mediaBackend();
    output->start(backend ? *backend : nullptr);
    return output;
}

std::unique_ptr<platform::Cameras> makeModuleCameras(platform::Trace& trace)
{
    return std::make_unique<FedCameras>(
        [&trace]() -> std::unique_ptr<MediaCameras> {
            platform::Result<MediaBackend*> backend = mediaBackend();
            return backend ? (*backend)->makeCameras(trace) : nullptr;
        },
        trace);
}

}
