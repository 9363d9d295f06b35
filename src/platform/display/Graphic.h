#pragma once

#include "platform/display/Geometry.h"

class QPainter;

namespace display {

// What an element shows of its own, beneath its children: an artwork frame, a picture, a video.
class Graphic {
public:
    virtual ~Graphic() = default;
    // In the element's own units; presses hit-test against this rectangle.
    virtual Rect bounds() const = 0;
    virtual void draw(QPainter& painter) const = 0;
    // Whether every pixel within bounds() is opaque, so whatever lies beneath can be skipped.
    virtual bool opaque() const { return false; }
};

}
