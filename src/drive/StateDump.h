#pragma once

#include <cstdint>
#include <optional>
#include <string>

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

namespace host {

class DrivenPhone;

// What the state dump reads.
struct DumpSources {
    const app::Main& main;
    const display::Stage& stage;
    const scene::Artwork& artwork;
    const audio::MixerSoundSystem& sounds;
    const std::optional<std::string>& interstitial; // the tag of the card shown, if one is
    std::optional<int64_t> time; // the virtual clock's time; none on real time
    const qtplatform::WindowGallery* gallery = nullptr; // the picker's gallery over the display, if shown
    const qtplatform::WindowSheet* sheet = nullptr; // the share sheet over the display, if shown
};

// The app's state as one line of JSON: the screen, the display and stage sizes, the volume, the
// named elements of the screen shown (bounds in stage units, shown, frame, press handlers), the
// content of the picture area, the sounds playing, the topmost child, the counted presses, the
// interstitial, on virtual time the time and, while the picker's gallery or the share sheet shows
// over the display, its thumbnails and buttons (name and rectangle on the display).
std::string stateDump(const DumpSources& sources);
// The same of the driven program's app, display, mixer, interstitial and clock.
std::string stateDump(DrivenPhone& host);


}
