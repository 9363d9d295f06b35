#pragma once

#include "platform/display/tree/Element.h"
#include "platform/display/tree/KeptFrame.h"
#include "platform/display/drawing/Picture.h"

#include <functional>

namespace display {

// The display: the root of everything the app shows, measured in its own units, the window's
// logical pixels. A screen denser than that (a phone at scale 2) shows pixelRatio() of its pixels
// per unit along each side; the kept frame, screenshots and stills are made at that density, and
// the artwork is rasterised at it, so nothing is drawn at units and enlarged.
class Stage : public Element {
public:
    Stage(int width, int height, double pixelRatio = 1);

    int displayWidth() const { return _width; }
    int displayHeight() const { return _height; }
    void resize(int width, int height);
    // The screen's pixels per unit; 1 and above (a ratio below 1 counts as 1).
    double pixelRatio() const { return _ratio; }
    void setPixelRatio(double ratio);
    // The display's size in the screen's pixels: what a screenshot measures.
    int pixelWidth() const { return Picture::pixelsFor(_width, _ratio); }
    int pixelHeight() const { return Picture::pixelsFor(_height, _ratio); }

    // Delivers a pointer-down at `point` (display units) to the topmost shown element under it and
    // then to each of its ancestors, as long as they live. Answers the element hit, or null.
    Element* press(Point point);

    // Two notices, for two kinds of listener. Damage says what to draw again: a window listens.
    // A structure change says the tree itself changed (an element added, removed, shown, hidden or
    // moved, a frame or a press handler changed): what reads the tree, as the accessibility layer
    // does, listens to that only, so a live video's frames cost it nothing.
    //
    // Whether anything shown has changed since the last clearDirty(); the window draws only then.
    bool dirty() const { return _dirty; }
    void clearDirty() { _dirty = false; }
    // Something changed somewhere: the whole display is to be drawn again.
    void markDirty();
    // Only what lies within `area` (display units) changed, as when a live video shows a new frame.
    void markDirty(const Rect& area);
    // Called on every damage with the area to draw again, or with nothing for the whole display, so
    // a window can schedule a redraw (requests are cheap to repeat).
    void setDirtyCallback(std::function<void(const Rect* area)> callback) { _dirtyCallback = std::move(callback); }
    // The tree changed; what it shows changed too, and is told apart as damage.
    void markStructureChanged();
    // Called on every structure change (cheap to repeat; a listener gathers them).
    void setStructureCallback(std::function<void()> callback) { _structureCallback = std::move(callback); }

    // The whole display drawn onto transparent at the pixel ratio, kept between changes: brought up
    // to date by drawing only what changed since it was last asked for. The answer changes with the
    // next change; a window shows it at once. A screenshot is a copy of it, the same pixels as
    // drawing the whole display afresh onto a transparent picture of pixelWidth() x pixelHeight().
    const Picture& frame() { return _kept.update(*this, _width, _height, _ratio); }
    Picture screenshot() { return _kept.copy(*this, _width, _height, _ratio); }
    // Whether only part of the kept frame changed since it was last brought up to date.
    bool frameChangedInPart() const { return _kept.changedInPart(); }

private:
    int _width;
    int _height;
    double _ratio;
    bool _dirty = true;
    std::function<void(const Rect*)> _dirtyCallback;
    std::function<void()> _structureCallback;
    KeptFrame _kept;
};

}
