#include "platform/display/drawing/Backdrop.h"

#include <QPainter>

#include <cmath>

namespace display {

namespace {

// Draws `graphic` with its bounds' top-left corner at (x, y) and its bounds `sx` x `sy` times their
// size.
void drawAt(QPainter& painter, const Graphic& graphic, double x, double y, double sx, double sy)
{
    const Rect b = graphic.bounds();
    painter.save();
    painter.translate(x, y);
    painter.scale(sx, sy);
    painter.translate(-b.x, -b.y);
    graphic.draw(painter);
    painter.restore();
}

void drawAlong(QPainter& painter, const Graphic& graphic, double y, double width, const Rect& stage, double scale)
{
    const double tile = graphic.bounds().w * scale;
    if (!(tile > 0))
        return;
    // Repeated both ways from the stage's left edge, so that on a display of the stage's shape it
    // lies as it would on the stage itself.
    for (double x = stage.x - std::ceil(stage.x / tile) * tile; x < width; x += tile)
        drawAt(painter, graphic, x, y, scale, scale);
}

}

void Backdrop::draw(QPainter& painter, double width, double height, const Rect& stage, double scale) const
{
    for (const Piece& piece : _pieces) {
        if (!piece.graphic)
            continue;
        const Graphic& g = *piece.graphic;
        const Rect b = g.bounds();
        if (b.empty())
            continue;
        switch (piece.place) {
        case Place::Display:
            drawAt(painter, g, 0, 0, width / b.w, height / b.h);
            break;
        case Place::Stage:
            drawAt(painter, g, stage.x + b.x * scale, stage.y + b.y * scale, scale, scale);
            break;
        case Place::Left:
            drawAt(painter, g, 0, 0, scale, height / b.h);
            break;
        case Place::Right:
            drawAt(painter, g, width - b.w * scale, 0, scale, height / b.h);
            break;
        case Place::Top:
            drawAlong(painter, g, 0, width, stage, scale);
            break;
        case Place::Bottom:
            drawAlong(painter, g, height - b.h * scale, width, stage, scale);
            break;
        }
    }
}

}
