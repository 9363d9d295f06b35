#include "host/Host.h"

#include "ads/SimAdService.h"
#include "host/CameraWiring.h"
#include "host/DesktopShareService.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/MixerClock.h"
#include "platform/audio/MixerSoundSystem.h"
#include "platform/display/PictureElement.h"
#include "platform/display/Render.h"
#include "platform/display/VideoElement.h"
#include "platform/qt/AudioOutput.h"
#include "platform/qt/QtPictureLoader.h"
#include "platform/qt/QtServices.h"
#include "platform/sim/SimServices.h"
#include "platform/sim/VirtualClock.h"
#include "scene/Catalogue.h"
#include "scene/FirstFrame.h"
#include "share/ShareButton.h"
#include "share/feedbackcopy_4.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTimer>

#include <chrono>
#include <cmath>

namespace host {

namespace {

constexpr int INTERSTITIAL_MS = 5000;

}

Host::Host(HostOptions options)
    : _options(std::move(options))
{
}

Host::~Host()
{
    // The display tree goes first: its elements hold references into the services below.
    _stage.reset();
}

bool Host::makeServices(std::string& error)
{
    if (!_options.tracePath.empty())
        _trace = std::make_unique<FileTrace>(_options.tracePath);
    else
        _trace = std::make_unique<platform::NullTrace>();
    _log = std::make_unique<qtplatform::StreamLog>(_options.logPath);

    if (_options.virtualTime) {
        auto clock = std::make_unique<sim::VirtualClock>();
        _virtualClock = clock.get();
        _baseTimers = std::move(clock);
    } else {
        _baseTimers = std::make_unique<qtplatform::QtTimers>();
    }
    _timers = std::make_unique<TracingTimers>(*_baseTimers, *_trace);

    if (_options.seed)
        _random = std::make_unique<sim::SeededRandom>(*_options.seed);
    else
        _random = std::make_unique<qtplatform::SystemRandom>();

    // A stereo mix, though every sound of the artwork is mono: sound servers size their buffers in
    // bytes, and a mono stream measured as twice the delay between a mute and its silence.
    _mixer = std::make_unique<audio::Mixer>(audio::Mixer::DEFAULT_SAMPLE_RATE, 2);
    _sounds = std::make_unique<audio::MixerSoundSystem>(*_mixer, *_trace);
    if (_virtualClock)
        _mixerClock = std::make_unique<audio::MixerClock>(*_mixer);
    else
        _audioOutput = qtplatform::AudioOutput::start(*_mixer);

    _lifecycle = std::make_unique<sim::SimLifecycle>();
    auto feed = std::make_shared<QObject>();
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, feed.get(), [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            activate();
        else
            deactivate();
    });
    _lifecycleFeed = feed;

    qtplatform::QtDeviceInfo system;
    _device = std::make_unique<sim::SimDeviceInfo>(_options.language.value_or(system.languageCode()),
        _options.manufacturer.value_or(system.manufacturer()));

    bool scripted = !_options.scriptPath.empty() || !_options.demoFolder.empty();
    if (scripted)
        _baseBrowser = std::make_unique<sim::RecordingBrowser>();
    else
        _baseBrowser = std::make_unique<qtplatform::QtBrowser>();
    _browser = std::make_unique<TracingBrowser>(*_baseBrowser, *_trace);

    if (_options.simulatedAds) {
        auto simAds = std::make_unique<ads::SimAdService>(*_timers, _options.adFetchDelayMs);
        _simAds = simAds.get();
        _simAds->setPresenter([this](const std::string& tag) { presentInterstitial(tag); });
        _baseAds = std::move(simAds);
    } else {
        _baseAds = std::make_unique<ads::NoAdService>();
    }
    _ads = std::make_unique<ads::TracingAdService>(*_baseAds, *_trace);
    _share = std::make_unique<DesktopShareService>(_options.shareFolder, _device->languageCode(), *_trace, *_log);

