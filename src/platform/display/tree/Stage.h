#pragma once

#include "platform/display/tree/Element.h"
#include "platform/display/tree/KeptFrame.h"
#include "platform/display/drawing/Picture.h"
#include "platform/display/tree/StageFit.h"

#include <functional>
#include <memory>
#include <vector>

namespace display {

// The display: the root of everything the app shows, measured in its own units, the window's
// logical pixels. A screen denser than that (a phone at scale 2) shows pixelRatio() of its pixels
// per unit along each side; the kept frame, screenshots and stills are made at that density, and
// the artwork is rasterised at it, so nothing is drawn at units and enlarged.
//
// What it holds is drawn over a backdrop that reaches every edge, and may be shown in bands moved
// apart (StageFit): elements keep their places, and only where they are shown moves, so drawing,
// presses, damage and what a screen reader is told of positions all follow the bands, while every
// measurement the logic makes is as before.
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
    // then to each of its ancestors, as long as they live. Answers the element hit, or null. The
    // element hit is the one drawn there: where the display shows bands, the point is taken into
    // the band shown under it; in an opening between bands it presses nothing.
    Element* press(Point point);

    // What lies beneath everything the display holds, to its edges; none by default.
    void setBackdrop(std::shared_ptr<const class Backdrop> backdrop);
    // How the stage is shown: asked afresh each time it matters, since the bands follow what the
    // display holds (each screen opens at rows of its own). Without one, all is where it is placed.
    void setFit(std::function<StageFit()> fit);
    StageFit fit() const { return _fit ? _fit() : StageFit {}; }
    // Keeps `element` whole where it is placed, over the bands (an overlay that an opening must not
    // cut); it is drawn over everything else. Kept while it lives.
    void keepWhole(Element& element);
    // Where `placed` (display units, as `element` or what holds it places it) is shown.
    Rect shown(const Element& element, const Rect& placed) const;
    // Where the point `placed` is shown: on an element kept whole, where it is placed; elsewhere
    // moved with the band that holds it.
    Point shown(Point placed);

    void paintContent(QPainter& painter) const override;
    // The topmost element whose opaque graphic is drawn over the whole of `area` (display units),
    // so that what lies beneath it there need not be drawn, and the shift of the band it is shown
    // in; no element for none, nor where an element kept whole is shown over the area.
    struct Cover {
        const Element* element = nullptr;
        double shift = 0;
    };
    Cover opaqueOver(const Rect& area) const;
    // Draws `cover`'s element and everything drawn over it, as paintContent() does, leaving out
    // what lies beneath it (the backdrop included): for an area that it covers (opaqueOver()).
    void paintFrom(QPainter& painter, const Cover& cover) const;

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
    // Only what lies within `area` (display units, as shown) changed, as when a live video shows a
    // new frame.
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
    // next change. A screenshot is a copy of it, the same pixels as drawing the whole display
    // afresh onto a transparent picture of pixelWidth() x pixelHeight(); the window draws the
    // display onto its own surface.
    const Picture& frame() { return _kept.update(*this, _width, _height, _ratio); }
    Picture screenshot() { return _kept.copy(*this, _width, _height, _ratio); }

private:
    Element* pressedAt(Point point);
    void paintKeptWhole(QPainter& painter) const;
    // The elements kept whole that live and are shown, bottom to top as they were kept.
    std::vector<const Element*> keptWholeShown() const;

    int _width;
    int _height;
    double _ratio;
    bool _dirty = true;
    std::function<void(const Rect*)> _dirtyCallback;
    std::function<void()> _structureCallback;
    KeptFrame _kept;
    std::shared_ptr<const Backdrop> _backdrop;
    std::function<StageFit()> _fit;
    std::vector<ElementRef<Element>> _keptWhole;
};

}
