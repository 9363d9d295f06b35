/*
 * Builds the services the app runs on from the options and keeps them alive, with tracing wrapped
 * around several of them. Construction runs in four steps, each using what the earlier ones made:
 * outputs, time, devices, photo sources. Most choices follow one pattern: a base service is
 * picked, a wrapper or base pointer to it is stored, and a raw pointer is kept where the host
 * needs the concrete type. Foreground changes go through setForeground to the cameras and the
 * lifecycle, and settleBackgroundWork drains work done off the main thread.
 */
#include "host/Backends.h"

#include "BuildConfig.h"
#include "host/CameraWiring.h"
#include "host/Foreground.h"
#include "host/VirtualTime.h"
#include "platform/DeviceInfo.h"
#include "platform/LentCameraRoll.h"
#include "platform/Lifecycle.h"
#include "platform/Random.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MixerSoundSystem.h"
#include "platform/qt/media/MediaModule.h"
#include "platform/qt/picker/QtPictureLoader.h"
#include "platform/qt/services/QtServices.h"
#include "platform/qt/services/SystemBrowser.h"
#include "platform/qt/shell/LaunchHandshake.h"
#include "platform/qt/share/DesktopShareService.h"
#include "platform/qt/share/SheetShareService.h"
#include "platform/qt/shell/DesktopIdentity.h"
#include "platform/sim/ScriptedCameraRoll.h"
#include "platform/sim/SimAdService.h"
#include "platform/sim/SimServices.h"
#include "platform/tracing/Tracing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>

namespace host {

// The order matters: time needs the mixer and trace from makeOutputs, the simulated ads need the
// timers from makeTime, and the cameras need both timers and trace. TRY returns the first failure,
// and the half-built object is then destroyed with the services made so far.
platform::Result<std::unique_ptr<Backends>> Backends::make(const HostOptions& options, int stageWidth, int stageHeight)
{
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    std::unique_ptr<Backends> backends(new Backends());
    TRY(backends->makeOutputs(options));
    backends->makeTime(options);
    backends->makeDevices(options);
    TRY(backends->makePhotoSources(options, stageWidth, stageHeight));
    return backends;
}

// Defined here because the header only declares many of the member types, and unique_ptr needs
// them complete to delete them. Members go in reverse order of declaration, so wrappers are
// destroyed before what they wrap and the trace and log outlast their users; keep that in mind
// when moving a member.
Backends::~Backends() = default;

void Backends::startSoundOutput()
{
    // Both the first frame and an early press may ask for the device; the second test makes the
    // later call do nothing. On virtual time _soundOutputDue stays false, so no device is opened.
    if (_soundOutputDue && !_soundOutput) {
        _soundOutput = qtplatform::startModuleSoundOutput(*_mixer);
        qtplatform::forgetSoundStreamName();
    }
}

void Backends::startMedia()
{
    _cameras->prepareInBackground();
    startSoundOutput();
}

void Backends::stopSoundOutput()
{
    // Cleared first, so that a later startSoundOutput cannot open the device again.
    _soundOutputDue = false;
    _soundOutput.reset();
}

platform::DebugLog& Backends::log()
{
    return *_log;
}

platform::DeviceInfo& Backends::device()
{
    return *_device;
}

platform::Result<> Backends::makeOutputs(const HostOptions& options)
{
    // Without a path a NullTrace stands in, so _trace is set either way and its users need no null
    // test.
    if (!options.tracePath.empty()) {
        auto file = qtplatform::StreamLog::open(options.tracePath);
        if (!file)
            return platform::Failure { "--trace: " + file.error() };
        _trace = std::make_unique<qtplatform::FileTrace>(std::move(*file));
    } else {
        _trace = std::make_unique<platform::NullTrace>();
    }
    auto log = qtplatform::StreamLog::open(options.logPath);
    if (!log)
        return platform::Failure { "--log: " + log.error() };
    _log = std::move(*log);
    // A stereo mix, though every sound of the artwork is mono: sound servers size their buffers in
    // bytes, and a mono stream measured as twice the delay between a mute and its silence.
    _mixer = std::make_unique<audio::Mixer>(audio::Mixer::DEFAULT_SAMPLE_RATE, 2);
    _sounds = std::make_unique<audio::MixerSoundSystem>(*_mixer, *_trace);
    return platform::Done {};
}

void Backends::makeTime(const HostOptions& options)
{
    if (options.virtualTime) {
        // The callback reaches _pictures, which makePhotoSources creates later, so virtual time
        // must not be advanced before make has finished.
        _virtualTime = std::make_unique<VirtualTime>(*_mixer, [this] { settleBackgroundWork(); });
        _baseTimers = &_virtualTime->timers();
    } else {
        // On real time the sound device pulls the mix at its own pace, once it is open: until
        // then the mix stands still, so the sounds begin when they can first be heard.
        _soundOutputDue = true;
        _realTimers = std::make_unique<qtplatform::QtTimers>();
        _baseTimers = _realTimers.get();
    }
    // The app gets this wrapper, while the host's own timers go to _baseTimers directly and stay
    // out of the trace.
    _timers = std::make_unique<tracing::TracingTimers>(*_baseTimers, *_trace);
    // Tests whether a seed was given, not its value: seed 0 also selects the repeatable generator.
    if (options.seed)
        _random = std::make_unique<platform::SeededRandom>(*options.seed);
    else
        _random = std::make_unique<qtplatform::SystemRandom>();
}

void Backends::makeDevices(const HostOptions& options)
{
    _lifecycle = std::make_unique<platform::FedLifecycle>();
    _lifecycleFeed = std::make_unique<QObject>();
    _foreground = std::make_unique<Foreground>([this](bool inForeground) { setForeground(inForeground); });
    // _lifecycleFeed is the context object of the connection. It is declared after _foreground and
    // so destroyed before it, which disconnects the lambda before what it uses is gone. Only
    // ApplicationActive counts as active; inactive, hidden and suspended all count as not.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, _lifecycleFeed.get(), [this](Qt::ApplicationState state) {
        _foreground->setApplicationActive(state == Qt::ApplicationActive);
    });

    qtplatform::QtDeviceInfo system;
    // Each value falls back on its own: with only the language given as "nl", the result is "nl"
    // with the machine's manufacturer.
    _device = std::make_unique<platform::FixedDeviceInfo>(options.language.value_or(system.languageCode()),
        options.manufacturer.value_or(system.manufacturer()));

    if (options.browser == BrowserBackend::Recording)
        _baseBrowser = std::make_unique<sim::RecordingBrowser>();
    else
        _baseBrowser = std::make_unique<qtplatform::SystemBrowser>(config::APP_ID, config::DOWNLOAD_LINK, *_log, *_trace, qtplatform::launchForAnotherProgram);
    _browser = std::make_unique<tracing::TracingBrowser>(*_baseBrowser, *_trace);

    if (options.simulatedAds) {
        auto simAds = std::make_unique<sim::SimAdService>(*_timers, options.adFetchDelayMs);
        // The raw pointer is taken before the move empties simAds; the object itself stays where
        // it is, owned by _baseAds. The share sheet service below is handled the same way.
        _simAds = simAds.get();
        _baseAds = std::move(simAds);
    } else {
        _baseAds = std::make_unique<platform::NullAdService>();
    }
    _ads = std::make_unique<tracing::TracingAdService>(*_baseAds, *_trace);
    if (options.share == ShareBackend::Sheet) {
        auto sheets = std::make_unique<qtplatform::SheetShareService>(_device->languageCode(), *_trace, *_log);
        _sheetShares = sheets.get();
        _share = std::move(sheets);
    } else
        _share = std::make_unique<qtplatform::DesktopShareService>(options.share == ShareBackend::Folder ? options.shareFolder : std::string(),
            _device->languageCode(), *_trace, *_log);
}