    CameraWiring wiring = makeCameraWiring(_options, *_timers, *_trace, scripted);
    if (!wiring.error.empty()) {
        error = wiring.error;
        return false;
    }
    _cameras = std::move(wiring.cameras);
    _cameraRoll = std::make_unique<TracingCameraRoll>(std::move(wiring.cameraRoll), *_trace);
    _scriptedRoll = wiring.scriptedRoll;
    _pictures = std::move(wiring.pictures);
    return true;
}

void Host::registerClasses()
{
    _builder->registerClass(std::string(scene::SHARE_BUTTON_CLASS), [this](scene::ElementParts parts) -> std::unique_ptr<display::Element> {
        return std::make_unique<share::ShareButton>(std::move(parts), share::ShareButtonServices { *_share, *_device, *_log });
    });
    _builder->registerClass(std::string(scene::FEEDBACK_CLASS), [this](scene::ElementParts parts) -> std::unique_ptr<display::Element> {
        return std::make_unique<share::feedbackcopy_4>(std::move(parts), share::OverlayServices { *_timers, *_device, *_browser });
    });
}

bool Host::start(std::string& error)
{
    if (!makeServices(error))
        return false;
    if (auto* trace = dynamic_cast<FileTrace*>(_trace.get()); trace && !trace->ok()) {
        error = "cannot write the trace file '" + _options.tracePath + "'";
        return false;
    }
    if (auto* log = dynamic_cast<qtplatform::StreamLog*>(_log.get()); log && !log->ok()) {
        error = "cannot write the log file '" + _options.logPath + "'";
        return false;
    }

    scene::ArtworkLoad load = scene::loadArtwork(scene::builtInArtworkFiles());
    if (!load.artwork) {
        error = load.error;
        return false;
    }
    _artwork = std::move(load.artwork);
    for (const std::string& font : _artwork->fonts) {
        if (QFontDatabase::addApplicationFontFromData(QByteArray::fromStdString(font)) < 0) {
            error = "artwork: a bundled font cannot be read";
            return false;
        }
    }
    // The first screen's rasters are made on other threads while the rest of start-up goes on.
    scene::prepareFirstFrame(*_artwork, scene::GENDER_SCREEN,
        std::min(double(_options.width) / _artwork->stageWidth, double(_options.height) / _artwork->stageHeight));
    // Only the headers are read before the first frame; the samples are made ready meanwhile.
    for (auto& [name, bytes] : _artwork->sounds) {
        if (!_sounds->prepareAsset(name, std::move(bytes))) {
            error = "artwork: the sound '" + name + "' cannot be played: " + _sounds->errors().back().message;
            return false;
        }
    }

    _builder = std::make_unique<scene::SceneBuilder>(*_artwork);
    registerClasses();
    _stage = std::make_unique<display::Stage>(_options.width, _options.height);
    app::MainServices services { *_timers, *_random, *_sounds, *_lifecycle, *_log, *_cameras, *_cameraRoll, *_pictures, *_ads };
    auto main = std::make_unique<app::Main>(*_builder, services);
    _main = main.get();
    layoutMainClip();
    _stage->addChild(std::move(main));
    return true;
}

void Host::layoutMainClip()
{
    const double scale = std::min(double(_stage->displayWidth()) / _artwork->stageWidth, double(_stage->displayHeight()) / _artwork->stageHeight);
    _main->setScale(scale, scale);
    _main->setPosition((_stage->displayWidth() - _artwork->stageWidth * scale) / 2, (_stage->displayHeight() - _artwork->stageHeight * scale) / 2);
}

void Host::resizeDisplay(int width, int height)
{
    _stage->resize(width, height);
    layoutMainClip();
}

void Host::pointerDown(double displayX, double displayY)
{
    if (_interstitialTag) {
        // The interstitial covers the app and takes every press; one press dismisses it.
        _interstitialTag.reset();
        _stage->markDirty();
        return;
    }
    _stage->press({ displayX, displayY });
}

