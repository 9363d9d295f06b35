#pragma once

// For the display's own sources only: it includes Qt.

#include <QByteArray>
#include <QColor>
#include <QRectF>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QSvgRenderer;

namespace display {

// An SVG document drawn as Qt's SVG renderer draws it, but for its plain texts (a <text> of words
// with a place, a font, a size, a weight, an anchor and a colour, directly in the root), which are
// drawn through Qt's glyph cache. The renderer fills every glyph's outline on every drawing, about
// 10 us a glyph: the gender screen's two lines of text were half of its background's raster (0.6
// of 1.5 ms); through the glyph cache a line takes a few microseconds. The text keeps its place in
// the drawing order: what lies between texts is drawn by renderers of its own, each with the
// document's definitions. A document with no such text is one renderer, exactly as before.
class SvgLayers {
public:
    SvgLayers();
    ~SvgLayers();

    // False when the document does not parse.
    bool load(const QByteArray& source);
    // The size the document declares, as the renderer reads it.
    QSizeF defaultSize() const;
    // Draws the document into `bounds` of the painter's units.
    void render(QPainter* painter, const QRectF& bounds) const;

private:
    struct Text {
        double x = 0, y = 0, size = 0;
        QString family;
        bool bold = false;
        int anchor = 0; // -1 start, 0 middle, 1 end
        QColor fill;
        QString words;
    };
    struct Layer {
        std::unique_ptr<QSvgRenderer> svg;
        std::optional<Text> text;
    };
    std::vector<Layer> _layers;
    QRectF _viewBox;
};

}
