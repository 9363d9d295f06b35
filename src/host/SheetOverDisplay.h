#pragma once

#include <functional>
#include <memory>
#include <string>

class QPainter;

namespace display {
class Stage;
}
namespace qtplatform {
class SheetShareService;
class WindowSheet;
}

namespace host {

// The share sheet drawn over the display on a phone-sized window, as a phone's own sheet covers
// the app; a larger window gets the share service's dialog instead. The sheet is read in the
// display's place, so each change to it is a change of what is drawn and of what a screen reader
// finds.
class SheetOverDisplay {
public:
    // `resultCreature` answers the creature of the result shown, which names the shared picture.
    SheetOverDisplay(display::Stage& stage, std::function<std::string()> resultCreature);
    ~SheetOverDisplay();

    // Has `shares` present its sheets here.
    void presentFor(qtplatform::SheetShareService& shares);

    // The sheet shown, or null.
    const qtplatform::WindowSheet* sheet() const { return _sheet.get(); }
    // Closes the sheet as its Close button does; false when none shows.
    bool close();
    // Takes a press at a point of the display while a sheet shows; false when none does.
    bool press(double displayX, double displayY);
    void resize(int width, int height);
    void draw(QPainter& painter) const;

private:
    void changed();

    display::Stage& _stage;
    std::function<std::string()> _resultCreature;
    std::unique_ptr<qtplatform::WindowSheet> _sheet;
};

}
