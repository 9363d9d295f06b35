#pragma once

class QImage;
class QPainter;

namespace display {
class Stage;
}
namespace sim {
class Interstitial;
}

namespace host {

class GalleryOverDisplay;
class SheetOverDisplay;

// The whole display as the window shows it: the stage, the picker's gallery over it, the
// interstitial over both, the share sheet over everything.
class PaintedDisplay {
public:
    PaintedDisplay(display::Stage& stage, const sim::Interstitial* interstitial, const SheetOverDisplay& sheet, const GalleryOverDisplay& gallery);

    // Onto `painter` (the window's own surface).
    void paint(QPainter& painter) const;
    // Into a new picture, in the screen's pixels.
    QImage render() const;

private:
    display::Stage& _stage;
    const sim::Interstitial* _interstitial; // with the simulated ad service only
    const SheetOverDisplay& _sheet;
    const GalleryOverDisplay& _gallery;
};

}
