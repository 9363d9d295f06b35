#pragma once

// For the display's own sources only: it includes Qt.

#include "platform/display/drawing/TextRun.h"

#include <QByteArray>
#include <QRectF>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace display {

// One artwork frame as three layers, bottom to top: an SVG document drawn by Qt's SVG renderer, the
// frame's text runs drawn through the glyph cache, and an SVG of what lies over the words (none
// when nothing does). Both documents share the frame's view.
class SvgLayers {
public:
    SvgLayers();
    ~SvgLayers();

    // False when a document does not parse. `over` may be empty.
    bool load(const QByteArray& under, const QByteArray& over, std::vector<TextRun> texts);
    // The size the document declares, as the renderer reads it.
    QSizeF defaultSize() const;
    // Draws the frame into `bounds` of the painter's units.
    void render(QPainter* painter, const QRectF& bounds) const;

    // How a run's words are laid out in its room: the lines, and the size they are drawn at.
    struct Layout {
        QStringList lines;
        double size = 0;
    };
    static Layout layout(const TextRun& text);

private:
    void drawText(QPainter* painter, const QRectF& bounds, const TextRun& text) const;

    std::unique_ptr<QSvgRenderer> _under;
    std::unique_ptr<QSvgRenderer> _over;
    std::vector<TextRun> _texts;
};

}
