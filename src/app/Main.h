#pragma once

#include "platform/AdService.h"
#include "platform/CameraRoll.h"
#include "platform/Cameras.h"
#include "platform/DebugLog.h"
#include "platform/Lifecycle.h"
#include "platform/Random.h"
#include "platform/Sounds.h"
#include "platform/Timers.h"
#include "platform/display/pictures/PictureElement.h"
#include "platform/display/pictures/PictureLoad.h"
#include "platform/display/video/VideoElement.h"
#include "scene/MainClip.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace app {

// The services the main clip's controller speaks to, all owned outside it and outliving it, and the
// maker of the camera-roll picker, which the controller makes first and keeps for its whole life.
struct MainServices {
    platform::Timers& timers;
    platform::Random& random;
    platform::SoundSystem& sounds;
    platform::Lifecycle& lifecycle;
    platform::DebugLog& log;
    platform::Cameras& cameras;
    std::function<std::unique_ptr<platform::CameraRoll>()> makeCameraRoll; // never answers null
    platform::PictureLoader& pictures;
    platform::AdService& ads;
};

// The controller of the main clip: start-up and sound, both screens and their presses, the photo
// sources, the scan and its result, and the ad cadence of counted presses.
class Main final : public scene::MainClip {
public:
    // Made with its first screen; it starts when it is added to the display.
    static std::unique_ptr<Main> create(const scene::SceneBuilder& builder, MainServices services);
    // Made in place on the display, which owns it, and started at once, as a runtime that makes
    // the root clip itself does.
    static Main& createOn(display::Element& displayParent, const scene::SceneBuilder& builder, MainServices services);

    // Read-only views for the host's dump and for tests.
    bool sexM() const { return _sexM; }
    int32_t clickCount() const { return _clicks; }
    const platform::Camera* camera() const { return _camera; }
    // The creature of the result shown ("Mighty Dragon"), in the interface language; empty while
    // the scan control shows no result.
    std::string resultCreature() const;

private:
    Main(const scene::SceneBuilder& builder, MainServices services);
    void start();

    // Start-up and sound.
    void addedToStageHandler(bool fromNotice);
    void addListeners();
    void handleDeactivate();
    void handleActivate();

    // Screens and presses.
    void screenBuilt() override;
    void bindElements();
    void maleBtnHandler(const display::Press&);
    void femaleBtnHandler(const display::Press&);
    void chooseGender(bool male);
    void topBannerHandler(const display::Press&);
    void initFrame2();
    void makeBtnHandler(const display::Press&);
    void sexBtnHandler(const display::Press&);
    void newBtnHandler(const display::Press&);
    void clicks();

    // Photo sources.
    platform::Camera* getCamera(platform::CameraPosition wanted);
    void cameraStep(platform::CameraPosition wanted);
    void connectCamera();
    void cameraBtnHandler(const display::Press&);
    void insertBtnHandler(const display::Press&);
    void camerarRollError();
    void imageSelected(const platform::PickedFile& file);
    void imageLoaded(platform::PictureLoad* completed);
    void imageLoadFailed();

    // Scan and result.
    void scanBtnHanler(const display::Press&);
    void facesDetected();
    void noFacesDetected();
    void rollNet();
    void hideNet();

    // Ads.
    void cadenceStep();
    void crosspromoAd();
    void advertisingAd();

    MainServices _services;

    // The elements of the screen shown; null where the screen shown has no such element.
    display::Clip* maleBtn = nullptr;
    display::Clip* femaleBtn = nullptr;
    display::Clip* topBanner = nullptr;
    display::Clip* videoCont = nullptr;
    display::Clip* makeBtn = nullptr;
    display::Clip* insertBtn = nullptr;
    display::Clip* cameraBtn = nullptr;
    display::Clip* scanBtn = nullptr;
    display::Clip* net = nullptr;
    display::Element* shareBtn = nullptr;
    display::Clip* newBtn = nullptr;
    display::Clip* sexBtn = nullptr;

    bool _sexM = false; // true = male; false until the first choice
    platform::Camera* _camera = nullptr;
    display::ElementRef<display::VideoElement> _video;
    display::Picture _photoBMD;
    display::ElementRef<display::PictureElement> _photoBitmap;
    std::unique_ptr<platform::Sound> _clickSnd;
    std::unique_ptr<platform::Sound> _scanSnd;
    std::unique_ptr<platform::Sound> _colorSnd;
    std::unique_ptr<platform::Sound> _backSnd;
    platform::SoundChannel _channel1;
    int32_t _clicks = 0;
    display::ElementRef<platform::PictureLoad> _imageLoader;
    std::unique_ptr<platform::CameraRoll> _cameraRoll;

    // The latest picked picture until it is placed in the picture area, which then owns it.
    std::unique_ptr<platform::PictureLoad> _unplacedPicture;
    int _addedToStageSubscription = 0;
};

}
