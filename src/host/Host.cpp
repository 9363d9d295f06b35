#include "host/Host.h"

#include "app/Main.h"
#include "host/Backends.h"
#include "host/Foreground.h"
#include "host/Languages.h"
#include "host/PaintedDisplay.h"
#include "host/PressRouting.h"
#include "host/GalleryOverDisplay.h"
#include "host/SheetOverDisplay.h"
#include "host/VirtualTime.h"
#include "platform/Lifecycle.h"
#include "platform/audio/MixerSoundSystem.h"
#include "platform/display/tree/ElementPath.h"
#include "platform/display/tree/Stage.h"
#include "platform/display/tree/StageFit.h"
#include "platform/files/CacheFolder.h"
#include "platform/qt/services/RasterCache.h"
#include "platform/sim/Interstitial.h"
#include "platform/sim/SimAdService.h"
#include "platform/qt/picker/FileDialogCameraRoll.h"
#include "platform/qt/share/SheetShareService.h"
#include "platform/qt/share/WindowSheet.h"
#include "scene/Artwork.h"
#include "scene/Catalogue.h"
#include "scene/FirstFrame.h"
#include "scene/SceneBuilder.h"

#include <QEventLoop>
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
    _presses.reset();
    _painted.reset();
    _sheet.reset();
    _gallery.reset();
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

platform::Trace& Host::trace()
{
    return _backends->trace();
}

sim::ScriptedCameraRoll* Host::scriptedCameraRoll()
{
    return _backends->scriptedCameraRoll();
}

platform::Result<> Host::loadArtwork()
{
    scene::ArtworkLoad load = scene::loadArtwork(scene::builtInArtworkFiles());
    if (!load)
        return platform::Failure { load.error() };
    _artwork = std::move(*load);
    return platform::Done {};
}

const qtplatform::WindowSheet* Host::sheet() const
{
    return _sheet ? _sheet->sheet() : nullptr;
}

void Host::addSystemFaces() { FontSetUp::addSystemFaces(); }

