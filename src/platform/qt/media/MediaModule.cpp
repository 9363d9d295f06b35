#include "platform/qt/media/MediaModule.h"

#include "platform/qt/media/NullSoundOutput.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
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

std::unique_ptr<SoundOutput> startModuleSoundOutput(audio::Mixer& mixer)
{
    if (platform::Result<MediaBackend*> backend = mediaBackend())
        return (*backend)->startSoundOutput(mixer);
    return std::make_unique<NullSoundOutput>(mixer);
}

ModuleCameras::ModuleCameras(platform::Trace& trace)
    : _trace(trace)
{
}

ModuleCameras::~ModuleCameras() = default;

platform::Cameras& ModuleCameras::cameras() const
{
    if (!_cameras) {
        if (platform::Result<MediaBackend*> backend = mediaBackend())
            _cameras = (*backend)->makeCameras(_trace);
        else
            _cameras = std::make_unique<platform::NoCameras>();
    }
    return *_cameras;
}

int ModuleCameras::count() const
{
    return cameras().count();
}

platform::Camera* ModuleCameras::cameraAt(int index)
{
    return cameras().cameraAt(index);
}

platform::Camera* ModuleCameras::defaultCamera()
{
    return cameras().defaultCamera();
}

void ModuleCameras::setForeground(bool inForeground)
{
    if (_cameras)
        _cameras->setForeground(inForeground);
}

}
