// Main, in the order of its sections (each opens with a [SECTION] line):
//   Start-up and sound    creation, the start on the display, the listeners, de- and activation
//   Screens and presses   each screen's elements bound as it is built, the controls' handlers
//   Photo sources         the cameras and their placement, the picker, the picture loads
//   Scan and result       the still, the scan's steps, the result or the no-face frame, its creature
//   Ads                   the cadence of counted presses and the two interstitials

#include "app/Main.h"

#include "BuildConfig.h"
#include "ads/Cadence.h"
#include "app/Placement.h"
#include "platform/display/tree/Render.h"
#include "scene/Catalogue.h"

#include <cmath>

namespace app {

using platform::CameraPosition;

namespace {

constexpr int CAPTURE_WIDTH = 580;
constexpr int CAPTURE_HEIGHT = 434;
constexpr int CAPTURE_FPS = 30;
constexpr int SCAN_STEP_MS = 500;
constexpr int LOOP_FOREVER = 9999;
constexpr int PLAY_ONCE = 1;
constexpr uint32_t OPAQUE_WHITE = 0xFFFFFFFF;

}

// [SECTION] Start-up and sound

Main::Main(const scene::SceneBuilder& builder, MainServices services)
    : scene::MainClip(builder)
    , _services(std::move(services))
{
    _cameraRoll = _services.makeCameraRoll();
}

std::unique_ptr<Main> Main::create(const scene::SceneBuilder& builder, MainServices services)
{
    std::unique_ptr<Main> main(new Main(builder, services));
    main->start();
    return main;
}

Main& Main::createOn(display::Element& displayParent, const scene::SceneBuilder& builder, MainServices services)
{
    Main* main = displayParent.addChild(std::unique_ptr<Main>(new Main(builder, services)));
    main->start();
    return *main;
}

void Main::start()
{
    buildFirstScreen();
    if (onStage()) {
        addedToStageHandler(false);
        return;
    }
    _addedToStageSubscription = subscribeAddedToStage([this] { addedToStageHandler(true); });
}

void Main::addedToStageHandler(bool fromNotice)
{
    addListeners();
    _services.ads.start(config::PUBLISHER_ID, 0);
    _services.ads.fetch(ads::CROSSPROMO);
    _services.ads.fetch(ads::ADVERTISING);
    if (fromNotice)
        unsubscribeAddedToStage(_addedToStageSubscription);
    gotoAndStop(scene::GENDER_SCREEN);
    maleBtn->addPressHandler(this, &Main::maleBtnHandler);
    femaleBtn->addPressHandler(this, &Main::femaleBtnHandler);
    topBanner->addPressHandler(this, &Main::topBannerHandler);
    _clickSnd = _services.sounds.makeSound(scene::CLICK_SND);
    _scanSnd = _services.sounds.makeSound(scene::SCAN_SND);
    _colorSnd = _services.sounds.makeSound(scene::COLOR_SND);
    _backSnd = _services.sounds.makeSound(scene::BACK_SND);
    _backSnd->play(0, LOOP_FOREVER);
    _channel1 = platform::SoundChannel();
}

void Main::addListeners()
{
    _services.lifecycle.subscribeDeactivate([this] { handleDeactivate(); });
    _services.lifecycle.subscribeActivate([this] { handleActivate(); });
}

void Main::handleDeactivate()
{
    _services.sounds.setVolume(0);
}

void Main::handleActivate()
{
    if (_services.sounds.volume() == 0)
        _services.sounds.setVolume(1);
}

// [SECTION] Screens and presses

void Main::screenBuilt()
{
    bindElements();
}

void Main::bindElements()
{
    maleBtn = find(scene::MALE_BTN);
    femaleBtn = find(scene::FEMALE_BTN);
    topBanner = find(scene::TOP_BANNER);
    videoCont = find(scene::VIDEO_CONT);
    makeBtn = find(scene::MAKE_BTN);
    insertBtn = find(scene::INSERT_BTN);
    cameraBtn = find(scene::CAMERA_BTN);
    scanBtn = find(scene::SCAN_BTN);
    net = find(scene::NET);
    shareBtn = find<display::Element>(scene::SHARE_BTN);
    newBtn = find(scene::NEW_BTN);
    sexBtn = find(scene::SEX_BTN);
}

void Main::maleBtnHandler(const display::Press&)
{
    chooseGender(true);
}

void Main::femaleBtnHandler(const display::Press&)
{
    chooseGender(false);
}

void Main::chooseGender(bool male)
{
    _sexM = male;
    // The photo screen about to be entered is made afresh, so nothing of an earlier visit is left to
    // take out of its picture area.
    _imageLoader.reset();
    _unplacedPicture.reset();
    _video.reset();
    initFrame2();
    clicks();
}

void Main::topBannerHandler(const display::Press&)
{
}

void Main::initFrame2()
{
    gotoAndStop(scene::PHOTO_SCREEN);
    insertBtn->setVisible(true);
    makeBtn->setVisible(true);
    cameraBtn->setVisible(false);
    scanBtn->setVisible(false);
    scanBtn->gotoAndStop(scene::SCAN_READY);
    shareBtn->setVisible(false);
    newBtn->setVisible(false);
    sexBtn->setVisible(false);
    net->gotoAndStop(scene::NET_REST);
    // On a photo screen entered before, only the scan control's registration changes anything: it
    // arms the control again after a scan.
    makeBtn->addPressHandler(this, &Main::makeBtnHandler);
    insertBtn->addPressHandler(this, &Main::insertBtnHandler);
    scanBtn->addPressHandler(this, &Main::scanBtnHanler);
    sexBtn->addPressHandler(this, &Main::sexBtnHandler);
    newBtn->addPressHandler(this, &Main::newBtnHandler);
    cameraBtn->addPressHandler(this, &Main::cameraBtnHandler);
    cameraStep(CameraPosition::Back);
}

void Main::makeBtnHandler(const display::Press&)
{
    makeBtn->setVisible(false);
    insertBtn->setVisible(false);
    scanBtn->setVisible(true);
    cameraBtn->setVisible(true);
    clicks();
}

void Main::sexBtnHandler(const display::Press&)
{
    gotoAndStop(scene::GENDER_SCREEN);
    maleBtn->addPressHandler(this, &Main::maleBtnHandler);
    femaleBtn->addPressHandler(this, &Main::femaleBtnHandler);
    clicks();
}

void Main::newBtnHandler(const display::Press&)
{
    initFrame2();
    clicks();
    if (auto* feedback = childByName(scene::FEEDBACK)) {
        if (auto* menu = feedback->childByName(scene::FEEDBACK_MENU))
            menu->setVisible(true);
    }
}

void Main::clicks()
{
    _clickSnd->play(0, PLAY_ONCE);
    cadenceStep();
}

// [SECTION] Photo sources

platform::Camera* Main::getCamera(CameraPosition wanted)
{
    const int n = _services.cameras.list();
    for (int index = 0; index < n; ++index) {
        platform::Camera* camera = _services.cameras.cameraAt(index);
        if (camera && camera->position() == wanted)
            return camera;
    }
    return _services.cameras.defaultCamera();
}

void Main::cameraStep(CameraPosition wanted)
{
    _camera = getCamera(wanted);
    if (!_camera) {
        _services.log.write("No camera is installed.");
        return;
    }
    _services.log.write("Camera is installed.");
    _camera->requestMode(CAPTURE_WIDTH, CAPTURE_HEIGHT, CAPTURE_FPS, true);
    connectCamera();
}

void Main::connectCamera()
{
    if (_video) {
        videoCont->removeChild(_video.get());
        _video.reset();
    } else if (_imageLoader) {
        videoCont->removeChild(_imageLoader.get());
        _imageLoader.reset();
        _unplacedPicture.reset();
    }
    const double areaWidth = videoCont->width();
    const double areaHeight = videoCont->height();
    const int cw = _camera->captureWidth();
    const int ch = _camera->captureHeight();
    auto video = std::make_unique<display::VideoElement>(cw, ch);
    const VideoPlacement placement = placeVideo(_camera->position(), areaWidth, areaHeight, cw, ch);
    video->setRotation(placement.rotation);
    video->setPosition(placement.x, placement.y);
    _camera->attach(*video);
    _video = videoCont->addChild(std::move(video));
}

void Main::cameraBtnHandler(const display::Press&)
{
    if (!_camera)
        return;
    cameraStep(_camera->position() == CameraPosition::Front ? CameraPosition::Back : CameraPosition::Front);
}

void Main::insertBtnHandler(const display::Press&)
{
    _cameraRoll->subscribeSelected(this, [this](const platform::PickedFile& file) { imageSelected(file); });
    _cameraRoll->subscribeError(this, [this] { camerarRollError(); });
    _cameraRoll->browseForImage();
    clicks();
}

void Main::camerarRollError()
{
    _services.log.write("ERROOOOOR!");
}

void Main::imageSelected(const platform::PickedFile& file)
{
    // An earlier selection that was never placed can no longer be (only the latest one is), so it
    // goes now rather than lingering with its pixels until the screen is left.
    _unplacedPicture = _services.pictures.makePictureLoad();
    platform::PictureLoad* element = _unplacedPicture.get();
    element->setPickedPath(file.path);
    _imageLoader = element;
    if (file.async) {
        element->subscribeLoaded([this, element] { imageLoaded(element); });
        element->subscribeFailed([this] { imageLoadFailed(); });
        element->load(file);
        return;
    }
    element->load(file);
    imageLoaded(element);
}

void Main::imageLoaded(platform::PictureLoad* completed)
{
    // Only the latest selection is placed, and only by its own load: a late completion of an earlier
    // pick must not place a newer picture that is still loading.
    if (!completed || _imageLoader.get() != completed || _unplacedPicture.get() != completed)
        return;
    if (currentFrame() != scene::PHOTO_SCREEN)
        return;
    const auto fit = fitPicture(completed->width(), completed->height(), scene::PICTURE_AREA_SIDE);
    if (!fit)
        return; // nothing was decoded: a failed load
    completed->setScale(fit->factor, fit->factor);
    completed->setPosition(fit->x, fit->y);
    videoCont->addChild(std::move(_unplacedPicture));
    makeBtn->setVisible(false);
    insertBtn->setVisible(false);
    scanBtn->setVisible(true);
}

void Main::imageLoadFailed()
{
}

// [SECTION] Scan and result

void Main::scanBtnHanler(const display::Press&)
{
    scanBtn->removePressHandler(this, &Main::scanBtnHanler);
    cameraBtn->setVisible(false);
    const int stillWidth = static_cast<int>(std::floor(videoCont->width()));
    const int stillHeight = static_cast<int>(std::floor(videoCont->height()));
    // As many pixels per unit as the screen shows, so the still is as sharp as what it freezes.
    _photoBMD = display::Picture::ofUnits(stillWidth, stillHeight, OPAQUE_WHITE, videoCont->displayPixelRatio());
    display::drawInto(_photoBMD, *videoCont);
    _photoBitmap = videoCont->addChild(std::make_unique<display::StillElement>(_photoBMD));
    facesDetected();
    clicks();
}

void Main::facesDetected()
{
    scanBtn->gotoAndStop(scene::SCAN_SCANNING);
    _services.timers.startFor(lifetime(), SCAN_STEP_MS, [this] { rollNet(); });
    _channel1 = _scanSnd->play(0, LOOP_FOREVER);
}

// The no-face outcome. No step of the scan leads here yet: there is no face check to choose it.
void Main::noFacesDetected()
{
    scanBtn->addPressHandler(this, &Main::scanBtnHanler);
    if (_photoBitmap)
        videoCont->removeChild(_photoBitmap.get());
    scanBtn->gotoAndStop(scene::SCAN_NO_FACE);
    cameraBtn->setVisible(true);
}

void Main::rollNet()
{
    // The photo screen cannot be left while a scan runs; the check only guards against a timer
    // outliving its screen in a harness that drives the app in other ways.
    if (!net)
        return;
    net->nextFrame();
    _colorSnd->play(0, PLAY_ONCE);
    if (net->currentFrame() == net->totalFrames())
        _services.timers.startFor(lifetime(), SCAN_STEP_MS, [this] { hideNet(); });
    else
        _services.timers.startFor(lifetime(), SCAN_STEP_MS, [this] { rollNet(); });
}

void Main::hideNet()
{
    if (!net)
        return;
    net->gotoAndStop(scene::NET_REST);
    shareBtn->setVisible(true);
    newBtn->setVisible(true);
    sexBtn->setVisible(true);
    const int k = _services.random.uniformInt(1, scene::RESULTS_PER_GENDER);
    scanBtn->gotoAndStop(_sexM ? scene::MALE_RESULT_BASE + k : scene::FEMALE_RESULT_BASE + k);
    _channel1.stop();
}

std::string Main::resultCreature() const
{
    if (!scanBtn || scanBtn->currentFrame() <= scene::FEMALE_RESULT_BASE)
        return {};
    const scene::Artwork& artwork = builder().artwork();
    const scene::InstanceDef* instance = artwork.mainInstance(currentFrame(), scene::SCAN_BTN);
    const scene::SymbolDef* symbol = instance ? artwork.symbol(instance->symbol) : nullptr;
    const int frame = scanBtn->currentFrame();
    if (!symbol || frame > int(symbol->frameCreatures.size()))
        return {};
    return symbol->frameCreatures[size_t(frame - 1)];
}

// [SECTION] Ads

void Main::cadenceStep()
{
    switch (ads::cadenceStep(_clicks)) {
    case ads::CadenceAction::FetchAdvertising:
        _services.ads.fetch(ads::ADVERTISING);
        break;
    case ads::CadenceAction::ShowCrosspromo:
        crosspromoAd();
        break;
    case ads::CadenceAction::ShowAdvertisingThenFetchCrosspromo:
        advertisingAd();
        _services.ads.fetch(ads::CROSSPROMO);
        break;
    }
}

void Main::crosspromoAd()
{
    _services.log.write("crosspromo");
    if (_services.ads.isAvailable(ads::CROSSPROMO))
        _services.ads.show(ads::CROSSPROMO);
}

void Main::advertisingAd()
{
    _services.log.write("advertising");
    if (_services.ads.isAvailable(ads::ADVERTISING)) {
        _services.ads.show(ads::ADVERTISING);
        return;
    }
    if (_services.ads.isAvailable(ads::CROSSPROMO))
        _services.ads.show(ads::CROSSPROMO);
}

}
