/*
 * Takes a phone that shows a result through the rate prompt to the live camera, and at each stop
 * pictures the focus ring on one focusable control at a time. The presses change the host for
 * good: it is left at the live camera, not put back to the result.
 */
#include "drive/FocusSheet.h"

#include "access/AccessibleTree.h"
#include "access/KeyboardFocus.h"
#include "app/Main.h"
#include "drive/DrivenPhone.h"
#include "platform/display/tree/Stage.h"
#include "scene/Catalogue.h"

#include <QPainter>

namespace host {

namespace {

AccessibleTree readHost(DrivenPhone& host)
{
    const display::Rect display { 0, 0, double(host.stage().displayWidth()), double(host.stage().displayHeight()) };
    return readAccessibleTree(host.main(), host.artwork(), host.interstitialTag(), display, accessibleFactsOf(host.main()));
}

void pictureEachControl(DrivenPhone& host, const std::string& state, std::vector<FocusPicture>& out)
{
    for (const AccessibleNode& node : readHost(host).nodes) {
        if (!node.focusable())
            continue;
        // Rendered anew for each control, so a picture never carries the ring of the one before.
        QImage picture = host.renderDisplay();
        QPainter painter(&picture);
        KeyboardFocus::paintRingAround(painter, node.rect);
        painter.end();
        out.push_back({ picture, state + ": " + node.name });
    }
}

}

std::vector<FocusPicture> focusPictures(DrivenPhone& host)
{
    std::vector<FocusPicture> pictures;
    // The screen is tested first, so newBtn is looked up and dereferenced only on the photo
    // screen; its being visible is what marks a result.
    if (host.main().currentFrame() != scene::PHOTO_SCREEN || !host.elementAtPath(std::string(scene::NEW_BTN))->visible())
        return pictures;
    pictureEachControl(host, "result", pictures);
    host.pressPath(std::string(scene::NEW_BTN));
    host.wait(400);
    pictureEachControl(host, "rate prompt", pictures);
    host.pressPath(std::string(scene::FEEDBACK) + "." + std::string(scene::FEEDBACK_MENU) + "." + std::string(scene::NO));
    host.pressPath(std::string(scene::MAKE_BTN));
    host.wait(100);
    pictureEachControl(host, "live camera", pictures);
    return pictures;
}

}
