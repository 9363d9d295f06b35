#pragma once

#include "platform/display/drawing/Geometry.h"

#include <memory>

class QPainter;

namespace display {
class Stage;
}
namespace platform {
class Trace;
}
namespace qtplatform {
class FileDialogCameraRoll;
class WindowGallery;
}

namespace host {

// The picker's gallery drawn over the display on a phone-sized window, as a phone's own camera
// roll covers the app; a larger window gets the system's chooser instead. It is read in the
// display's place, so its opening, scrolling and closing are changes of what a screen reader finds;
// a thumbnail coming in is only drawn.
class GalleryOverDisplay {
public:
    GalleryOverDisplay(display::Stage& stage, platform::Trace& trace);
    ~GalleryOverDisplay();

    // Has `roll` show its gallery here.
    void presentFor(qtplatform::FileDialogCameraRoll& roll);

    // The gallery shown, or null.
    const qtplatform::WindowGallery* gallery() const { return _gallery.get(); }
    // Closes the gallery as its Cancel does; false when none shows.
    bool close();
    // A finger on the display while a gallery shows: false when none does. It picks as it lifts.
    bool pointerDown(double displayX, double displayY);
    bool pointerMoved(double displayX, double displayY);
    bool pointerUp(double displayX, double displayY);
    void scrollBy(double units);
    // Scrolls thumbnail `picture` into view; answers where it lies then (empty without a gallery).
    display::Rect reveal(int picture);
    void resize(int width, int height, double pixelRatio);
    void draw(QPainter& painter) const;
    // Lets every thumbnail asked for come in: runs on virtual time must not hang on a decode's speed.
    void settle();

private:
    void changed();
    // A gallery that closed goes, once the press that closed it is over.
    void dropClosed();

    display::Stage& _stage;
    platform::Trace& _trace;
    std::unique_ptr<qtplatform::WindowGallery> _gallery;
};

}
