#include "host/PressRouting.h"

#include "host/SheetOverDisplay.h"
#include "platform/display/tree/Stage.h"
#include "platform/sim/Interstitial.h"

namespace host {

PressRouting::PressRouting(display::Stage& stage, sim::Interstitial* interstitial, SheetOverDisplay& sheet)
    : _stage(stage)
    , _interstitial(interstitial)
    , _sheet(sheet)
{
}

void PressRouting::press(double displayX, double displayY)
{
    if (_sheet.press(displayX, displayY))
        return;
    if (_interstitial && _interstitial->dismiss())
        return;
    _stage.press({ displayX, displayY });
}

}
