#pragma once

// What driving the program from outside (scripts, the state dump, the tour) asks of it: the presses
// and the time a person's use takes, and what the dumps and pictures read. The program's top gives
// it the host's.

#include <cstdint>
#include <optional>
#include <string>

class QImage;

namespace app {
class Main;
}
namespace audio {
class MixerSoundSystem;
}
namespace display {
class Element;
class Stage;
}
namespace scene {
struct Artwork;
}
namespace qtplatform {
class WindowGallery;
class WindowSheet;
}
namespace sim {
class ScriptedCameraRoll;
}

namespace host {

class DrivenPhone {
public:
    // What a person does. A press of a path presses the centre of the element there (a name or a
    // dot path from the main clip); false when there is none.
    virtual bool pressPath(const std::string& path) = 0;
    virtual void pressAtStage(double stageX, double stageY) = 0;
    // A press and its release at a point of the display, whatever covers the app there.
    virtual void tapAtDisplay(double displayX, double displayY) = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    // The display takes another size (a screen of another shape), as a window resized does.
    virtual void resizeDisplay(int width, int height) = 0;
    // Lets time pass: the virtual clock, or the event loop on real time.
    virtual void wait(int ms) = 0;
    // The scripted picker, when the options chose it; null otherwise.
    virtual sim::ScriptedCameraRoll* scriptedCameraRoll() = 0;

    // What is read.
    virtual display::Element* elementAtPath(const std::string& path) const = 0;
    virtual const app::Main& main() const = 0;
    virtual const display::Stage& stage() const = 0;
    virtual const scene::Artwork& artwork() const = 0;
    virtual const std::optional<std::string>& interstitialTag() const = 0;
    // The picker's gallery and the share sheet over the display, or null.
    virtual const qtplatform::WindowGallery* gallery() const = 0;
    virtual const qtplatform::WindowSheet* sheet() const = 0;
    virtual const audio::MixerSoundSystem& sounds() const = 0;
    virtual std::optional<int64_t> virtualNow() const = 0;
    // The whole display as the window shows it, in the screen's pixels.
    virtual QImage renderDisplay() const = 0;
    // The system's faces behind the bundled ones, for texts in every language at once.
    virtual void addSystemFaces() = 0;

protected:
    ~DrivenPhone() = default;
};

}
