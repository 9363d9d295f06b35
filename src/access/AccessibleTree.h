#pragma once

// What a screen reader, a switch or a keyboard finds on the display: the controls shown, in
// reading order, with their names from the artwork and their rectangles on the display, and the
// texts, headings and pictures between them.
//
// A control is a shown element that takes presses, that is, one with press handlers of its own.
// Everything in the artwork that reacts to a press carries its handlers itself (the app registers
// them on the very element it names), and a press that lands on a control's children is passed up
// to it, so the children of a control are part of it and are not controls of their own. A named
// element that takes no presses but holds controls (the rate prompt) is a dialog of them; one that
// takes none and shows a frame that names itself (the scan card while it scans and once it is a
// result) is a status: it tells what just happened, and takes the focus when it comes. What the
// artwork calls a heading is one whatever handlers it has (the banner's press does nothing); lines
// of text drawn in an element are static text; the picture area is an image named by what it
// shows. A screen with a heading is a group of its own nodes named by that heading, so that a
// screen reader says the heading first whenever the focus comes into a new screen. Hidden elements,
// and everything in them, are not in the tree.
//
// The tree is read afresh from the display; nothing here changes the display or presses anything.

#include "platform/Cameras.h"
#include "platform/display/tree/Clip.h"
#include "scene/Artwork.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qtplatform {
class WindowGallery;
class WindowSheet;
}

namespace app {
class Main;
}

namespace host {

enum class AccessibleRole { Button, Dialog, Status, Text, Heading, Image, Screen };

struct AccessibleNode {
    AccessibleRole role = AccessibleRole::Button;
    std::string name;
    std::string description;
    display::Rect rect; // on the display, in pixels
    const display::Element* element = nullptr; // null for the interstitial's nodes, which the host draws
    std::weak_ptr<void> lifetime; // the element's: a later element at a reused address is another node
    int part = 0; // 0 for the element itself; 1 and on for the lines of text drawn in it; -1 for the
                  // screen a heading names; for the gallery's thumbnails, 1 and on by their place

    int parent = -1; // index of the screen or dialog that holds the node; -1 for the window itself
    bool overlay = false; // floats above both screens rather than belonging to the one shown
    bool escape = false; // the answer of its dialog that Escape gives
    bool primary = false; // the screen's main action, which takes the focus of a control it replaces
    // What a screen reader is told once as it comes, apart from the focus (a picked photo placed),
    // and what it is about: told again only for another one.
    std::string announcement;
    std::weak_ptr<void> announced;

    // The centre of the rectangle, where pressing it presses: the same hit test as a pointer.
    display::Point centre() const { return { rect.x + rect.w / 2, rect.y + rect.h / 2 }; }
    // The same node in another reading: the same element (and part), or the same host-drawn part.
    bool sameAs(const AccessibleNode& other) const;
    // What the keyboard stops at: controls, and the status, so that it can be read again.
    bool focusable() const { return role == AccessibleRole::Button || role == AccessibleRole::Status; }
};

struct AccessibleTree {
    // Reading order: the screen's nodes top to bottom and left to right by rows, then the overlay's;
    // a screen or a dialog comes just before the nodes it holds.
    std::vector<AccessibleNode> nodes;
    int screen = 0; // the main clip's frame
    // A card the host draws covers the app and is all there is to read: the advertisement, or the
    // share sheet.
    bool interstitial = false;
    // The gallery's thumbnails are a grid of this many columns (nodes of part 1 and on, by place),
    // which the arrow keys walk; 0 where the arrows do nothing.
    int gridColumns = 0;

    // The index of the node that is `node` in this reading, or -1.
    int find(const AccessibleNode& node) const;
    std::vector<int> childrenOf(int parent) const;
};

// What the display alone does not tell: which camera feeds the picture area (none without one).
struct AccessibleFacts {
    std::optional<platform::CameraPosition> camera;
};
AccessibleFacts accessibleFactsOf(const app::Main& main);

// Reads what the display shows. `interstitial` is the tag of the advertisement the host shows over
// the app, if any; it covers the whole display and takes every press.
AccessibleTree readAccessibleTree(const display::Clip& mainClip, const scene::Artwork& artwork,
    const std::optional<std::string>& interstitial, const display::Rect& display, const AccessibleFacts& facts = {});

// The share sheet drawn over the display: a dialog of its title holding the picture, the message,
// the link, what the last action did (a status, which takes the focus when it says something new)
// and the buttons, Close being Escape's.
AccessibleTree readSheet(const qtplatform::WindowSheet& sheet, int screen);

// The picker's gallery drawn over the display: a dialog of its title holding the words for an empty
// folder, a button for each thumbnail named by its file (scrolled out of view or not) and the
// buttons "Other files..." and Cancel, Cancel being Escape's; the arrow keys move over the grid.
AccessibleTree readGallery(const qtplatform::WindowGallery& gallery, int screen);

// Names of the host's own advertisement card, which is not artwork.
inline constexpr const char* INTERSTITIAL_NAME = "Advertisement";
inline constexpr const char* INTERSTITIAL_CLOSE_NAME = "Close advertisement";

}
