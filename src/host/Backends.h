#pragma once

#include "app/Main.h"
#include "host/options/Options.h"
#include "platform/Result.h"
#include "platform/Trace.h"
#include "share/AppClasses.h"

#include <functional>
#include <memory>
#include <string>

class QObject;

namespace audio {
class Mixer;
class MixerSoundSystem;
}
namespace qtplatform {
class FileDialogCameraRoll;
class QtPictureLoader;
class SheetShareService;
class SoundOutput;
class QtTimers;
class StreamLog;
}
namespace platform {
class AdService;
class FedLifecycle;
class FixedDeviceInfo;
}
namespace sim {
class ScriptedCameraRoll;
class SimAdService;
}

namespace host {

class Foreground;
class VirtualTime;

// The simulated phone's platform services, each the backend the options name, and the tracing
// around the ones a trace follows. Every service lives as long as this object.
class Backends {
public:
    // A one-line reason instead when a service cannot be made: a trace or log file that cannot
    // be written, a camera option that cannot be read. `stageWidth` by `stageHeight` is the
    // artwork's stage.
    static platform::Result<std::unique_ptr<Backends>> make(const HostOptions& options, int stageWidth, int stageHeight);
    ~Backends();

    platform::Trace& trace() { return *_trace; }
    platform::DebugLog& log();
    // The app's timers, traced; the host's own timers use untracedTimers(), as the app did not
    // ask for them.
    platform::Timers& timers() { return *_timers; }
    platform::Timers& untracedTimers() { return *_baseTimers; }
    audio::MixerSoundSystem& sounds() { return *_sounds; }
    // The lifecycle the host feeds: from the window system's notices and from scripts.
    platform::FedLifecycle& lifecycle() { return *_lifecycle; }
    // Whether the app is in the foreground; feeds the lifecycle with each change.
    Foreground& foreground() { return *_foreground; }
    // The app went into the background or came back, as the window system or a script says: the
    // real cameras stop streaming there (Cameras::setForeground), and the lifecycle tells the app.
    void setForeground(bool inForeground);
    void setCamerasForeground(bool inForeground);
    platform::DeviceInfo& device();
    // Null unless the picker is scripted.
    sim::ScriptedCameraRoll* scriptedCameraRoll() { return _scriptedRoll; }
    // Null when the picker is scripted; else the picker, which lives as long as the app.
    qtplatform::FileDialogCameraRoll* fileDialogRoll() { return _fileDialogRoll; }
    // Null unless shares open the share sheet.
    qtplatform::SheetShareService* sheetShares() { return _sheetShares; }
    // Null unless the ads are simulated.
    sim::SimAdService* simulatedAds() { return _simAds; }
    // Null on real time.
    VirtualTime* virtualTime() { return _virtualTime.get(); }

    app::MainServices mainServices();
    share::AppClassServices appClassServices();

    // Lets work running off the main thread finish and deliver its results.
    void settleBackgroundWork();
    // Work of the host's own that settling waits for too (the gallery's thumbnails).
    void alsoSettle(std::function<void()> work) { _alsoSettle = std::move(work); }
    // Opens the sound device on real time, once: after the first frame, or before a press that
    // comes sooner, since opening it loads the media module. Nothing on virtual time.
    void startSoundOutput();
    // After the first frame: the cameras' system made ready on a thread of its own (the media
    // module, its camera system and device monitor), so the photo screen finds its cameras listed,
    // and the sound device opened.
    void startMedia();
    // Closes the sound device for good: the first step of ending, taken while the app is whole.
    void stopSoundOutput();

private:
    Backends() = default;
    platform::Result<> makeOutputs(const HostOptions& options);
    void makeTime(const HostOptions& options);
    void makeDevices(const HostOptions& options);
    platform::Result<> makePhotoSources(const HostOptions& options, int stageWidth, int stageHeight);

    std::unique_ptr<platform::Trace> _trace;
    std::unique_ptr<qtplatform::StreamLog> _log;
    std::unique_ptr<audio::Mixer> _mixer;
    std::unique_ptr<audio::MixerSoundSystem> _sounds;
    std::unique_ptr<qtplatform::SoundOutput> _soundOutput; // on real time only
    bool _soundOutputDue = false; // on real time, until the program ends
    std::unique_ptr<VirtualTime> _virtualTime;
    std::unique_ptr<qtplatform::QtTimers> _realTimers;
    platform::Timers* _baseTimers = nullptr; // one of the two above
    std::unique_ptr<platform::Timers> _timers;
    std::unique_ptr<platform::Random> _random;
    std::unique_ptr<platform::FedLifecycle> _lifecycle;
    std::unique_ptr<Foreground> _foreground;
    std::unique_ptr<QObject> _lifecycleFeed;
    std::unique_ptr<platform::FixedDeviceInfo> _device;
    std::unique_ptr<platform::Browser> _baseBrowser;
    std::unique_ptr<platform::Browser> _browser;
    std::unique_ptr<platform::AdService> _baseAds;
    sim::SimAdService* _simAds = nullptr;
    std::unique_ptr<platform::AdService> _ads;
    std::unique_ptr<platform::ShareService> _share;
    qtplatform::SheetShareService* _sheetShares = nullptr;
    std::unique_ptr<platform::Cameras> _cameras;
    std::unique_ptr<platform::CameraRoll> _cameraRoll; // lent to the app (LentCameraRoll)
    sim::ScriptedCameraRoll* _scriptedRoll = nullptr;
    qtplatform::FileDialogCameraRoll* _fileDialogRoll = nullptr;
    std::unique_ptr<qtplatform::QtPictureLoader> _pictures;
    std::function<void()> _alsoSettle;
};

}
