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

int KeyboardFocus::firstScreenControl(const AccessibleTree& tree) const
{
    for (int i : controls(tree)) {
        if (!tree.nodes[i].overlay)
            return i;
    }
    return -1;
}

bool KeyboardFocus::follow(const AccessibleTree& tree)
{
    const AccessibleTree old = std::move(_tree);
    const int oldFocused = _focused;
    const std::optional<AccessibleNode> was = oldFocused >= 0 ? std::optional(old.nodes[oldFocused]) : std::nullopt;
    _tree = tree;
    _focused = -1;

    auto firstOpenedDialog = [&]() -> int {
        for (size_t i = 0; i < tree.nodes.size(); ++i) {
            if (tree.nodes[i].role != AccessibleRole::Dialog || old.find(tree.nodes[i]) >= 0)
                continue;
            for (int child : tree.childrenOf(static_cast<int>(i))) {
                if (isControl(tree.nodes[child]))
                    return child;
            }
        }
        return -1;
    };

    // A status that says something new takes the focus, so a screen reader speaks it.
    auto arrivedStatus = [&]() -> int {
        for (size_t i = 0; i < tree.nodes.size(); ++i) {
            if (tree.nodes[i].role == AccessibleRole::Status && old.find(tree.nodes[i]) < 0)
                return static_cast<int>(i);
        }
        return -1;
    };

    if (tree.interstitial == old.interstitial && arrivedStatus() >= 0) {
        _focused = arrivedStatus();
    } else if (tree.interstitial && !old.interstitial) {
        _beforeCard = was;
        _focused = controls(tree).empty() ? -1 : controls(tree).front();
    } else if (!tree.interstitial && old.interstitial) {
        _focused = _beforeCard ? tree.find(*_beforeCard) : -1;
        if (_focused < 0 || !isControl(tree.nodes[_focused]))
            _focused = firstScreenControl(tree);
        _beforeCard.reset();
    } else if (!_read || tree.screen != old.screen) {
        _focused = firstScreenControl(tree);
        _waitingForScreen = false;
    } else if (int opened = firstOpenedDialog(); opened >= 0) {
        _focused = opened;
    } else if (was && tree.find(*was) >= 0 && isControl(tree.nodes[tree.find(*was)])) {
        _focused = tree.find(*was);
    } else if (was) {
        // Passed on to the next control after it in the old order that is still there, of the
        // same kind: a screen control's focus stays on the screen rather than jump to the overlay.
        const std::vector<int> oldControls = controls(old);
        const auto at = std::find(oldControls.begin(), oldControls.end(), oldFocused);
        const size_t from = at == oldControls.end() ? 0 : size_t(at - oldControls.begin());
        for (size_t step = 1; step < oldControls.size() && _focused < 0; ++step) {
            const AccessibleNode& candidate = old.nodes[oldControls[(from + step) % oldControls.size()]];
            const int found = tree.find(candidate);
            if (found >= 0 && isControl(tree.nodes[found]) && candidate.overlay == was->overlay)
                _focused = found;
        }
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
    return _focused < 0 || !was || !tree.nodes[_focused].sameAs(*was);
}

void KeyboardFocus::step(int direction)
{
    _ringShown = true;
    const std::vector<int> list = controls(_tree);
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
