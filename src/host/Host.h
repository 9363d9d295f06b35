#pragma once

#include "ads/AdService.h"
#include "app/Main.h"
#include "host/HostServices.h"
#include "host/Options.h"
#include "platform/DeviceInfo.h"
#include "platform/display/Stage.h"
#include "scene/Artwork.h"
#include "scene/SceneBuilder.h"
#include "share/ShareService.h"

#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>
#include <string>

namespace audio {
class Mixer;
class MixerClock;
class MixerSoundSystem;
}
namespace sim {
class VirtualClock;
class SimLifecycle;
class SimDeviceInfo;
class ScriptedCameraRoll;
class SimCameras;
}
namespace ads {
class SimAdService;
}

namespace host {

// The desktop program: a simulated phone around the app. It makes the platform backends the
// options ask for, loads the artwork, makes the display and the main clip, and offers the script
// runner and the window the operations a person or a test performs.
class Host {
public:
    explicit Host(HostOptions options);
    ~Host();

    // Loads the artwork and starts the app; false with a one-line reason when it cannot.
    bool start(std::string& error);

    const HostOptions& options() const { return _options; }
    display::Stage& stage() { return *_stage; }
    app::Main& main() { return *_main; }
    platform::Trace& trace() { return *_trace; }

    // What a person does.
    void pointerDown(double displayX, double displayY);
    // Presses the centre of the element at `path` (a name or a dot path from the main clip);
    // false when there is no such element.
    bool pressPath(const std::string& path);
    void pressAtStage(double stageX, double stageY);
    void activate();
    void deactivate();
    void resizeDisplay(int width, int height);

    // Lets time pass: the virtual clock, or the event loop on real time.
    void wait(int ms);

    // The simulated picker, when the host runs a script or the tour; null with the real one.
    sim::ScriptedCameraRoll* scriptedCameraRoll() { return _scriptedRoll; }

    // The whole display as the window shows it, interstitial included: painted onto `painter`
    // (the window's own surface), or into a new picture.
    void paintDisplay(QPainter& painter) const;
    QImage renderDisplay() const;
    // The app's state as one line of JSON.
    std::string dump() const;

    display::Element* elementAtPath(const std::string& path) const;

private:
    bool makeServices(std::string& error);
    void registerClasses();
    void layoutMainClip();
    void presentInterstitial(const std::string& tag);
    void settleBackgroundWork();
    void drawInterstitial(QPainter& painter) const;

    HostOptions _options;
    std::unique_ptr<platform::Trace> _trace;
    std::unique_ptr<platform::DebugLog> _log;
    std::unique_ptr<platform::Timers> _baseTimers;
    sim::VirtualClock* _virtualClock = nullptr;
    std::unique_ptr<platform::Timers> _timers;
    std::unique_ptr<platform::Random> _random;
    std::unique_ptr<audio::Mixer> _mixer;
    std::unique_ptr<audio::MixerClock> _mixerClock;
    std::unique_ptr<audio::MixerSoundSystem> _sounds;
    std::shared_ptr<void> _audioOutput;
    std::unique_ptr<sim::SimLifecycle> _lifecycle;
    std::shared_ptr<void> _lifecycleFeed;
    std::unique_ptr<platform::DeviceInfo> _device;
    std::unique_ptr<platform::Browser> _baseBrowser;
    std::unique_ptr<platform::Browser> _browser;
    std::unique_ptr<platform::Cameras> _cameras;
    std::unique_ptr<platform::CameraRoll> _cameraRoll;
    sim::ScriptedCameraRoll* _scriptedRoll = nullptr;
    std::unique_ptr<platform::PictureLoader> _pictures;
    std::unique_ptr<ads::AdService> _baseAds;
    ads::SimAdService* _simAds = nullptr;
    std::unique_ptr<ads::AdService> _ads;
    std::unique_ptr<share::ShareService> _share;

    std::unique_ptr<scene::Artwork> _artwork;
    std::unique_ptr<scene::SceneBuilder> _builder;
    std::unique_ptr<display::Stage> _stage;
    app::Main* _main = nullptr;

    std::optional<std::string> _interstitialTag;
    int _interstitialGeneration = 0;
};

}