display::Element* Host::elementAtPath(const std::string& path) const
{
    display::Element* element = _main;
    size_t begin = 0;
    while (element && begin <= path.size()) {
        size_t dot = path.find('.', begin);
        std::string part = path.substr(begin, dot == std::string::npos ? std::string::npos : dot - begin);
        if (part.empty())
            return nullptr;
        element = element->childByName(part);
        if (dot == std::string::npos)
            break;
        begin = dot + 1;
    }
    return element == _main ? nullptr : element;
}

bool Host::pressPath(const std::string& path)
{
    display::Element* element = elementAtPath(path);
    if (!element)
        return false;
    display::Rect r = element->transformTo(nullptr).mapRect(element->contentBounds());
    pointerDown(r.x + r.w / 2, r.y + r.h / 2);
    return true;
}

void Host::pressAtStage(double stageX, double stageY)
{
    display::Point p = _main->transform().map({ stageX, stageY });
    pointerDown(p.x, p.y);
}

void Host::activate()
{
    _lifecycle->simulateActivate();
}

void Host::deactivate()
{
    _lifecycle->simulateDeactivate();
}

void Host::wait(int ms)
{
    if (!_virtualClock) {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
        return;
    }
    // Decodes running off the main thread finish and report first, so a script that picks a
    // picture and waits sees the same outcome on every run.
    settleBackgroundWork();
    const int64_t end = _virtualClock->now() + std::max(0, ms);
    // Sound moves in step with the timers, so a sound started by a timer is as far along at the
    // end as it would be on real time.
    while (true) {
        int64_t next = _virtualClock->nextDue();
        if (next < 0 || next > end)
            break;
        _mixerClock->advanceTo(std::chrono::milliseconds(next));
        _virtualClock->advance(next - _virtualClock->now());
        settleBackgroundWork();
    }
    _mixerClock->advanceTo(std::chrono::milliseconds(end));
    _virtualClock->advance(end - _virtualClock->now());
}

void Host::settleBackgroundWork()
{
    if (auto* loader = dynamic_cast<qtplatform::QtPictureLoader*>(_pictures.get()))
        loader->waitForDecodes();
    QCoreApplication::processEvents();
}

void Host::presentInterstitial(const std::string& tag)
{
    _interstitialTag = tag;
    int generation = ++_interstitialGeneration;
    _stage->markDirty();
    _baseTimers->start(INTERSTITIAL_MS, [this, generation] {
        if (generation != _interstitialGeneration || !_interstitialTag)
            return;
        _interstitialTag.reset();
        _stage->markDirty();
    });
}

void Host::drawInterstitial(QPainter& painter) const
{
    const QRect area(0, 0, _stage->displayWidth(), _stage->displayHeight());
    painter.fillRect(area, QColor(12, 16, 32, 235));
    QFont title("DejaVu Sans");
    title.setBold(true);
    title.setPixelSize(std::max(12, area.width() / 14));
    painter.setFont(title);
    painter.setPen(Qt::white);
    QRect upper(0, area.height() / 3, area.width(), area.height() / 6);
    painter.drawText(upper, Qt::AlignCenter, "Advertisement");
    QFont label("DejaVu Sans");
    label.setPixelSize(std::max(10, area.width() / 22));
    painter.setFont(label);
    QRect middle(0, area.height() / 2, area.width(), area.height() / 10);
    painter.drawText(middle, Qt::AlignCenter, QString::fromStdString(*_interstitialTag));
    QRect lower(0, area.height() * 2 / 3, area.width(), area.height() / 10);
    painter.setPen(QColor(200, 210, 230));
    painter.drawText(lower, Qt::AlignCenter, "tap to close");
}

