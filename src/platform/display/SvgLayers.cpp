/*
 * Draws a frame as a sandwich: one SVG beneath, text runs painted with QPainter in the middle, and
 * an optional second SVG on top. A load has to come before the size or a drawing is asked for,
 * since both read the lower renderer it creates.
 */
#include "platform/display/SvgLayers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>

namespace display {

SvgLayers::SvgLayers() = default;
SvgLayers::~SvgLayers() = default;

bool SvgLayers::load(const QByteArray& under, const QByteArray& over, std::vector<TextRun> texts)
{
    _under = std::make_unique<QSvgRenderer>();
    _over.reset();
    _texts = std::move(texts);
    if (!_under->load(under))
        return false;
    // Empty data means no upper layer, and render then skips it.
    if (!over.isEmpty()) {
        _over = std::make_unique<QSvgRenderer>();
        if (!_over->load(over))
            return false;
    }
    return true;
}

QSizeF SvgLayers::defaultSize() const
{
    return _under->defaultSize();
}

void SvgLayers::render(QPainter* painter, const QRectF& bounds) const
{
    _under->render(painter, bounds);
    for (const TextRun& text : _texts)
        drawText(painter, bounds, text);
    if (_over)
        _over->render(painter, bounds);
}

void SvgLayers::drawText(QPainter* painter, const QRectF& bounds, const TextRun& text) const
{
    const QRectF view = _under->viewBoxF();
    // Either would lead to a division by zero below.
    if (view.isEmpty() || text.size <= 0)
        return;
    painter->save();
    painter->translate(bounds.x(), bounds.y());
    painter->scale(bounds.width() / view.width(), bounds.height() / view.height());
    // With a view 100 wide from x 10 and bounds 200 wide, a text at x 30 lands 40 from the left.
    painter->translate(text.x - view.x(), text.y - view.y());
    // As the renderer draws text: the font at 100 pixels, scaled to the text's size.
    const double scale = text.size / 100;
    painter->scale(scale, scale);
    QFont font(QString::fromStdString(text.family));
    font.setPixelSize(100);
    font.setBold(text.bold);
    painter->setFont(font);
    painter->setPen(QColor::fromRgba(text.fill));
    const QFontMetricsF metrics(font);
    const QStringList lines = QString::fromStdString(text.words).split(u'\n');
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const double advance = metrics.horizontalAdvance(lines[k]);
        const double start = text.anchor == TextRun::Anchor::Start ? 0 : text.anchor == TextRun::Anchor::Middle ? -advance / 2 : -advance;
        // The step is divided by the scale the painter already applies: at size 20, a step of 24
        // becomes 120 here and 24 again once drawn.
        painter->drawText(QPointF(start, k * text.lineStep / scale), lines[k]);
    }
    painter->restore();
}

}
