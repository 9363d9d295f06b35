#include "AppHarness.h"

#include "platform/display/tree/ElementPath.h"
#include "share/AppClasses.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fixture {

AppHarness::AppHarness(HarnessOptions options)
    : cameras(std::make_unique<sim::SimCameras>(options.cameras))
    , device(options.language, options.manufacturer)
    , _share(options.share ? options.share : &share)
    , _browser(options.browser ? options.browser : &browser)
{
    // These hooks write to the same list as the other fakes, which keeps the order across devices.
    // They hold this, so the harness must stay at one address.
    log.forward = [this](std::string_view line) { events.push_back("log " + std::string(line)); };
    browser.forward = [this](std::string_view address) { events.push_back("browser.open " + std::string(address)); };
    lifecycle.onSubscribe = [this](const char* which) { events.push_back(std::string("subscribe ") + which); };

    scene::ArtworkLoad load = scene::loadArtwork(filesFrom(artworkFiles(options.artwork)));
    if (!load)
        ADD_FAILURE() << load.error();
    else
        _artwork = std::move(*load);
    _builder = std::make_unique<scene::SceneBuilder>(*_artwork);
    share::registerAppClasses(*_builder, { *_share, device, log, clock, *_browser });
    _stage = std::make_unique<display::Stage>(_artwork->stageWidth, _artwork->stageHeight);

    platform::SoundSystem& soundSystem = options.sounds ? *options.sounds : sounds;
    platform::AdService& adService = options.ads ? *options.ads : ads;
    platform::PictureLoader& pictureLoader = options.pictures ? *options.pictures : pictures;
    platform::Timers& timers = options.timers ? *options.timers : clock;
    // Works once: the roll is moved out to the app, and a second call would return null. Tests
    // still reach it through cameraRoll.
    auto makeCameraRoll = [this]() -> std::unique_ptr<platform::CameraRoll> {
        events.push_back("make cameraRoll");
        return std::move(rollForApp);
    };
    app::MainServices services { timers, random, soundSystem, lifecycle, log, *cameras, makeCameraRoll, pictureLoader, adService };
    if (options.addToStageFirst) {
        // Made in place on the display, which owns it.
        _main = &app::Main::createOn(*_stage, *_builder, services);
        return;
    }
    std::unique_ptr<app::Main> main = app::Main::create(*_builder, services);
    // The pointer is taken before the move, because the stage owns the clip from then on.
    _main = main.get();
    _stage->addChild(std::move(main));
}

AppHarness::~AppHarness()
{
    // The main clip goes with the stage, while the builder, artwork and fakes it may still use are
    // alive.
    _stage.reset();
}

display::Element* AppHarness::element(const std::string& path) const
{
    return display::elementAtPath(*_main, path);
}

// A missing path also gives false, so a false answer does not prove that the element exists.
bool AppHarness::shown(const std::string& path) const
{
    display::Element* e = element(path);
    return e && e->visible();
}

int AppHarness::frame(const std::string& path) const
{
    display::Clip* c = clip(path);
    return c ? c->currentFrame() : 0;
}

void AppHarness::press(const std::string& path)
{
    display::Element* e = element(path);
    ASSERT_NE(e, nullptr) << "no element " << path;
    // The bounds are mapped to display coordinates before the midpoint is taken: maleBtn, 240
    // square at (60, 400), is pressed at (180, 520). A failed assertion above leaves just this
    // function, and the calling test runs on.
    display::Rect r = e->transformTo(nullptr).mapRect(e->contentBounds());
    _stage->press({ r.x + r.w / 2, r.y + r.h / 2 });
}

// Moves a mark instead of erasing, so count still sees events already taken.
std::vector<std::string> AppHarness::takeEvents()
{
    std::vector<std::string> fresh(events.begin() + _taken, events.end());
    _taken = events.size();
    return fresh;
}

void AppHarness::forgetRecords()
{
    events.clear();
    events.shrink_to_fit();
    _taken = 0;
    log.lines.clear();
    log.lines.shrink_to_fit();
    browser.opened.clear();
    sounds.forgetEnded();
}

int AppHarness::count(const std::string& event) const
{
    return static_cast<int>(std::count(events.begin(), events.end(), event));
}

}
