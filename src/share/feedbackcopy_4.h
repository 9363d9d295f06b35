#pragma once

#include "platform/Browser.h"
#include "platform/DeviceInfo.h"
#include "platform/Timers.h"
#include "platform/display/tree/Clip.h"
#include "scene/SceneBuilder.h"

#include <string>

namespace share {

struct OverlayServices {
    platform::Timers& timers;
    platform::DeviceInfo& device;
    platform::Browser& browser;
};

// The rate prompt overlay: a button that floats above both screens and opens the prompt; the
// prompt's `yes` sends the user to the app's page in the device's store, `no` closes it.
class feedbackcopy_4 final : public display::Clip {
public:
    feedbackcopy_4(scene::ElementParts parts, OverlayServices services);

    static const std::string APPLE_APP_ID;
    static const std::string PLAY_APP_ID;
    static const std::string PLAY_STORE_BASE_URI;
    static const std::string PLAY_REVIEW;
    static const std::string APP_STORE_BASE_URI;

    static std::string androidAddress();
    static std::string appStoreAddress();

private:
    void overlaySetup();
    void onTop();
    void openMenu(const display::Press&);
    void yesHandler(const display::Press&);
    void noHandler(const display::Press&);
    void openRatePage();
    bool isAndroid() const;

    OverlayServices _services;
    display::Element* feedbackButton = nullptr;
    display::Element* feedbackMenu = nullptr;
};

}
