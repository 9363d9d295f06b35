#pragma once

// The display as Qt's accessibility bridge publishes it (AT-SPI on Linux), and the keyboard on it.
//
// Supported:
// - the window is the root; every control shown is a button with its name, description, rectangle
//   on the screen and a press action; the rate prompt is a dialog holding its buttons; the scan card
//   while it scans and once it shows a result is focusable static text (a status) with a text
//   interface; the screens' titles are headings, the lines drawn on the gender screen static text,
//   and the picture area an image named by what it shows; the advertisement card is a dialog with
//   its one close button;
// - the tree follows the display: created and destroyed events as nodes appear and go, name and
//   location changes, and a focus event when the keyboard focus moves;
// - Tab and Shift+Tab move the focus (within an open dialog, over its answers), the arrow keys
//   over the gallery's grid (scrolling the thumbnail it comes to into view), Return and Space press
//   the focused control, Escape gives an open dialog's way out.
// Not supported: text selection and caret, and actions other than the press.
//
// Every press, whether from a screen reader's action or from the keyboard, is a pointer-down at the
// control's centre through the program (AccessedStage), so the app sees the same press a finger would make. The tree
// is read again shortly after the display changes (coalesced on the event loop), never during a
// press, so a screen reader never holds an interface the press it asked for has already discarded.
// It is read for someone: an assistive tool Qt publishes to, the keyboard once a key has been
// used, or an observer. With none of them a change only leaves the reading stale, and it is read
// when one comes (the tool's start, the first key).

#include "access/AccessedStage.h"
#include "access/KeyboardFocus.h"

#include <QAccessible>
#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class QAccessibleInterface;
class QKeyEvent;
class QPainter;
class QWidget;

namespace host {

class StageAccessibility final : public QObject, private QAccessible::ActivationObserver {
public:
    // For `window`, which shows `stage`. Make it before the window is shown: Qt keeps the first
    // interface it is asked for. The display is first read when a refresh is asked for; until then
    // the window holds nothing.
    StageAccessibility(QWidget& window, AccessedStage& stage);
    ~StageAccessibility() override;

    // Reads the display again soon, where someone hears it; cheap to call on every change.
    void scheduleRefresh();
    // Reads the display now, tells the bridge what changed and moves the focus as the display asks.
    void refresh();
    // How many times the display was read: a measure of the layer's work.
    int reads() const { return _reads; }

    // Tab, Shift+Tab, Return, Space, and Escape while a dialog is open; false for other keys.
    bool keyPressed(const QKeyEvent& event);
    void pointerUsed();
    // The window got the keyboard: a screen reader that has just said the window hears where the
    // focus is in it.
    void windowFocused();
    void paintRing(QPainter& painter) const { _focus.paintRing(painter); }

    const AccessibleTree& tree() const { return _focus.tree(); }
    const KeyboardFocus& focus() const { return _focus; }
    KeyboardFocus& focus() { return _focus; }
    // Presses node `index` of the tree at its centre, as a pointer would.
    void press(int index);

    // Hears every event the layer tells the bridge, also where there is no bridge to tell (Qt drops
    // events while no assistive tool listens): for tests.
    using EventObserver = std::function<void(QAccessible::Event, QAccessibleInterface*)>;
    void setEventObserver(EventObserver observer);

    QWidget& window() const { return _window; }
    QAccessibleInterface* rootInterface() const;
    QAccessibleInterface* interfaceOf(int index) const;

private:
    struct Published {
        AccessibleNode node;
        unsigned id; // QAccessible::Id
    };
    void announce(QAccessibleInterface* iface, QAccessible::Event type);
    void retire(const AccessibleTree& tree);
    void publish(const AccessibleTree& tree);
    // Tells a node's announcement once, as a notification.
    void tellNotices(const AccessibleTree& tree);
    void revealFocused();
    // An assistive tool, the keyboard or an observer takes what the layer reads.
    bool heard() const;
    void accessibilityActiveChanged(bool active) override;

    QWidget& _window;
    AccessedStage& _stage;
    KeyboardFocus _focus;
    QTimer _refresh;
    std::vector<Published> _published; // in the order of the tree
    EventObserver _observer;
    int _reads = 0;
    bool _stale = false; // changed since it was last read, while nobody heard
    bool _keysUsed = false;
    bool _toolListens = false; // as Qt's bridge last said
    unsigned _notice = 0; // QAccessible::Id of the last notification told, 0 for none
    std::weak_ptr<void> _noticed; // what it was about
};

}
