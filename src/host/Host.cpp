#include "host/Host.h"

#include "app/Main.h"
#include "host/Backends.h"
#include "host/DisplayCovers.h"
#include "host/Foreground.h"
#include "host/GalleryOverDisplay.h"
#include "host/PaintedDisplay.h"
#include "host/PressRouting.h"
#include "host/SheetOverDisplay.h"
#include "host/StageLayout.h"
#include "host/VirtualTime.h"
#include "host/options/Languages.h"
#include "platform/audio/MixerSoundSystem.h"
#include "platform/display/tree/ElementPath.h"
#include "platform/display/tree/Stage.h"
#include "platform/qt/services/RasterCache.h"
#include "platform/sim/Interstitial.h"
#include "platform/sim/SimAdService.h"
#include "scene/Artwork.h"
#include "scene/Catalogue.h"
#include "scene/FirstFrame.h"
#include "scene/SceneBuilder.h"

#include <QFontDatabase>
#include <QImage>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include <future>
#include <memory>
#include <utility>

namespace host {

Host::Host(HostOptions options)
    : _options(std::move(options))
{
    // The window opens on the primary screen and keeps the display at its own surface's ratio from
    // then on.
    if (const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr)
        _options.pixelRatio = screen->devicePixelRatio();
}

Host::~Host()
{
    _afterFirstFrame.reset();
    _rasterWriter.finish();
    _covers.reset();
    // The sound stops first, while the app is whole: closing an audio device runs the event loop
    // once more, and the app's timers may fire in it.
    if (_backends)
        _backends->stopSoundOutput();
    // The display tree goes next: its elements hold references into the services.
    _stage.reset();
}

const std::optional<std::string>& Host::interstitialTag() const
{
    static const std::optional<std::string> none;
    return _interstitial ? _interstitial->shown() : none;
}

platform::Trace& Host::trace() { return _backends->trace(); }

sim::ScriptedCameraRoll* Host::scriptedCameraRoll() { return _backends->scriptedCameraRoll(); }

platform::Result<> Host::loadArtwork()
{
    TRY_ASSIGN(_artwork, scene::loadArtwork(scene::builtInArtworkFiles()));
    return platform::Done {};
}

const qtplatform::WindowSheet* Host::sheet() const { return _covers ? _covers->sheet().sheet() : nullptr; }

void Host::addSystemFaces() { FontSetUp::addSystemFaces(); }

platform::Result<> Host::prepareSounds()
{
    // Only the headers are read before the first frame: the artwork's sounds play their own samples
    // where they lie, and any that needed converting would be made ready meanwhile.
    audio::MixerSoundSystem& sounds = _backends->sounds();
    for (auto& [name, bytes] : _artwork->sounds) {
        const platform::Result<> prepared = bytes.isLasting() ? sounds.prepareLastingAsset(name, bytes.view()) : sounds.prepareAsset(name, std::move(bytes).take());
        if (!prepared)
            return platform::Failure { "artwork: the sound '" + name + "' cannot be played: " + prepared.error() };
    }
    return platform::Done {};
}

platform::Result<> Host::start()
{
    // Qt's font system lists the installed fonts the first time it is asked, which takes about as
    // long as loading the artwork: the two go on side by side, and the bundled faces are added
    // once both are done, before anything draws text.
    // The services and the sounds, which draw nothing, are made meanwhile too.
    std::future<void> fontsListed = std::async(std::launch::async, [] { QFontDatabase::families(); });
    // The artwork's words and names are put in the interface language as it loads.
    useCatalogue(interfaceLanguage(_options.language.value_or(QLocale::system().name().toStdString())));
    TRY(loadArtwork());
    TRY_ASSIGN(_backends, Backends::make(_options, _artwork->stageWidth, _artwork->stageHeight));
    TRY(prepareSounds());
    fontsListed.wait();
    TRY(FontSetUp::addBundled(_artwork->fonts));
    if (_options.rasterCache)
        _cacheFolder = qtplatform::RasterCache::defaultFolder();
    _fonts.addSystemFacesWhereNeeded(_backends->device().languageCode(), _cacheFolder.get());
    makeScene();
    if (const std::optional<uint64_t> build = _cacheFolder ? qtplatform::RasterCache::programBuild() : std::nullopt)
        _rasterCache = std::make_unique<qtplatform::RasterCache>(_cacheFolder, *build);
    // The first screen's rasters are made on other threads while the window is made; only what the
    // screen shows, since a hidden prompt's rasters kept the drawing threads from the shown ones.
    const double scale = std::min(double(_options.width) / _artwork->stageWidth, double(_options.height) / _artwork->stageHeight);
    scene::prepareFirstFrame(*_artwork, scene::GENDER_SCREEN, scale, _stage->pixelRatio(),
        [this](const std::string& path) {
            const display::Element* element = elementAtPath(path);
            return !element || element->visible();
        }, _rasterCache.get());
    scene::prepareBackdrop(*_artwork, _options.width, _options.height, scale, _stage->pixelRatio(), _rasterCache.get());
    return platform::Done {};
}

void Host::makeScene()
{
    // Known now, the ratio lets the first screen's rasters be made at the right size before the
    // window is.
    _stage = std::make_unique<display::Stage>(_options.width, _options.height, _options.pixelRatio);
    // The card belongs to the simulated ad service; a real one shows its own.
    if (sim::SimAdService* ads = _backends->simulatedAds()) {
        _interstitial = std::make_unique<sim::Interstitial>(_backends->untracedTimers(), [this] {
            // The card covers the app: what a screen reader finds changes with what is drawn.
            _stage->markDirty();
            _stage->markStructureChanged();
        });
        ads->setPresenter([this](const std::string& tag) { _interstitial->present(tag); });
    }
    _covers = std::make_unique<DisplayCovers>(*_stage, _interstitial.get(), *_backends, [this] { return _main->resultCreature(); });

    _builder = std::make_unique<scene::SceneBuilder>(*_artwork);
    share::registerAppClasses(*_builder, _backends->appClassServices());
    std::unique_ptr<app::Main> main = app::Main::create(*_builder, _backends->mainServices());
    _main = main.get();
    _layout = std::make_unique<StageLayout>(*_stage, *_main, *_artwork);
    _layout->place();
    _stage->addChild(std::move(main));
    _layout->fit();
}

bool Host::closeSheet() { return _covers && _covers->sheet().close(); }

const qtplatform::WindowGallery* Host::gallery() const { return _covers ? _covers->gallery().gallery() : nullptr; }

bool Host::closeGallery() { return _covers && _covers->gallery().close(); }

void Host::scrollGallery(double units) { _covers->gallery().scrollBy(units); }

display::Rect Host::revealInGallery(int picture) { return _covers->gallery().reveal(picture); }

void Host::resizeDisplay(int width, int height)
{
    _stage->resize(width, height);
    _layout->place();
    _covers->resize(width, height, _stage->pixelRatio());
}

void Host::setPixelRatio(double ratio)
{
    if (ratio != _stage->pixelRatio())
        _covers->resize(_stage->displayWidth(), _stage->displayHeight(), ratio);
    _stage->setPixelRatio(ratio);
}

void Host::frameDrawn()
{
    if (std::exchange(_framesDrawn, true))
        return;
    // The rasters the first frame had to make are written meanwhile, on a thread of their own.
    // The record of the system's faces too, whose folder the raster cache has made.
    if (_rasterCache)
        _rasterWriter.start(*_rasterCache, _cacheFolder, _fonts.takeFaceRecord());
    // After the frame is on screen, not inside its paint; on a timer rather than a queued call,
    // so that a quit already asked for (as after the first frame of a start-up measurement) ends
    // the program first.
    _afterFirstFrame = std::make_unique<QObject>();
    QTimer::singleShot(1, Qt::PreciseTimer, _afterFirstFrame.get(), [this] { _backends->startMedia(); });
}

void Host::stopKeepingRasters() { _rasterWriter.stopSoon(); }

void Host::finishKeepingRasters() { _rasterWriter.finish(); }

void Host::stopSound()
{
    _backends->stopSoundOutput();
}

void Host::pointerDown(double displayX, double displayY)
{
    // A press that comes before the sound device is open waits for it, so its sound is heard.
    _backends->startSoundOutput();
    _covers->presses().press(displayX, displayY);
}

void Host::pointerMoved(double displayX, double displayY) { _covers->presses().moved(displayX, displayY); }

void Host::pointerUp(double displayX, double displayY) { _covers->presses().released(displayX, displayY); }

void Host::tap(double displayX, double displayY)
{
    pointerDown(displayX, displayY);
    pointerUp(displayX, displayY);
}

display::Element* Host::elementAtPath(const std::string& path) const { return display::elementAtPath(*_main, path); }

bool Host::pressPath(const std::string& path)
{
    const std::optional<display::Point> centre = _layout->shownCentreOf(path);
    if (centre)
        tap(centre->x, centre->y);
    return centre.has_value();
}

void Host::pressAtStage(double stageX, double stageY)
{
    const display::Point p = _layout->shownAt(stageX, stageY);
    tap(p.x, p.y);
}

void Host::activate() { _backends->setForeground(true); }

void Host::deactivate() { _backends->setForeground(false); }

void Host::setWindowShown(bool shown) { _backends->foreground().setWindowShown(shown); }

void Host::wait(int ms) { letTimePass(_backends->virtualTime(), ms); }

void Host::paintDisplay(QPainter& painter) const { _covers->painted().paint(painter); }

QImage Host::renderDisplay() const { return _covers->painted().render(); }

const audio::MixerSoundSystem& Host::sounds() const { return _backends->sounds(); }

std::optional<int64_t> Host::virtualNow() const
{
    const VirtualTime* clock = _backends->virtualTime();
    return clock ? std::optional(clock->now()) : std::nullopt;
}

}
