#include "host/Host.h"

#include "app/Main.h"
#include "host/Backends.h"
#include "host/Foreground.h"
#include "host/Languages.h"
#include "platform/qt/share/SheetShareService.h"
#include "host/VirtualTime.h"
#include "platform/Lifecycle.h"
#include "platform/audio/MixerSoundSystem.h"
#include "platform/display/tree/ElementPath.h"
#include "platform/display/drawing/PictureImage.h"
#include "platform/display/tree/Stage.h"
#include "platform/display/tree/StageFit.h"
#include "platform/files/CacheFolder.h"
#include "platform/qt/services/FontConfiguration.h"
#include "platform/qt/services/RasterCache.h"
#include "platform/sim/Interstitial.h"
#include "platform/sim/SimAdService.h"
#include "platform/qt/services/PhoneLayout.h"
#include "platform/qt/share/WindowSheet.h"
#include "scene/Artwork.h"
#include "scene/Catalogue.h"
#include "scene/FirstFrame.h"
#include "scene/SceneBuilder.h"
#include "share/ShareMessages.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <future>
#include <memory>
#include <utility>
#include <vector>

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
    if (_rasterWriter.joinable())
        _rasterWriter.join();
    _sheet.reset();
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

namespace {

    // Qt keeps an application font for the rest of the process and can read it in place: a face
    // compiled into the program is handed over where it lies, any other is kept here as long, and
    // each only once, however many hosts a process makes.
    std::vector<std::string_view>& registeredFaces()
    {
        static std::vector<std::string_view> registered;
        return registered;
    }

    bool addToQt(std::string_view face)
    {
        return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(face.data(), qsizetype(face.size()))) >= 0;
    }

    // A record of the system's faces is a few lines; anything longer, or anything but a regular
    // file, is not one.
    constexpr int64_t MOST_RECORD_BYTES = 4096;

}

platform::Result<> Host::loadFonts()
{
    static std::vector<std::unique_ptr<const std::string>> kept;
    std::vector<std::string_view>& registered = registeredFaces();
    for (scene::FileBytes& font : _artwork->fonts) {
        if (std::find(registered.begin(), registered.end(), font.view()) != registered.end())
            continue;
        std::string_view bytes = font.view();
        if (!font.isLasting()) {
            kept.push_back(std::make_unique<const std::string>(std::move(font).take()));
            bytes = *kept.back();
        }
        if (!addToQt(bytes))
            return platform::Failure { "artwork: a bundled font cannot be read" };
        registered.push_back(bytes);
    }
    _artwork->fonts.clear();
    return platform::Done {};
}

void Host::addSystemFacesWhereNeeded()
{
    // The bundled faces hold Latin, Greek and Cyrillic letters. Where the device's language, or
    // its share message, needs others (Chinese, say), the system's faces go behind them; the
    // bundled faces are added again after, so they stay ahead of the system's of the same names.
    const std::string language = _backends->device().languageCode();
    const std::string_view message = share::shareMessage(language);
    const QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
    if (qtplatform::applicationFontsShow(language, text))
        return;
    // Which of the system's faces those are is remembered in the cache folder: a later run adds
    // them alone, without parsing the system's configuration, while they are the files they were.
    const std::string record = _cacheFolder ? qtplatform::faceRecordName(language) : std::string();
    if (!record.empty()) {
        const platform::Result<std::string> bytes = _cacheFolder->read(record, MOST_RECORD_BYTES);
        const std::string_view recorded = bytes ? std::string_view(*bytes) : std::string_view();
        if (auto faces = qtplatform::rememberedFaces(recorded, language); faces && qtplatform::addRememberedFaces(*faces, text))
            return;
    }
    addSystemFacesFor(language, text);
    if (!record.empty() && !qtplatform::systemFacesFound().empty())
        _faceRecord = { record, qtplatform::faceRecord(language, qtplatform::systemFacesFound()) };
}

void Host::addSystemFaces() { addSystemFacesFor({}, {}); }

void Host::addSystemFacesFor(std::string_view language, const QString& text)
{
    if (!qtplatform::addSystemFaces(language, text))
        return;
    for (std::string_view face : registeredFaces())
        addToQt(face);
}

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
    if (auto fonts = loadFonts(); !fonts)
        return fonts;
    if (_options.rasterCache)
        _cacheFolder = qtplatform::RasterCache::defaultFolder();
    addSystemFacesWhereNeeded();
    makeScene();
    if (const std::optional<uint64_t> build = _cacheFolder ? qtplatform::RasterCache::programBuild() : std::nullopt)
        _rasterCache = std::make_unique<qtplatform::RasterCache>(_cacheFolder, *build);
    // The first screen's rasters are made on other threads while the window is made; only what the
    // screen shows, since a hidden prompt's rasters kept the drawing threads from the shown ones.
    scene::prepareFirstFrame(*_artwork, scene::GENDER_SCREEN,
        std::min(double(_options.width) / _artwork->stageWidth, double(_options.height) / _artwork->stageHeight), _stage->pixelRatio(),
        [this](const std::string& path) {
            const display::Element* element = elementAtPath(path);
            return !element || element->visible();
        }, _rasterCache.get());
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
    presentSheetsInWindow();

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