void Backends::setForeground(bool inForeground)
{
    // The cameras are switched first, so they already know the new state when the app hears of it
    // from the lifecycle.
    setCamerasForeground(inForeground);
    if (inForeground)
        _lifecycle->notifyActivate();
    else
        _lifecycle->notifyDeactivate();
}

void Backends::setCamerasForeground(bool inForeground)
{
    // The window system's signal is connected in makeDevices, before makePhotoSources creates the
    // cameras, so a change can come while there are none.
    if (_cameras)
        _cameras->setForeground(inForeground);
}

platform::Result<> Backends::makePhotoSources(const HostOptions& options, int stageWidth, int stageHeight)
{
    TRY_ASSIGN(CameraWiring wiring, makeCameraWiring(options, *_timers, *_trace, stageWidth, stageHeight));
    _cameras = std::move(wiring.cameras);
    _cameraRoll = std::make_unique<tracing::TracingCameraRoll>(std::move(wiring.cameraRoll), *_trace);
    // Moving the roll into its tracing wrapper does not move the object, so these pointers stay
    // valid. One of the two is null, depending on the picker.
    _scriptedRoll = wiring.scriptedRoll;
    _fileDialogRoll = wiring.fileDialogRoll;
    _pictures = std::move(wiring.pictures);
    return platform::Done {};
}

app::MainServices Backends::mainServices()
{
    // The app makes its picker once and keeps it for its whole life: a loan of ours, so the picker
    // (and the scripted one _scriptedRoll reaches) lives as long as the backends, whatever app asks.
    auto makeCameraRoll = [this]() -> std::unique_ptr<platform::CameraRoll> { return std::make_unique<platform::LentCameraRoll>(*_cameraRoll); };
    // The list is positional and must follow the order of MainServices. makeCameraRoll captures
    // this, so it may only be called while the backends live.
    return { *_timers, *_random, *_sounds, *_lifecycle, *_log, *_cameras, makeCameraRoll, *_pictures, *_ads };
}

share::AppClassServices Backends::appClassServices()
{
    return { *_share, *_device, *_log, *_timers, *_browser };
}

void Backends::settleBackgroundWork()
{
    // Waiting comes first and the event loop last, so that results the workers have queued for the
    // main thread are delivered before this returns.
    _pictures->waitForDecodes();
    if (_alsoSettle)
        _alsoSettle();
    QCoreApplication::processEvents();
}

}
