#include "access/KeyboardFocus.h"

#include <QPainter>
#include <QPen>

namespace host {

namespace {

// A ring that reads on both the dark backgrounds and the light buttons: a bright band with a dark
// edge on either side, a little outside the control so it hides none of it.
constexpr double RING_GAP = 4;
constexpr double RING_WIDTH = 5;
constexpr double RING_EDGE = 2;
constexpr double RING_RADIUS = 10;

bool isControl(const AccessibleNode& node)
{
    return node.focusable();
}

// Whether `node`, a status of the new reading, says something the old reading did not: it is new,
// or it was something else (the scan control), or it says other words (the result after the scan).
bool arrived(const AccessibleTree& old, const AccessibleNode& node)
{
    const int before = old.find(node);
    return before < 0 || old.nodes[before].role != AccessibleRole::Status || old.nodes[before].name != node.name;
}

}

std::vector<int> KeyboardFocus::controls(const AccessibleTree& tree) const
{
    std::vector<int> list;
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        if (isControl(tree.nodes[i]))
            list.push_back(static_cast<int>(i));
    }
    return list;
}

std::vector<int> KeyboardFocus::cycle() const
{
    // An open dialog keeps the keyboard to itself; the pointer may still press what it does not cover.
    for (size_t i = 0; i < _tree.nodes.size(); ++i) {
        if (_tree.nodes[i].role != AccessibleRole::Dialog)
            continue;
        std::vector<int> inside;
        for (int child : _tree.childrenOf(static_cast<int>(i))) {
            if (isControl(_tree.nodes[child]))
                inside.push_back(child);
        }
        if (!inside.empty())
            return inside;
    }
    return controls(_tree);
}

int KeyboardFocus::firstScreenControl(const AccessibleTree& tree) const
{
    for (int i : controls(tree)) {
        if (!tree.nodes[i].overlay && tree.nodes[i].role == AccessibleRole::Button)
            return i;
    }
    return -1;
}

bool KeyboardFocus::closedDialog(const AccessibleTree& old, const AccessibleTree& tree) const
{
    for (const AccessibleNode& node : old.nodes) {
        if (node.role == AccessibleRole::Dialog && tree.find(node) < 0)
            return true;
    }
    return false;
}

int KeyboardFocus::arrivedStatus(const AccessibleTree& old, const AccessibleTree& tree) const
{
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        if (tree.nodes[i].role == AccessibleRole::Status && arrived(old, tree.nodes[i]))
            return static_cast<int>(i);
    }
    return -1;
}

int KeyboardFocus::openedDialogControl(const AccessibleTree& old, const AccessibleTree& tree) const
{
    for (size_t i = 0; i < tree.nodes.size(); ++i) {
        if (tree.nodes[i].role != AccessibleRole::Dialog || old.find(tree.nodes[i]) >= 0)
            continue;
        for (int child : tree.childrenOf(static_cast<int>(i))) {
            if (isControl(tree.nodes[child]))
                return child;
        }
    }
    return -1;
}

int KeyboardFocus::arrivedPrimary(const AccessibleTree& old, const AccessibleTree& tree) const
{
    for (int i : controls(tree)) {
        if (tree.nodes[i].primary && old.find(tree.nodes[i]) < 0)
            return i;
    }
    return -1;
}

int KeyboardFocus::passedOn(const AccessibleTree& old, int oldFocused, const AccessibleTree& tree) const
{
    // The next control after it in the old order that is still there, of the same kind: a screen
    // control's focus stays on the screen rather than jump to the overlay.
    const std::vector<int> oldControls = controls(old);
    const auto at = std::find(oldControls.begin(), oldControls.end(), oldFocused);
    const size_t from = at == oldControls.end() ? 0 : size_t(at - oldControls.begin());
    for (size_t step = 1; step < oldControls.size(); ++step) {
        const AccessibleNode& candidate = old.nodes[oldControls[(from + step) % oldControls.size()]];
        const int found = tree.find(candidate);
        if (found >= 0 && isControl(tree.nodes[found]) && candidate.overlay == old.nodes[oldFocused].overlay)
            return found;
    }
    return -1;
}

int KeyboardFocus::focusAfterCard(const AccessibleTree& tree)
{
    // What came while the card showed (the result of a scan it covered) is read first.
    int focused = arrivedStatus(_treeBeforeCard, tree);
    if (focused < 0)
        focused = _beforeCard ? tree.find(*_beforeCard) : -1;
    if (focused < 0 || !isControl(tree.nodes[focused]))
        focused = firstScreenControl(tree);
    _beforeCard.reset();
    _treeBeforeCard = {};
    return focused;
}

