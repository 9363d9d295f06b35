#pragma once

#include "platform/display/drawing/Geometry.h"
#include "platform/display/drawing/Graphic.h"

#include <memory>
#include <vector>

class QPainter;

namespace display {

// What the display shows beneath everything it holds, out to each of its edges whatever its shape:
// artwork pieces placed by the display's size and by where the stage lies on it, bottom to top.
class Backdrop {
public:
    enum class Place {
        Display, // stretched over the whole display
        Stage, // over the stage's rectangle, at its scale
        Left, // at the display's left edge, at the stage's scale across and as high as the display
        Right, // the same at its right edge
        Top, // along the display's top edge at the stage's scale, repeated across from the stage's left
        Bottom, // the same along its bottom edge
    };
    struct Piece {
        std::shared_ptr<Graphic> graphic;
        Place place = Place::Display;
    };

    explicit Backdrop(std::vector<Piece> pieces)
        : _pieces(std::move(pieces))
    {
    }

    const std::vector<Piece>& pieces() const { return _pieces; }

    // Draws the pieces onto a display of `width` x `height` units, on which the stage lies at
    // `stage`, `scale` display units to a stage unit.
    void draw(QPainter& painter, double width, double height, const Rect& stage, double scale) const;

private:
    std::vector<Piece> _pieces;
};

}
