#pragma once

#include <functional>
#include <memory>
#include <string>

namespace display {
class Stage;
}
namespace sim {
class Interstitial;
}

namespace host {

class Backends;
class GalleryOverDisplay;
class PaintedDisplay;
class PressRouting;
class SheetOverDisplay;

// What the program draws over the app on a phone-sized window, as a phone's own would cover it:
// the share sheet and the picker's gallery (the interstitial is the simulated ad service's, made
// apart), where a press goes among them and the app, and the display painted with them on top.
class DisplayCovers {
public:
    // `resultCreature` answers the creature of the result shown, which names a shared picture.
    DisplayCovers(display::Stage& stage, sim::Interstitial* interstitial, Backends& backends, std::function<std::string()> resultCreature);
    ~DisplayCovers();

    SheetOverDisplay& sheet() { return *_sheet; }
    const SheetOverDisplay& sheet() const { return *_sheet; }
    GalleryOverDisplay& gallery() { return *_gallery; }
    const GalleryOverDisplay& gallery() const { return *_gallery; }
    PressRouting& presses() { return *_presses; }
    const PaintedDisplay& painted() const { return *_painted; }

    // The display took another size or density.
    void resize(int width, int height, double pixelRatio);

private:
    std::unique_ptr<SheetOverDisplay> _sheet;
    std::unique_ptr<GalleryOverDisplay> _gallery;
    std::unique_ptr<PressRouting> _presses;
    std::unique_ptr<PaintedDisplay> _painted;
};

}
