#pragma once

// Keyboard and switch access: one focused node at a time, moved over the controls and the status
// shown in reading order (Tab forwards, Shift+Tab backwards, both wrapping; within an open dialog,
// over its answers only) and pressed where a pointer would press it. The focus follows the display:
// - a new screen, or the first controls of a screen that had none left, take it to its first control;
// - a status that says something new (the scan starting, its result) takes it from wherever it was;
// - a dialog that opens (the rate prompt) takes it to its first button, and gives it back when it
//   closes (to the screen's first control where what had it went);
// - the advertisement card takes it while it shows and gives it back when it goes (to a status that
//   came meanwhile, if one did);
// - a focused control that disappears passes it on to the screen's main action where that came
//   with it (Use camera shows Scan), else to the next control of the same kind (screen or
//   overlay) that is still there;
// - in a grid (the gallery) the arrow keys move it over the grid and to the buttons below.
// The ring that shows the focus is drawn only after the keyboard was used, and a pointer press
// hides it again, so pointer users never see it.

#include "access/AccessibleTree.h"

#include <optional>

class QPainter;

namespace host {

class KeyboardFocus {
public:
    // Takes in a new reading of the display; answers whether the focused node is another one.
    bool follow(const AccessibleTree& tree);

    // Tab and Shift+Tab. Each shows the ring.
    void next();
    void previous();
    // An arrow key (`dx`, `dy`: -1, 0 or 1), where the reading is a grid: to the next thumbnail
    // that way, staying put at the grid's edges; Down from the last row to the buttons below it and
    // Up from them to the last thumbnail, Left and Right between them. False where the reading
    // takes no arrows. Shows the ring.
    bool moveToward(int dx, int dy);
    // The answer Escape gives in the open dialog (the rate prompt's "Not now", the card's close), or -1.
    int escapeTarget() const;

    // Where a press on the focused control lands (its centre, on the display), or nothing when no
    // control has the focus. Shows the ring: Return and Space are keyboard use too.
    std::optional<display::Point> pressPoint();

    void pointerUsed() { _ringShown = false; }
    bool ringShown() const { return _ringShown && _focused >= 0; }

    // The focused node of the last reading, or null.
    const AccessibleNode* focused() const { return _focused >= 0 ? &_tree.nodes[_focused] : nullptr; }
    int focusedIndex() const { return _focused; }
    const AccessibleTree& tree() const { return _tree; }

    // Draws the ring around the focused control when it is shown (display pixels).
    void paintRing(QPainter& painter) const;
    // The ring around `control` (display pixels), shown or not; for pictures of the focus.
    static void paintRingAround(QPainter& painter, const display::Rect& control);

private:
    std::vector<int> controls(const AccessibleTree& tree) const;
    // What Tab walks over now: an open dialog's answers, else every focusable node.
    std::vector<int> cycle() const;
    int firstScreenControl(const AccessibleTree& tree) const;
    // Where the focus goes once the advertisement's card has closed over `tree`.
    int focusAfterCard(const AccessibleTree& tree);
    int arrivedStatus(const AccessibleTree& old, const AccessibleTree& tree) const;
    // The first control of a dialog that `tree` shows and `old` did not, or -1.
    int openedDialogControl(const AccessibleTree& old, const AccessibleTree& tree) const;
    // The screen's main action where `tree` shows it and `old` did not, or -1.
    int arrivedPrimary(const AccessibleTree& old, const AccessibleTree& tree) const;
    // Where the focus of a control that went passes to in `tree`, or -1.
    int passedOn(const AccessibleTree& old, int oldFocused, const AccessibleTree& tree) const;
    bool closedDialog(const AccessibleTree& old, const AccessibleTree& tree) const;
    void step(int direction);
    int gridNode(int place) const;

    AccessibleTree _tree;
    int _focused = -1;
    bool _read = false; // whether a first reading was taken in
    bool _waitingForScreen = false; // the screen's last control went; its next ones take the focus
    std::optional<AccessibleNode> _beforeCard; // what had the focus before the advertisement
    AccessibleTree _treeBeforeCard; // and what was shown then
    std::optional<AccessibleNode> _beforeDialog; // what had the focus before the open dialog opened
    bool _ringShown = false;
};

}
