#pragma once

// The app on the fixture artwork and the virtual clock, as the app harness makes it, but with the
// real picture loader behind the camera roll, so a picked file goes through the real decoder and
// is placed by the app's own logic.

#include "Fakes.h"

#include "app/Main.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtPictureLoader.h"
#include "platform/sim/ScriptedCameraRoll.h"
#include "platform/sim/SimCameras.h"
#include "platform/sim/SimServices.h"
#include "platform/sim/VirtualClock.h"
#include "scene/SceneBuilder.h"

#include <memory>
#include <string>

namespace corpus {

// Hands out the real loader's elements and remembers the latest, so a test can tell when its
// decode has finished without reaching into the app.
class WatchedPictureLoader final : public platform::PictureLoader {
public:
    explicit WatchedPictureLoader(qtplatform::QtPictureLoader& real)
        : _real(real)
    {
    }
    std::unique_ptr<platform::PictureLoad> makePictureLoad() override;
    // The element made last; it lives as long as the app keeps it (one pick per app keeps it).
    qtplatform::QtPictureLoad* latest() const { return _latest; }

private:
    qtplatform::QtPictureLoader& _real;
    qtplatform::QtPictureLoad* _latest = nullptr;
};

class CorpusApp {
public:
    explicit CorpusApp(qtplatform::QtPictureLoader& loader);
    ~CorpusApp();

    display::Element* element(const std::string& name) const;
    bool shown(const std::string& name) const;
    void press(const std::string& name);
    void advance(int64_t ms) { clock.advance(ms); }
    // The picture the app placed in the picture area, or null.
    qtplatform::QtPictureLoad* placedPicture() const;

    fixture::Events events;
    sim::VirtualClock clock;
    sim::SeededRandom random { 7 };
    fixture::FakeSounds sounds { events };
    sim::SimLifecycle lifecycle;
    sim::RecordingLog log;
    sim::SimCameras cameras { std::vector<sim::CameraOption> {} };
    sim::ScriptedCameraRoll cameraRoll;
    WatchedPictureLoader pictures;
    fixture::FakeAds ads { events };
    fixture::FakeShare share { events };
    sim::SimDeviceInfo device { "en", "Simulated Phone" };
    sim::RecordingBrowser browser;

private:
    std::unique_ptr<scene::Artwork> _artwork;
    std::unique_ptr<scene::SceneBuilder> _builder;
    std::unique_ptr<display::Stage> _stage;
    app::Main* _main = nullptr;
};

}
