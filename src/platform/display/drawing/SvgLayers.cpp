#include "platform/display/drawing/SvgLayers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace display {

namespace {

// As the renderer draws text: the font at 100 pixels, scaled to the text's size.
constexpr double FONT_PIXELS = 100;

QFont fontOf(const TextRun& text)
{
    QFont font;
    QStringList families { QString::fromStdString(text.family) };
    for (const char* fallback : FALLBACK_FAMILIES)
        families << QString::fromLatin1(fallback);
    font.setFamilies(families);
    font.setPixelSize(int(FONT_PIXELS));
    font.setBold(text.bold);
    return font;
}

// The words broken greedily where their language allows (between words, and between most
// characters of Chinese), each line no wider than `width` where a break allows it.
QStringList broken(const QString& words, const QFontMetricsF& metrics, double width)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, words);
    QStringList lines;
    qsizetype start = 0, lastBreak = -1;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        if (at <= start)
            continue;
        if (metrics.horizontalAdvance(words.mid(start, at - start).trimmed()) > width && lastBreak > start) {
            lines << words.mid(start, lastBreak - start).trimmed();
            start = lastBreak;
        }
        lastBreak = at;
    }
    lines << words.mid(start).trimmed();
    lines.removeAll(QString());
    return lines;
}

// Whether a line holds Chinese, which the bundled faces leave to the system's face.
bool fallsBack(const QString& line)
{
    return std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
}

// A bold line partly in a system face, which has no bold (the Chinese faces a phone has): that
// face's glyphs are drawn twice, a little apart, as a bold of about the weight of the bundled
// bold beside them; through the glyph cache either way.
void drawEmboldened(QPainter& painter, const QFont& font, const QString& ownFamily, QPointF baseline, const QString& line)
{
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine laid = layout.createLine();
    layout.endLayout();
    const QPointF origin = baseline - QPointF(0, laid.ascent());
    for (const QGlyphRun& run : layout.glyphRuns()) {
        painter.drawGlyphRun(origin, run);
        if (run.rawFont().familyName() != ownFamily)
            painter.drawGlyphRun(origin + QPointF(FONT_PIXELS * 0.035, 0), run);
    }
}

double widest(const QStringList& lines, const QFontMetricsF& metrics)
{
    double most = 0;
    for (const QString& line : lines)
        most = std::max(most, metrics.horizontalAdvance(line));
    return most;
}

}

SvgLayers::Layout SvgLayers::layout(const TextRun& text)
{
    const QString words = QString::fromStdString(text.words);
    Layout made { words.split(u'\n'), text.size };
    if (text.room <= 0)
        return made;
    const QFontMetricsF metrics(fontOf(text));
    const double room = text.room * FONT_PIXELS / text.size; // in the font's units
    if (made.lines.size() == 1 && text.maxLines > 1 && widest(made.lines, metrics) > room) {
        // The narrowest width that breaks the words into the lines there are, found by halving:
        // the lines come out about even, rather than a full line and a word left over.
        double low = 0, high = metrics.horizontalAdvance(words);
        for (int step = 0; step < 20; ++step) {
            const double width = (low + high) / 2;
            (broken(words, metrics, width).size() <= text.maxLines ? high : low) = width;
        }
        made.lines = broken(words, metrics, high);
    }
    const double most = widest(made.lines, metrics);
    if (most > room)
        made.size = text.size * room / most;
    return made;
}

SvgLayers::SvgLayers() = default;
SvgLayers::~SvgLayers() = default;

bool SvgLayers::load(const QByteArray& under, const QByteArray& over, std::vector<TextRun> texts)
{
    _under = std::make_unique<QSvgRenderer>();
    _over.reset();
    _texts = std::move(texts);
    if (!_under->load(under))
        return false;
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
    if (view.isEmpty() || text.size <= 0)
        return;
    const Layout laid = layout(text);
    painter->save();
    painter->translate(bounds.x(), bounds.y());
    painter->scale(bounds.width() / view.width(), bounds.height() / view.height());
    painter->translate(text.x - view.x(), text.y - view.y());
    const double scale = laid.size / FONT_PIXELS;
    painter->scale(scale, scale);
    const QFont font = fontOf(text);
    painter->setFont(font);
    painter->setPen(QColor::fromRgba(text.fill));
    const QFontMetricsF metrics(font);
    const QStringList& lines = laid.lines;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const double advance = metrics.horizontalAdvance(lines[k]);
        const double start = text.anchor == TextRun::Anchor::Start ? 0 : text.anchor == TextRun::Anchor::Middle ? -advance / 2 : -advance;
        const QPointF at(start, k * text.lineStep / scale);
        if (text.bold && fallsBack(lines[k]))
            drawEmboldened(*painter, font, QString::fromStdString(text.family), at, lines[k]);
        else
            painter->drawText(at, lines[k]);
    }
    painter->restore();
}

}
