/*
 * Offers a press to the layers in the reverse of their painting order and stops at the first that
 * takes it, while moves and lifts go to the gallery alone and never to the stage.
 */
#include "host/PressRouting.h"

#include "host/GalleryOverDisplay.h"
#include "host/SheetOverDisplay.h"
#include "platform/display/tree/Stage.h"
#include "platform/sim/Interstitial.h"

namespace host {

PressRouting::PressRouting(display::Stage& stage, sim::Interstitial* interstitial, SheetOverDisplay& sheet, GalleryOverDisplay& gallery)
    : _stage(stage)
    , _interstitial(interstitial)
    , _sheet(sheet)
    , _gallery(gallery)
{
}

void PressRouting::press(double displayX, double displayY)
{
    // Answers true even for the press that closes the sheet, so that press cannot fall through.
    if (_sheet.press(displayX, displayY))
        return;
    if (_interstitial && _interstitial->dismiss())
        return;
    if (_gallery.pointerDown(displayX, displayY))
        return;
    _stage.press({ displayX, displayY });
}

void PressRouting::moved(double displayX, double displayY)
{
    if (!_sheet.sheet())
        _gallery.pointerMoved(displayX, displayY);
}

void PressRouting::released(double displayX, double displayY)
{
    // A finger that came down on the sheet lifts there; the gallery under it heard no press.
    if (!_sheet.sheet())
        _gallery.pointerUp(displayX, displayY);
}

}