void Host::paintDisplay(QPainter& painter) const
{
    painter.fillRect(QRect(0, 0, _stage->displayWidth(), _stage->displayHeight()), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    _stage->paintContent(painter);
    if (_interstitialTag)
        drawInterstitial(painter);
}

QImage Host::renderDisplay() const
{
    QImage image(_stage->displayWidth(), _stage->displayHeight(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    paintDisplay(painter);
    return image;
}

namespace {

QJsonObject boundsJson(const display::Rect& r)
{
    return { { "x", r.x }, { "y", r.y }, { "w", r.w }, { "h", r.h } };
}

const char* contentKind(const display::Element& element)
{
    if (dynamic_cast<const display::VideoElement*>(&element))
        return "video";
    if (dynamic_cast<const platform::PictureLoad*>(&element))
        return "picture";
    if (dynamic_cast<const display::PictureElement*>(&element))
        return "still";
    return "artwork";
}

}

std::string Host::dump() const
{
    QJsonObject elements;
    auto describe = [&](const std::string& path) {
        display::Element* element = elementAtPath(path);
        if (!element)
            return;
        QJsonObject o = boundsJson(element->transformTo(_main).mapRect(element->contentBounds()));
        auto* clip = dynamic_cast<display::Clip*>(element);
        o["shown"] = element->visible();
        o["frame"] = clip ? clip->currentFrame() : 1;
        o["frames"] = clip ? clip->totalFrames() : 1;
        o["handlers"] = element->pressHandlerCount();
        elements[QString::fromStdString(path)] = o;
    };
    const bool photo = _main->currentFrame() == scene::PHOTO_SCREEN;
    if (photo) {
        for (auto name : scene::PHOTO_ELEMENTS)
            describe(std::string(name));
    } else {
        for (auto name : scene::GENDER_ELEMENTS)
            describe(std::string(name));
    }
    describe(std::string(scene::FEEDBACK));
    describe(std::string(scene::FEEDBACK) + "." + std::string(scene::FEEDBACK_BUTTON));
    describe(std::string(scene::FEEDBACK) + "." + std::string(scene::FEEDBACK_MENU));

    QJsonArray area;
    if (display::Element* videoCont = _main->childByName(scene::VIDEO_CONT)) {
        if (videoCont->graphic()) {
            QJsonObject own = boundsJson(videoCont->graphic()->bounds());
            own["kind"] = "artwork";
            own["scaleX"] = 1;
            own["scaleY"] = 1;
            own["rotation"] = 0;
            area.append(own);
        }
        for (const auto& child : videoCont->children()) {
            QJsonObject o = boundsJson(child->bounds());
            o["kind"] = contentKind(*child);
            o["x"] = child->x();
            o["y"] = child->y();
            o["scaleX"] = child->scaleX();
            o["scaleY"] = child->scaleY();
            o["rotation"] = child->rotation();
            area.append(o);
        }
    }

    QJsonArray playing;
    for (const auto& voice : _sounds->playing())
        playing.append(QJsonObject { { "sound", QString::fromStdString(voice.name) }, { "loops", voice.loops } });

    QJsonObject root {
        { "screen", _main->currentFrame() },
        { "display", QJsonObject { { "w", _stage->displayWidth() }, { "h", _stage->displayHeight() } } },
        { "stage", QJsonObject { { "w", _artwork->stageWidth }, { "h", _artwork->stageHeight } } },
        { "volume", _sounds->volume() },
        { "elements", elements },
        { "videoCont", area },
        { "playing", playing },
        { "top", _main->topChild() ? QString::fromStdString(_main->topChild()->name()) : QString() },
        { "clicks", _main->clickCount() },
        { "interstitial", _interstitialTag ? QString::fromStdString(*_interstitialTag) : QString() },
    };
    if (_virtualClock)
        root["time"] = qint64(_virtualClock->now());
    return QJsonDocument(root).toJson(QJsonDocument::Compact).toStdString();
}

}
