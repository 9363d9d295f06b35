#pragma once

namespace display {
class Stage;
}
namespace sim {
class Interstitial;
}

namespace host {

class SheetOverDisplay;

// Where a press on the display goes: what covers the app takes it, topmost first. The share sheet
// takes every press, as a phone's own sheet does; an interstitial takes one, which dismisses it;
// otherwise the stage hit-tests its topmost shown element.
class PressRouting {
public:
    PressRouting(display::Stage& stage, sim::Interstitial* interstitial, SheetOverDisplay& sheet);

    void press(double displayX, double displayY);

private:
    display::Stage& _stage;
    sim::Interstitial* _interstitial; // with the simulated ad service only
    SheetOverDisplay& _sheet;
};

}
