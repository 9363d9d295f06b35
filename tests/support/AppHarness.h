#pragma once

// The app on simulated devices and the virtual clock, with the fixture artwork at a display of the
// stage's own size (one stage unit to one pixel), driven through the display's hit test.

#include "Fakes.h"
#include "FixtureArtwork.h"
#include "platform/DeviceInfo.h"
#include "platform/Lifecycle.h"
#include "platform/Random.h"

#include "app/Main.h"
#include "platform/display/tree/Stage.h"
#include "platform/sim/ScriptedCameraRoll.h"
#include "platform/sim/SimCameras.h"
#include "platform/sim/SimServices.h"
#include "platform/sim/VirtualClock.h"
#include "scene/SceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace fixture {

struct HarnessOptions {
    ArtworkOptions artwork {};
    std::vector<sim::CameraOption> cameras {}; // none by default
    bool addToStageFirst = false; // the main clip is on the display before it is made
    std::string language = "en";
    std::string manufacturer = "Simulated Phone";
    // Devices that take the place of the harness's own fakes, for tests of devices that fail or are
    // missing; each must outlive the harness. Null keeps the fake.
    platform::SoundSystem* sounds = nullptr;
    platform::AdService* ads = nullptr;
    platform::ShareService* share = nullptr;
    platform::Browser* browser = nullptr;
    platform::PictureLoader* pictures = nullptr; // the real decoder, say, in place of the fake
    platform::Timers* timers = nullptr; // the app's own timers (the overlay keeps the harness clock)
};

class AppHarness {
public:
    explicit AppHarness(HarnessOptions options = {});
    ~AppHarness();

    app::Main& main() { return *_main; }
    display::Stage& stage() { return *_stage; }

    // The element at a name or dot path from the main clip, or null.
    display::Element* element(const std::string& path) const;
    display::Clip* clip(const std::string& path) const { return dynamic_cast<display::Clip*>(element(path)); }
    bool shown(const std::string& path) const;
    int frame(const std::string& path) const;

    // Presses the centre of the element's bounds on the display; whatever lies topmost there gets
    // it. Fails the test when there is no such element.
    void press(const std::string& path);
    void pressAt(double x, double y) { _stage->press({ x, y }); }
    void advance(int64_t ms) { clock.advance(ms); }

    // Events recorded since the last call, and the whole list.
    std::vector<std::string> takeEvents();
    // Drops what the doubles recorded so far (events, log lines, ended playbacks), so a measure of
    // the heap over many rounds counts the app's memory and not the recordings'.
    void forgetRecords();
    int count(const std::string& event) const;

    Events events;
    sim::VirtualClock clock;
    platform::SeededRandom random { 42 };
    FakeSounds sounds { events };
    platform::FedLifecycle lifecycle;
    sim::RecordingLog log;
    std::unique_ptr<sim::SimCameras> cameras;
    // The app takes the picker when it is made and keeps it; the reference stays good while it lives.
    std::unique_ptr<sim::ScriptedCameraRoll> rollForApp = std::make_unique<sim::ScriptedCameraRoll>();
    sim::ScriptedCameraRoll& cameraRoll = *rollForApp;
    FakePictureLoader pictures;
    FakeAds ads { events };
    FakeShare share { events };
    platform::FixedDeviceInfo device;
    sim::RecordingBrowser browser;

private:
    std::unique_ptr<scene::Artwork> _artwork;
    std::unique_ptr<scene::SceneBuilder> _builder;
    std::unique_ptr<display::Stage> _stage;
    app::Main* _main = nullptr;
    size_t _taken = 0;
    platform::ShareService* _share = nullptr;
    platform::Browser* _browser = nullptr;
};

}