bool KeyboardFocus::follow(const AccessibleTree& tree)
{
    const AccessibleTree old = std::move(_tree);
    const int oldFocused = _focused;
    const std::optional<AccessibleNode> was = oldFocused >= 0 ? std::optional(old.nodes[oldFocused]) : std::nullopt;
    _tree = tree;
    _focused = -1;

    if (tree.interstitial && !old.interstitial) {
        _beforeCard = was;
        _treeBeforeCard = old;
        _focused = controls(tree).empty() ? -1 : controls(tree).front();
    } else if (!tree.interstitial && old.interstitial) {
        _focused = focusAfterCard(tree);
    } else if (!_read || tree.screen != old.screen) {
        _focused = firstScreenControl(tree);
        _waitingForScreen = false;
    } else if (int status = arrivedStatus(old, tree); status >= 0) {
        // The scan starting and its result are what the user waits for: they take the focus from
        // wherever it was, so a screen reader says them as they come.
        _focused = status;
        _waitingForScreen = false;
    } else if (int opened = openedDialogControl(old, tree); opened >= 0) {
        _beforeDialog = was;
        _focused = opened;
    } else if (closedDialog(old, tree)) {
        // Back where it was before the dialog opened, or, where that went with the press that
        // opened it (a new scan), to the screen's first control.
        _focused = _beforeDialog ? tree.find(*_beforeDialog) : -1;
        if (_focused < 0 || !isControl(tree.nodes[_focused]))
            _focused = firstScreenControl(tree);
        _beforeDialog.reset();
    } else if (was && tree.find(*was) >= 0 && isControl(tree.nodes[tree.find(*was)])) {
        _focused = tree.find(*was);
    } else if (was) {
        // The press that took the control away showed the screen's main action (Use camera
        // shows Scan): the focus goes there, as a sighted user's eyes do, rather than to whatever
        // comes next in reading order (the camera switch above it).
        _focused = arrivedPrimary(old, tree);
        if (_focused < 0)
            _focused = passedOn(old, oldFocused, tree);
        // None left: the screen's new controls take it, or the first to come.
        if (_focused < 0)
            _focused = firstScreenControl(tree);
        _waitingForScreen = _focused < 0 && !was->overlay;
    } else if (_waitingForScreen) {
        _focused = firstScreenControl(tree);
        _waitingForScreen = _focused < 0;
    }
    _read = true;
    if (_focused < 0 && !was)
        return false;
    return _focused < 0 || !was || !tree.nodes[_focused].sameAs(*was) || tree.nodes[_focused].name != was->name;
}

int KeyboardFocus::escapeTarget() const
{
    for (int i : cycle()) {
        if (_tree.nodes[i].escape)
            return i;
    }
    return -1;
}

void KeyboardFocus::step(int direction)
{
    _ringShown = true;
    const std::vector<int> list = cycle();
    if (list.empty())
        return;
    _waitingForScreen = false;
    const auto at = std::find(list.begin(), list.end(), _focused);
    if (at == list.end()) {
        _focused = direction > 0 ? list.front() : list.back();
        return;
    }
    const int n = static_cast<int>(list.size());
    _focused = list[((at - list.begin()) + direction + n) % n];
}

void KeyboardFocus::next()
{
    step(1);
}

void KeyboardFocus::previous()
{
    step(-1);
}

int KeyboardFocus::gridNode(int place) const
{
    for (size_t i = 0; i < _tree.nodes.size(); ++i) {
        if (_tree.nodes[i].part == place + 1 && isControl(_tree.nodes[i]))
            return static_cast<int>(i);
    }
    return -1;
}

bool KeyboardFocus::moveToward(int dx, int dy)
{
    const int columns = _tree.gridColumns;
    if (columns <= 0)
        return false;
    _ringShown = true;
    const std::vector<int> list = cycle();
    if (_focused < 0) {
        _focused = list.empty() ? -1 : list.front();
        return true;
    }
    int places = 0;
    while (gridNode(places) >= 0)
        ++places;
    std::vector<int> buttons;
    for (int i : list) {
        if (_tree.nodes[i].part <= 0)
            buttons.push_back(i);
    }
    const int place = _tree.nodes[_focused].part - 1;
    if (place >= 0) {
        const int to = place + dx + dy * columns;
        // Across a row's end only by Left and Right within the grid; below the last row, the buttons.
        if (dx != 0 && to >= 0 && to < places && to / columns == place / columns)
            _focused = gridNode(to);
        else if (dy < 0 && to >= 0)
            _focused = gridNode(to);
        else if (dy > 0 && to < places)
            _focused = gridNode(to);
        else if (dy > 0 && place / columns == (places - 1) / columns && !buttons.empty())
            _focused = buttons.front();
        return true;
    }
    const auto at = std::find(buttons.begin(), buttons.end(), _focused);
    if (dy < 0 && places > 0)
        _focused = gridNode(places - 1);
    else if (dx != 0 && at != buttons.end() && at - buttons.begin() + dx >= 0 && at - buttons.begin() + dx < int(buttons.size()))
        _focused = *(at + dx);
    return true;
}

std::optional<display::Point> KeyboardFocus::pressPoint()
{
    _ringShown = true;
    if (_focused < 0)
        return std::nullopt;
    return _tree.nodes[_focused].centre();
}

void KeyboardFocus::paintRing(QPainter& painter) const
{
    if (ringShown())
        paintRingAround(painter, _tree.nodes[_focused].rect);
}

void KeyboardFocus::paintRingAround(QPainter& painter, const display::Rect& r)
{
    const QRectF ring = QRectF(r.x, r.y, r.w, r.h).adjusted(-RING_GAP, -RING_GAP, RING_GAP, RING_GAP);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(20, 20, 40), RING_WIDTH + 2 * RING_EDGE));
    painter.drawRoundedRect(ring, RING_RADIUS, RING_RADIUS);
    painter.setPen(QPen(QColor(255, 214, 0), RING_WIDTH));
    painter.drawRoundedRect(ring, RING_RADIUS, RING_RADIUS);
    painter.restore();
}

}
