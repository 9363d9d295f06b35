#pragma once

#include "platform/display/drawing/Geometry.h"
#include "platform/display/drawing/Picture.h"

namespace display {

class Element;

// The display as it was last drawn, onto transparent, in premultiplied pixels: the very picture that
// drawing the whole display afresh onto a transparent picture makes. It is told of every change,
// the area of a change where that is known, and redraws only what changed when it is next asked
// for, so a screenshot of a display that is already drawn is a copy.
class KeptFrame {
public:
    // Everything may have changed.
    void damage() { _whole = true; }
    // Only `area` (the display's units) changed.
    void damage(const Rect& area);

    // The frame of `display`, `width` x `height` units at `ratio` pixels per unit, brought up to
    // date. The answer is the kept picture itself: it changes with the next update, so whoever
    // keeps pixels of it copies them.
    const Picture& update(const Element& display, int width, int height, double ratio = 1);
    // A copy of the frame of `display`, brought up to date, that nothing changes afterwards.
    Picture copy(const Element& display, int width, int height, double ratio = 1);

private:
    Picture _frame;
    bool _whole = true;
    Rect _area; // in units; empty when nothing changed but what _whole says
};

}
