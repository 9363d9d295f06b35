#include "PortBackends.h"

namespace port {

PortBackends::PortBackends(std::unique_ptr<platform::Timers> timers)
    // PORT: the platform's timers on the app's thread (a Handler on Android, a dispatch source or
    // CFRunLoopTimer on iOS), with the clock they count in.
    : _timers(timers ? std::move(timers) : std::make_unique<platform::NullTimers>())
    // PORT: any uniform source; a seeded one replays a run.
    , _random(std::make_unique<platform::NullRandom>())
    // PORT: the mixer of platform/audio (MixerSoundSystem) pulled by the platform's audio output.
    , _sounds(std::make_unique<platform::NullSoundSystem>())
    // Fed by the window (PortWindow) from the platform's foreground notices.
    , _lifecycle(std::make_unique<platform::FedLifecycle>())
    // PORT: the system's language code ("en", "zh-TW") and manufacturer text.
    , _device(std::make_unique<platform::FixedDeviceInfo>())
    // PORT: the platform's log (logcat, os_log).
    , _log(std::make_unique<platform::NullLog>())
    // PORT: open the address with the system (an Intent, UIApplication's openURL).
    , _browser(std::make_unique<platform::NullBrowser>())
    // PORT: the device's cameras, converting each frame into a display::Picture off the app's
    // thread and handing it over (platform/qt/cameras/ shows how).
    , _cameras(std::make_unique<platform::NullCameras>())
    // PORT: decode a picked file within a budget (platform/pictures/ carries over whole).
    , _pictures(std::make_unique<platform::NullPictureLoader>())
    // PORT: the ad network's SDK: start, fetch, is available, show, by placement tag.
    , _ads(std::make_unique<platform::NullAdService>())
    // PORT: the system's share sheet with the message, the screenshot and the link.
    , _share(std::make_unique<platform::NullShareService>())
{
}

app::MainServices PortBackends::mainServices()
{
    // PORT: the system's picker for one picture (an ACTION_GET_CONTENT intent, PHPickerViewController).
    auto makeCameraRoll = []() -> std::unique_ptr<platform::CameraRoll> { return std::make_unique<platform::NullCameraRoll>(); };
    return { *_timers, *_random, *_sounds, *_lifecycle, *_log, *_cameras, makeCameraRoll, *_pictures, *_ads };
}

share::AppClassServices PortBackends::appClassServices()
{
    return { *_share, *_device, *_log, *_timers, *_browser };
}

}
