#pragma once

// The app harness with the real picture loader behind the camera roll, so a picked file goes
// through the real decoder and is placed by the app's own logic.

#include "AppHarness.h"

#include "platform/qt/picker/QtPictureLoader.h"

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

    display::Element* element(const std::string& name) const { return _app->element(name); }
    bool shown(const std::string& name) const { return _app->shown(name); }
    void press(const std::string& name) { _app->press(name); }
    void advance(int64_t ms) { _app->advance(ms); }
    // The picture the app placed in the picture area, or null.
    qtplatform::QtPictureLoad* placedPicture() const;

    WatchedPictureLoader pictures;

private:
    std::unique_ptr<fixture::AppHarness> _app;

public:
    sim::ScriptedCameraRoll& cameraRoll;
};

}