void Host::presentSheetsInWindow()
{
    qtplatform::SheetShareService* shares = _backends->sheetShares();
    if (!shares)
        return;
    qtplatform::SheetShareService::Presenter presenter;
    presenter.pictureName = [this] {
        const std::string creature = _main->resultCreature();
        return creature.empty() ? QCoreApplication::translate("ShareSheet", "Picture of your result")
                                : QCoreApplication::translate("ShareSheet", "Picture of your result: %1").arg(QString::fromStdString(creature));
    };
    presenter.present = [this](qtplatform::ShareSheetContent& content, qtplatform::ShareSheetServices& services) {
        // A dialog of its own only over a window larger than a phone's.
        if (!qtplatform::phoneSized(QSize(_stage->displayWidth(), _stage->displayHeight())))
            return false;
        _sheet = std::make_unique<qtplatform::WindowSheet>(std::move(content), std::move(services), [this] { sheetChanged(); });
        _sheet->resize(QSizeF(_stage->displayWidth(), _stage->displayHeight()));
        sheetChanged();
        return true;
    };
    shares->setPresenter(std::move(presenter));
}

void Host::sheetChanged()
{
    // The sheet is drawn over the display and read in its place: what a screen reader finds
    // changes with it.
    _stage->markDirty();
    _stage->markStructureChanged();
}

bool Host::closeSheet()
{
    if (!_sheet)
        return false;
    _sheet->close();
    _sheet.reset();
    sheetChanged();
    return true;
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
    if (_sheet)
        _sheet->resize(QSizeF(width, height));
}

void Host::setPixelRatio(double ratio)
{
    _stage->setPixelRatio(ratio);
}

void Host::frameDrawn()
{
    if (std::exchange(_framesDrawn, true))
        return;
    // The rasters the first frame had to make are written meanwhile, on a thread of their own.
    // The record of the system's faces too, whose folder the raster cache has made.
    if (_rasterCache) {
        _rasterWriter = std::thread([cache = _rasterCache.get(), folder = _cacheFolder, record = std::exchange(_faceRecord, {})] {
            cache->writeSaved();
            if (!record.first.empty())
                folder->write(record.first, record.second);
        });
    }
    // After the frame is on screen, not inside its paint; on a timer rather than a queued call,
    // so that a quit already asked for (as after the first frame of a start-up measurement) ends
    // the program first.
    _afterFirstFrame = std::make_unique<QObject>();
    QTimer::singleShot(1, Qt::PreciseTimer, _afterFirstFrame.get(), [this] { _backends->startMedia(); });
}

void Host::pointerDown(double displayX, double displayY)
{
    // A press that comes before the sound device is open waits for it, so its sound is heard.
    _backends->startSoundOutput();
    // The share sheet covers the app and takes every press, as a phone's own sheet does.
    if (_sheet) {
        _sheet->press(QPointF(displayX, displayY));
        if (_sheet->closed()) {
            _sheet.reset();
            sheetChanged();
        }
        return;
    }
    // The interstitial covers the app and takes every press; one press dismisses it.
    if (_interstitial && _interstitial->dismiss())
        return;
    _stage->press({ displayX, displayY });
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
    pointerDown(r.x + r.w / 2, r.y + r.h / 2);
    return true;
}

void Host::pressAtStage(double stageX, double stageY)
{
    display::Point p = _stage->shown(_main->transform().map({ stageX, stageY }));
    pointerDown(p.x, p.y);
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

void Host::paintDisplay(QPainter& painter) const
{
    painter.fillRect(QRect(0, 0, _stage->displayWidth(), _stage->displayHeight()), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // When the whole display is drawn again (a new screen, a step of the scan) the window shows the
    // display's kept frame, so that a screenshot taken next is a copy of what is shown. A live
    // video's new frames are drawn straight onto the surface: copying each one through the frame
    // cost the camera about a sixth more of a core at 1080x1920. The kept frame draws their area
    // when it is next asked for.
    // The kept frame is made at the display's pixel ratio, which the window keeps at its own; a
    // surface of another density is drawn on directly.
    if (painter.device()->devicePixelRatio() == _stage->pixelRatio() && painter.worldTransform().isIdentity() && !_stage->frameChangedInPart())
        painter.drawImage(QPointF(0, 0), display::imageOf(_stage->frame()));
    else
        _stage->paintContent(painter);
    if (_interstitial)
        _interstitial->draw(painter, _stage->displayWidth(), _stage->displayHeight());
    if (_sheet)
        _sheet->draw(painter);
}

QImage Host::renderDisplay() const
{
    // In the screen's pixels: on a phone at scale 2 the shot of a 360x720 window is 720x1440.
    QImage image(_stage->pixelWidth(), _stage->pixelHeight(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(_stage->pixelRatio());
    QPainter painter(&image);
    paintDisplay(painter);
    return image;
}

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
