#pragma once

#include "platform/Result.h"

#include "platform/display/drawing/Backdrop.h"
#include "platform/display/drawing/Graphic.h"
#include "scene/ArtworkTexts.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

// One placed instance of a symbol inside a parent.
struct InstanceDef {
    std::string name;
    std::string symbol;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0;
};

enum class AccessibleRole { Automatic, Heading, Image, Text };

struct SymbolDef {
    std::string id;
    std::string className; // "Clip" unless the artwork names a class with logic of its own
    std::vector<std::shared_ptr<display::Graphic>> frames; // an entry per frame; null where a frame draws nothing
    std::vector<InstanceDef> children; // on every frame, bottom to top
    bool clip = false; // shows its children only within its first frame's rectangle
    // What a screen reader says of the element, in the interface language: its name, and a longer
    // description (empty when none). A frame may name and describe itself instead, where frames
    // show different things; a frame that names itself never takes the symbol's description.
    std::string accessibleName;
    std::string accessibleDescription;
    std::vector<std::string> frameAccessibleNames; // an entry per frame; empty where the frame has none
    std::vector<FrameTexts> frameTexts; // an entry per frame: the words it shows, as drawn
    std::vector<std::string> frameAccessibleDescriptions; // an entry per frame
    // The creature a result frame shows ("Mighty Dragon"), in the interface language: what names
    // the result where a sentence about it would not fit (the shared picture). Empty elsewhere.
    std::vector<std::string> frameCreatures; // an entry per frame
    // How the element reads where it is not a control: a screen's title, a picture (whose name says
    // what it shows), or the words its frame shows, as static text. A heading stays a heading even
    // where the app takes its presses, since pressing it does nothing.
    AccessibleRole accessibleRole = AccessibleRole::Automatic;
    // The child that Escape presses while the element is shown as a dialog; empty when none.
    std::string accessibleEscape;
    // The screen's main action (the scan control): a press that takes away the focused control and
    // shows this one leaves the keyboard's focus on it.
    bool accessiblePrimary = false;
};

// A file's bytes: a copy of its own, or a view of bytes that last as long as the program (the
// artwork compiled into it), which take no memory of their own and none at all until read.
class FileBytes {
public:
    FileBytes(std::string owned)
        : _owned(std::move(owned))
    {
    }
    static FileBytes lasting(std::string_view bytes)
    {
        FileBytes file { std::string() };
        file._lasting = bytes;
        return file;
    }

    bool isLasting() const { return _lasting.data() != nullptr; }
    std::string_view view() const { return isLasting() ? _lasting : std::string_view(_owned); }
    // The bytes as a string of their own; a copy for lasting bytes.
    std::string take() && { return isLasting() ? std::string(_lasting) : std::move(_owned); }

private:
    std::string _owned;
    std::string_view _lasting;
};

// The artwork, loaded and checked: symbols with their frames, the main clip's two screens, sounds
// and fonts as raw bytes.
struct Artwork {
    std::string title;
    int stageWidth = 0;
    int stageHeight = 0;
    std::map<std::string, SymbolDef, std::less<>> symbols;
    std::vector<std::vector<InstanceDef>> mainFrames; // bottom to top, per screen
    // What lies beneath the stage out to the display's edges, on a display of any shape.
    std::shared_ptr<const display::Backdrop> backdrop;
    // Per screen, the stage's rows (top to bottom) where a display taller than the stage opens up,
    // between the screen's header, its middle and its controls; rows nothing but the ground crosses.
    std::vector<std::vector<double>> openings;
    std::map<std::string, FileBytes, std::less<>> sounds; // asset name -> WAV bytes
    std::vector<FileBytes> fonts; // font file bytes

    const SymbolDef* symbol(std::string_view id) const;
    // The instance named `name` on main frame `frame` (1-based), or null.
    const InstanceDef* mainInstance(int frame, std::string_view name) const;
};

// Reads a file of the artwork by its path relative to the artwork's root; nullopt when absent.
using ArtworkFiles = std::function<std::optional<FileBytes>(const std::string& path)>;

// The artwork, or one line naming what is wrong with it.
using ArtworkLoad = platform::Result<std::unique_ptr<Artwork>>;

// Loads "scene.json" and everything it names, and refuses artwork the logic cannot run on.
ArtworkLoad loadArtwork(const ArtworkFiles& files);

// The artwork compiled into the program.
ArtworkFiles builtInArtworkFiles();

}