platform::Result<> Host::prepareSounds()
{
    // Only the headers are read before the first frame: the artwork's sounds play their own samples
    // where they lie, and any that needed converting would be made ready meanwhile.
    audio::MixerSoundSystem& sounds = _backends->sounds();
    for (auto& [name, bytes] : _artwork->sounds) {
        const bool prepared = bytes.isLasting() ? sounds.prepareLastingAsset(name, bytes.view()) : sounds.prepareAsset(name, std::move(bytes).take());
        if (!prepared)
            return platform::Failure { "artwork: the sound '" + name + "' cannot be played: " + sounds.errors().back().message };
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
    if (auto loaded = loadArtwork(); !loaded)
        return loaded;
    auto backends = Backends::make(_options, _artwork->stageWidth, _artwork->stageHeight);
    if (!backends)
        return platform::Failure { backends.error() };
    _backends = std::move(*backends);
    if (auto sounds = prepareSounds(); !sounds)
        return sounds;
    fontsListed.wait();
    if (auto fonts = FontSetUp::addBundled(_artwork->fonts); !fonts)
        return fonts;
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
    _sheet = std::make_unique<SheetOverDisplay>(*_stage, [this] { return _main->resultCreature(); });
    if (qtplatform::SheetShareService* shares = _backends->sheetShares())
        _sheet->presentFor(*shares);
    _gallery = std::make_unique<GalleryOverDisplay>(*_stage, _backends->trace());
    if (qtplatform::FileDialogCameraRoll* roll = _backends->fileDialogRoll()) {
        _gallery->presentFor(*roll);
        _backends->alsoSettle([this] { _gallery->settle(); });
    }
    _presses = std::make_unique<PressRouting>(*_stage, _interstitial.get(), *_sheet, *_gallery);
    _painted = std::make_unique<PaintedDisplay>(*_stage, _interstitial.get(), *_sheet, *_gallery);

    _builder = std::make_unique<scene::SceneBuilder>(*_artwork);
    share::registerAppClasses(*_builder, _backends->appClassServices());
    std::unique_ptr<app::Main> main = app::Main::create(*_builder, _backends->mainServices());
    _main = main.get();
    layoutMainClip();
    _stage->addChild(std::move(main));
    fitToDisplay();
}

void Host::fitToDisplay()
{
    // The scene's backdrop reaches every edge of any display, and on one taller than the stage each
    // screen opens up at its own rows, so the header keeps to the top and the controls to the
    // bottom; the rate prompt is kept whole over them.
    _stage->setBackdrop(_artwork->backdrop);
    _stage->setFit([this] {
        static const std::vector<double> none;
        const int screen = _main->currentFrame();
        const std::vector<double>& openings = screen >= 1 && screen <= int(_artwork->openings.size()) ? _artwork->openings[size_t(screen - 1)] : none;
        return display::fitStage(_stage->displayWidth(), _stage->displayHeight(), _artwork->stageWidth, _artwork->stageHeight, openings);
    });
    if (display::Element* menu = elementAtPath(std::string(scene::FEEDBACK) + "." + std::string(scene::FEEDBACK_MENU)))
        _stage->keepWhole(*menu);
}

bool Host::closeSheet()
{
    return _sheet && _sheet->close();
}

const qtplatform::WindowGallery* Host::gallery() const
{
    return _gallery ? _gallery->gallery() : nullptr;
}

bool Host::closeGallery()
{
    return _gallery && _gallery->close();
}

void Host::scrollGallery(double units)
{
    _gallery->scrollBy(units);
}

display::Rect Host::revealInGallery(int picture)
{
    return _gallery->reveal(picture);
}

void Host::layoutMainClip()
{
    // Placed whole and centred, as every measurement of the logic's expects; only where it is shown
    // follows the display's shape (fitToDisplay).
    const display::StageFit fit = display::fitStage(_stage->displayWidth(), _stage->displayHeight(), _artwork->stageWidth, _artwork->stageHeight, {});
    _main->setScale(fit.scale, fit.scale);
    _main->setPosition(fit.stage.x, fit.stage.y);
}

void Host::resizeDisplay(int width, int height)
{
    _stage->resize(width, height);
    layoutMainClip();
    _sheet->resize(width, height);
    _gallery->resize(width, height, _stage->pixelRatio());
}

void Host::setPixelRatio(double ratio)
{
    if (ratio != _stage->pixelRatio())
        _gallery->resize(_stage->displayWidth(), _stage->displayHeight(), ratio);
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

void Host::stopSound()
{
    _backends->stopSoundOutput();
}

void Host::pointerDown(double displayX, double displayY)
{
    // A press that comes before the sound device is open waits for it, so its sound is heard.
    _backends->startSoundOutput();
    _presses->press(displayX, displayY);
}

void Host::pointerMoved(double displayX, double displayY)
{
    _presses->moved(displayX, displayY);
}

void Host::pointerUp(double displayX, double displayY)
{
    _presses->released(displayX, displayY);
}

void Host::tap(double displayX, double displayY)
{
    pointerDown(displayX, displayY);
    pointerUp(displayX, displayY);
}

display::Element* Host::elementAtPath(const std::string& path) const
{
    return display::elementAtPath(*_main, path);
}

bool Host::pressPath(const std::string& path)
{
    display::Element* element = elementAtPath(path);
    if (!element)
        return false;
    // Where it is drawn, which on a tall display's bands is not where it is placed.
    display::Rect r = element->shownRect(element->contentBounds());
    tap(r.x + r.w / 2, r.y + r.h / 2);
    return true;
}

void Host::pressAtStage(double stageX, double stageY)
{
    display::Point p = _stage->shown(_main->transform().map({ stageX, stageY }));
    tap(p.x, p.y);
}

void Host::activate()
{
    _backends->setCamerasForeground(true);
    _backends->lifecycle().notifyActivate();
}

void Host::deactivate()
{
    _backends->setCamerasForeground(false);
    _backends->lifecycle().notifyDeactivate();
}

void Host::setWindowShown(bool shown)
{
    _backends->foreground().setWindowShown(shown);
}

void Host::wait(int ms)
{
    if (VirtualTime* time = _backends->virtualTime()) {
        time->wait(ms);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void Host::paintDisplay(QPainter& painter) const { _painted->paint(painter); }

QImage Host::renderDisplay() const { return _painted->render(); }

const audio::MixerSoundSystem& Host::sounds() const
{
    return _backends->sounds();
}

std::optional<int64_t> Host::virtualNow() const
{
    if (VirtualTime* clock = _backends->virtualTime())
        return clock->now();
    return std::nullopt;
}

}
