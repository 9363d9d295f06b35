#pragma once

#include "platform/display/drawing/Geometry.h"

#include <memory>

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
    // A stand-in of a few kilobytes drawn over the same rectangle, as opaque as this one, for an
    // element that nothing can show while it is covered; null for a graphic that is small already
    // or that changes by itself (an artwork frame, a live video).
    virtual std::shared_ptr<Graphic> compactCopy() const { return nullptr; }
    // A stand-in holding no pixels over the same rectangle, as opaque as this one, for an element
    // that nothing can ever uncover; null for a graphic that changes by itself.
    virtual std::shared_ptr<Graphic> hollowCopy() const { return nullptr; }
};

// What an element beneath two stills keeps: its rectangle and whether it was opaque, so it still
// measures and covers as it did, and nothing to draw.
class HollowGraphic final : public Graphic {
public:
    HollowGraphic(Rect bounds, bool opaque)
        : _bounds(bounds)
        , _opaque(opaque)
    {
    }
    Rect bounds() const override { return _bounds; }
    void draw(QPainter&) const override { }
    bool opaque() const override { return _opaque; }
    std::shared_ptr<Graphic> hollowCopy() const override { return nullptr; }

private:
    Rect _bounds;
    bool _opaque;
};

}
