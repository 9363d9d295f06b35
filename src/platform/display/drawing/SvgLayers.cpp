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

// A script written without spaces (Chinese) is broken only where its translator marked a word's
// end with this, never inside a word; the mark itself draws nothing.
constexpr char16_t BREAK_MARK = 0x200B; // ZERO WIDTH SPACE

// Punctuation that closes what comes before it, which no line starts with.
bool closesLine(QChar c)
{
    static const QString closing = QStringLiteral(",.!?:;)]}\u3001\u3002\uFF0C\uFF01\uFF1F\uFF1A\uFF1B\uFF09\u300D\u300F\u300B\u3009\u2026");
    return closing.contains(c);
}

// Where the words may be broken into lines, as offsets where a new line may start: after the
// marks where there are any, else where the language allows (between words; QTextBoundaryFinder
// would break Chinese between any two characters). Never before closing punctuation.
std::vector<qsizetype> breaksOf(const QString& words)
{
    std::vector<qsizetype> at;
    if (words.contains(QChar(BREAK_MARK))) {
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words[i] == QChar(BREAK_MARK) || words[i] == u' ')
                at.push_back(i + 1);
        }
    } else {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, words);
        for (qsizetype b = finder.toNextBoundary(); b >= 0; b = finder.toNextBoundary())
            at.push_back(b);
    }
    std::erase_if(at, [&](qsizetype b) { return b < words.size() && closesLine(words[b]); });
    if (at.empty() || at.back() != words.size())
        at.push_back(words.size());
    return at;
}

QString drawn(const QString& part)
{
    return QString(part).remove(QChar(BREAK_MARK)).trimmed();
}

// The words broken greedily at their breaks, each line no wider than `width` where a break allows it.
QStringList broken(const QString& words, const QFontMetricsF& metrics, double width)
{
    QStringList lines;
    qsizetype start = 0, lastBreak = -1;
    for (qsizetype at : breaksOf(words)) {
        if (at <= start)
            continue;
        if (metrics.horizontalAdvance(drawn(words.mid(start, at - start))) > width && lastBreak > start) {
            lines << drawn(words.mid(start, lastBreak - start));
            start = lastBreak;
        }
        lastBreak = at;
    }
    lines << drawn(words.mid(start));
    lines.removeAll(QString());
    return lines;
}

// The narrowest width that breaks the words into no more than `count` lines, found by halving, and
// the lines it makes: about even, rather than a full line and a word left over.
QStringList balanced(const QString& words, const QFontMetricsF& metrics, int count)
{
    double low = 0, high = metrics.horizontalAdvance(drawn(words));
    for (int step = 0; step < 20; ++step) {
        const double width = (low + high) / 2;
        (broken(words, metrics, width).size() <= count ? high : low) = width;
    }
    return broken(words, metrics, high);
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
    for (QString& line : made.lines)
        line = drawn(line);
    if (text.room <= 0)
        return made;
    const QFontMetricsF metrics(fontOf(text));
    const double room = text.room * FONT_PIXELS / text.size; // in the font's units
    if (made.lines.size() == 1 && text.maxLines > 1 && widest(made.lines, metrics) > room) {
        // As few lines as fit the room at the words' own size: a script broken at its marks fills
        // each line as far as the room goes; one broken between words has its lines about even.
        const QStringList filled = broken(words, metrics, room);
        if (filled.size() > text.maxLines)
            made.lines = balanced(words, metrics, text.maxLines);
        else if (words.contains(QChar(BREAK_MARK)))
            made.lines = filled;
        else
            made.lines = balanced(words, metrics, int(filled.size()));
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
