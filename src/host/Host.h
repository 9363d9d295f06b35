#pragma once

#include "host/FontSetUp.h"
#include "host/options/Options.h"
#include "host/RasterWriter.h"
#include "platform/Result.h"
#include "platform/display/drawing/Geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QImage;
class QString;
class QObject;
class QPainter;

namespace app {
class Main;
}
namespace audio {
class MixerSoundSystem;
}
namespace display {
class Element;
class Stage;
}
namespace files {
class CacheFolder;
}
namespace platform {
class Trace;
}
namespace qtplatform {
class RasterCache;
}
namespace scene {
struct Artwork;
class SceneBuilder;
}
namespace sim {
class Interstitial;
class ScriptedCameraRoll;
}
namespace qtplatform {
class WindowGallery;
class WindowSheet;
}

namespace host {

class Backends;
class DisplayCovers;
class PaintedDisplay;
class PressRouting;
class GalleryOverDisplay;
class SheetOverDisplay;
class StageLayout;

// The desktop program: a simulated phone around the app. It makes the platform backends the
// options choose, loads the artwork, makes the display and the main clip, and offers the script
// runner and the window the operations a person or a test performs.
class Host {
public:
    explicit Host(HostOptions options);
    ~Host();

    // Loads the artwork and starts the app, or says in one line why it cannot.
    platform::Result<> start();

    const HostOptions& options() const { return _options; }
    display::Stage& stage() { return *_stage; }
    app::Main& main() { return *_main; }
    platform::Trace& trace();
    const scene::Artwork& artwork() const { return *_artwork; }
    // The tag of the advertisement shown over the app, if one is.
    const std::optional<std::string>& interstitialTag() const;
    // The share sheet shown over the display (on a phone-sized window), or null.
    const qtplatform::WindowSheet* sheet() const;
    // Closes that sheet as its Close button does; false when none shows.
    bool closeSheet();
    // The picker's gallery shown over the display (on a phone-sized window), or null.
    const qtplatform::WindowGallery* gallery() const;
    // Closes the gallery as its Cancel does; false when none shows.
    bool closeGallery();
    // Scrolls the gallery by `units` of the display (the wheel); nothing without one.
    void scrollGallery(double units);
    // Scrolls the gallery's thumbnail `picture` into view and answers where it lies then; an
    // empty rectangle without a gallery.
    display::Rect revealInGallery(int picture);

    // What a person does. A finger's press is its down, its moves and its lifting: the display
    // takes the press as the finger comes down, the gallery when it lifts without having dragged.
    void pointerDown(double displayX, double displayY);
    void pointerMoved(double displayX, double displayY);
    void pointerUp(double displayX, double displayY);
    // A press and its release at once: the keyboard's, a screen reader's and a script's presses.
    void tap(double displayX, double displayY);
    // Presses the centre of the element at `path` (a name or a dot path from the main clip);
    // false when there is no such element.
    bool pressPath(const std::string& path);
    void pressAtStage(double stageX, double stageY);
    void activate();
    void deactivate();
    // The window was shown, hidden, minimised or exposed: the app leaves the foreground while it
    // cannot be seen, as on a phone whose shell hides it.
    void setWindowShown(bool shown);
    void resizeDisplay(int width, int height);
    // The screen's pixels per unit of the display (the window's device pixel ratio): everything is
    // drawn at that density.
    void setPixelRatio(double ratio);
    // The window has drawn a frame. After the first, the work start-up put off begins: opening the
    // sound device, which loads the media module.
    void frameDrawn();
    // The program is to end at once: the rasters the first frame made that are not written yet are
    // left for a later run, so the end waits for one file at most.
    void stopKeepingRasters();
    // Waits until the rasters the first frame made are written, so that a program ending at once
    // after it leaves the next start a whole cache.
    void finishKeepingRasters();

    // Stops the sound output now, as the host's end does first; the app's mix goes on unheard.
    void stopSound();

    // Lets time pass: the virtual clock, or the event loop on real time.
    void wait(int ms);

    // The scripted picker, when the options chose it; null with the file dialog.
    sim::ScriptedCameraRoll* scriptedCameraRoll();

    // The whole display as the window shows it, interstitial included: painted onto `painter`
    // (the window's own surface), or into a new picture.
    void paintDisplay(QPainter& painter) const;
    QImage renderDisplay() const;
    // What the state dump reads beside the app and the display: the mixer, and the virtual clock's
    // time (none on real time).
    const audio::MixerSoundSystem& sounds() const;
    std::optional<int64_t> virtualNow() const;

    // Puts the system's faces behind the bundled ones, for texts in every language at once (the
    // tour's language sheet). Before anything more is drawn: Qt's glyph caches are emptied.
    void addSystemFaces();

    display::Element* elementAtPath(const std::string& path) const;

private:
    platform::Result<> loadArtwork();
    platform::Result<> prepareSounds();
    void makeScene();

    HostOptions _options;
    // Before the artwork and the display, so it goes after them: their graphics save into it the
    // rasters they make on the drawing threads, and a graphic that goes waits for its raster.
    std::unique_ptr<qtplatform::RasterCache> _rasterCache; // none when the options leave it out
    std::unique_ptr<scene::Artwork> _artwork;
    std::unique_ptr<Backends> _backends;
    std::unique_ptr<sim::Interstitial> _interstitial; // with the simulated ad service only
    std::unique_ptr<DisplayCovers> _covers; // the sheet and the gallery over the display, and the presses among them
    std::unique_ptr<scene::SceneBuilder> _builder;
    std::unique_ptr<display::Stage> _stage;
    std::unique_ptr<StageLayout> _layout;
    app::Main* _main = nullptr;
    bool _framesDrawn = false;
    std::unique_ptr<QObject> _afterFirstFrame; // the work put off, gone with the host
    RasterWriter _rasterWriter; // writes the rasters the first frame made, once it is drawn
    // The program's folder in the user's cache folder, where the options keep a cache at all.
    std::shared_ptr<const files::CacheFolder> _cacheFolder;
    FontSetUp _fonts;
};

}
