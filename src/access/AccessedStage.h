#pragma once

// What the accessibility layer reads of the program and where its presses go; the program's top
// gives it the host's. Nothing else of the host is reached from here.

#include "platform/display/drawing/Geometry.h"

#include <optional>
#include <string>

namespace app {
class Main;
}
namespace qtplatform {
class WindowGallery;
class WindowSheet;
}
namespace scene {
struct Artwork;
}

namespace host {

class AccessedStage {
public:
    virtual const app::Main& main() const = 0;
    virtual const scene::Artwork& artwork() const = 0;
    // The tag of the advertisement shown over the app, if one is.
    virtual const std::optional<std::string>& interstitialTag() const = 0;
    // The share sheet shown over the display, which is then read in its place; or null.
    virtual const qtplatform::WindowSheet* sheet() const = 0;
    // The picker's gallery shown over the display, which is then read in its place; or null.
    virtual const qtplatform::WindowGallery* gallery() const = 0;
    // Scrolls the gallery's thumbnail `picture` into view; answers where it lies then.
    virtual display::Rect revealInGallery(int picture) = 0;
    // The display's whole area, in its units.
    virtual display::Rect displayArea() const = 0;
    // A press at a point of the display and its release, as a finger's tap.
    virtual void press(double displayX, double displayY) = 0;

protected:
    ~AccessedStage() = default;
};

}
