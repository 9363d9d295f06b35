#pragma once

namespace display {
class Stage;
}
namespace sim {
class Interstitial;
}

namespace host {

class GalleryOverDisplay;
class SheetOverDisplay;

// Where a press on the display goes: what covers the app takes it, topmost first. The share sheet
// takes every press, as a phone's own sheet does; an interstitial takes one, which dismisses it;
// the picker's gallery takes the finger down, its moves (a drag scrolls it) and its lifting (a
// press that did not drag picks); otherwise the stage hit-tests its topmost shown element as the
// finger comes down.
class PressRouting {
public:
    PressRouting(display::Stage& stage, sim::Interstitial* interstitial, SheetOverDisplay& sheet, GalleryOverDisplay& gallery);

    void press(double displayX, double displayY);
    void moved(double displayX, double displayY);
    void released(double displayX, double displayY);

private:
    display::Stage& _stage;
    sim::Interstitial* _interstitial; // with the simulated ad service only
    SheetOverDisplay& _sheet;
    GalleryOverDisplay& _gallery;
};

}
