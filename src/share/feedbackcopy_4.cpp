/*
 * Wires the rate button and its menu to press handlers, and asks the parent to raise the overlay
 * again and again through a timer that restarts itself. A press on the button shows the menu;
 * either answer hides it. Yes first picks a store address by device and opens it.
 */
#include "share/feedbackcopy_4.h"

#include "BuildConfig.h"
#include "scene/Catalogue.h"

namespace share {

namespace {

constexpr int RAISE_MS = 300;

}

const std::string feedbackcopy_4::APPLE_APP_ID = config::APPLE_APP_ID;
const std::string feedbackcopy_4::PLAY_APP_ID = config::PLAY_APP_ID;
const std::string feedbackcopy_4::PLAY_STORE_BASE_URI = "market://details?id=air.";
const std::string feedbackcopy_4::PLAY_REVIEW = "&reviewId=0";
const std::string feedbackcopy_4::APP_STORE_BASE_URI = std::string("itms-apps://") + config::APP_STORE_HOST
    + "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=";

std::string feedbackcopy_4::androidAddress()
{
    return PLAY_STORE_BASE_URI + PLAY_APP_ID + PLAY_REVIEW;
}

std::string feedbackcopy_4::appStoreAddress()
{
    return APP_STORE_BASE_URI + APPLE_APP_ID;
}

feedbackcopy_4::feedbackcopy_4(scene::ElementParts parts, OverlayServices services)
    : display::Clip(parts.name, parts.frames)
    , _services(services)
{
    // The children are adopted first because the lookups below search this element, and
    // overlaySetup() needs both pointers set.
    parts.adoptInto(*this);
    feedbackButton = childByName(scene::FEEDBACK_BUTTON);
    feedbackMenu = childByName(scene::FEEDBACK_MENU);
    overlaySetup();
}

void feedbackcopy_4::overlaySetup()
{
    _services.timers.startFor(lifetime(), RAISE_MS, [this] { onTop(); });
    feedbackMenu->setVisible(false);
    feedbackMenu->childByName(scene::YES)->addPressHandler(this, &feedbackcopy_4::yesHandler);
    feedbackMenu->childByName(scene::NO)->addPressHandler(this, &feedbackcopy_4::noHandler);
    feedbackButton->addPressHandler(this, &feedbackcopy_4::openMenu);
}

void feedbackcopy_4::onTop()
{
    if (parent())
        parent()->raiseChild(this);
    // Restarted even without a parent, so an overlay attached later is still raised within about
    // 300 ms.
    _services.timers.startFor(lifetime(), RAISE_MS, [this] { onTop(); });
}

void feedbackcopy_4::openMenu(const display::Press&)
{
    feedbackMenu->setVisible(true);
}

void feedbackcopy_4::yesHandler(const display::Press&)
{
    openRatePage();
    feedbackMenu->setVisible(false);
}

void feedbackcopy_4::noHandler(const display::Press&)
{
    feedbackMenu->setVisible(false);
}

void feedbackcopy_4::openRatePage()
{
    std::string address = appStoreAddress();
    if (isAndroid())
        address = androidAddress();
    _services.browser.open(address);
}

bool feedbackcopy_4::isAndroid() const
{
    // The match is a case-sensitive substring: `Android Linux` counts, while `android` or an empty
    // string leads to the App Store address.
    return _services.device.manufacturer().find("Android") != std::string::npos;
}

}
