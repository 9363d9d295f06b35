#pragma once

// The template of a port: every platform service the app asks for, each a null today. A port copies
// this folder, and replaces each null with its own backend, top to bottom; what each must do is in
// the interface's header and, for Android and iOS, in docs/PORTING.md. The list is the checklist:
//
//   timers      platform/Timers.h         one-shot timers on the app's thread, a millisecond clock
//   random      platform/Random.h         uniform whole numbers
//   sounds      platform/Sounds.h         the artwork's four sounds, a mixer, one global volume
//   lifecycle   platform/Lifecycle.h      the app comes to or leaves the foreground
//   device      platform/DeviceInfo.h     language code and manufacturer text
//   log         platform/DebugLog.h       diagnostic lines
//   browser     platform/Browser.h        opens an address (a store page, the download link)
//   cameras     platform/Cameras.h        the device's cameras, each feeding the videos shown of it
//   cameraRoll  platform/CameraRoll.h     the system's picker for one picture
//   pictures    platform/display/pictures/PictureLoad.h   a picked file decoded into an element
//   ads         platform/AdService.h      the interstitial service's four operations
//   share       platform/ShareService.h   the system's share sheet
//
// With nothing but these nulls the app runs: both screens, their presses, the rate prompt; no
// timer fires, so a scan waits at its first step until a port's timers (or a test's clock) run.
// PortApp.h puts the app on them; PortWindow.h shows it.

#include "app/Main.h"
#include "platform/AdService.h"
#include "platform/Browser.h"
#include "platform/CameraRoll.h"
#include "platform/Cameras.h"
#include "platform/DebugLog.h"
#include "platform/DeviceInfo.h"
#include "platform/Lifecycle.h"
#include "platform/Random.h"
#include "platform/ShareService.h"
#include "platform/Sounds.h"
#include "platform/Timers.h"
#include "platform/display/pictures/PictureLoad.h"
#include "share/AppClasses.h"

#include <memory>

namespace port {

class PortBackends {
public:
    // `timers` replaces the null timers (null: keep them).
    explicit PortBackends(std::unique_ptr<platform::Timers> timers = nullptr);

    app::MainServices mainServices();
    share::AppClassServices appClassServices();

    // A port's window feeds the lifecycle.
    platform::FedLifecycle& lifecycle() { return *_lifecycle; }

private:
    std::unique_ptr<platform::Timers> _timers;
    std::unique_ptr<platform::Random> _random;
    std::unique_ptr<platform::SoundSystem> _sounds;
    std::unique_ptr<platform::FedLifecycle> _lifecycle;
    std::unique_ptr<platform::DeviceInfo> _device;
    std::unique_ptr<platform::DebugLog> _log;
    std::unique_ptr<platform::Browser> _browser;
    std::unique_ptr<platform::Cameras> _cameras;
    std::unique_ptr<platform::PictureLoader> _pictures;
    std::unique_ptr<platform::AdService> _ads;
    std::unique_ptr<platform::ShareService> _share;
};

}
