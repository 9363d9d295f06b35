#include "platform/display/tree/Element.h"
#include "platform/display/tree/Render.h"
#include "platform/display/drawing/SvgGraphic.h"
#include "platform/display/drawing/SvgLayers.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace display;

namespace {

void registerFonts()
{
    static const bool registered = [] {
        QFontDatabase::addApplicationFont(SCANBOOTH_FONT_DIR "/DejaVuSans.ttf");
        QFontDatabase::addApplicationFont(SCANBOOTH_FONT_DIR "/DejaVuSans-Bold.ttf");
        return true;
    }();
    static_cast<void>(registered);
}

std::string document(const std::string& body)
{
    return R"svg(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="200" height="80" viewBox="0 0 200 80">
  <defs>
    <linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#3B2385"/><stop offset="1" stop-color="#1E1442"/></linearGradient>
  </defs>
  <rect x="0" y="0" width="200" height="80" fill="url(#g)"/>
)svg" + body + "\n</svg>\n";
}

// A document of the same view with nothing but `body`, as the shapes over the words are.
std::string bare(const std::string& body)
{
    return R"svg(<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="200" height="80" viewBox="0 0 200 80">
)svg" + body + "\n</svg>\n";
}

// The frame drawn by the graphic at `scale`, with its words as runs (and what lies over them), and
// the same words as <text> elements drawn by Qt's renderer alone.
struct Drawn {
    QImage ours, renderers;
};

Drawn draw(const std::vector<TextRun>& runs, const std::string& asSvgText, double scale, const std::string& over = {}, const std::string& under = {})
{
    registerFonts();
    auto graphic = SvgGraphic::fromData(document(under), { 0, 0 }, runs, over.empty() ? std::string() : bare(over));
    EXPECT_TRUE(graphic);
    Element root;
    Element* element = root.addChild(std::make_unique<Element>());
    element->setGraphic(*graphic);
    element->setScale(scale, scale);
    const int w = int(std::ceil(200 * scale)), h = int(std::ceil(80 * scale));
    Picture picture(w, h, 0);
    drawInto(picture, root);
    Drawn drawn { QImage(reinterpret_cast<const uchar*>(picture.premultipliedData()), w, h, w * 4, QImage::Format_ARGB32_Premultiplied).copy(), {} };
    drawn.renderers = QImage(w, h, QImage::Format_ARGB32_Premultiplied);
    drawn.renderers.fill(Qt::transparent);
    QPainter painter(&drawn.renderers);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QSvgRenderer renderer(QByteArray::fromStdString(document(under + asSvgText + over)));
    renderer.render(&painter, QRectF(0, 0, w, h));
    return drawn;
}

TextRun run(const char* words, double x, double y, double size, bool bold, TextRun::Anchor anchor, double step = 0)
{
    return { words, x, y, size, step, "DejaVu Sans", bold, anchor, 0xFFFFD23F };
}

// Where the picture is near the colour: the rectangle of such pixels.
QRect extentOf(const QImage& image, QRgb colour)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) + std::abs(qBlue(p) - qBlue(colour)) < 40)
                extent = extent.united(QRect(x, y, 1, 1));
        }
    }
    return extent;
}

// Text runs are drawn through the glyph cache, not by the renderer, yet land where the renderer puts
// a <text> of the same attributes, whatever their anchor, weight, lines or the scale: the same
// extent within a pixel.
TEST(SvgText, aRunLandsWhereTheRendererPutsTheSameText)
{
    struct Case {
        TextRun text;
        const char* svg;
        double scale;
    };
    const Case cases[] = {
        { run("Who is in?", 100, 50, 30, true, TextRun::Anchor::Middle),
            R"svg(<text x="100" y="50" font-family="DejaVu Sans" font-size="30" font-weight="bold" text-anchor="middle" fill="#FFD23F">Who is in?</text>)svg", 0.703125 },
        { run("Just for fun.", 10, 40, 19, false, TextRun::Anchor::Start),
            R"svg(<text x="10" y="40" font-family="DejaVu Sans" font-size="19" fill="#FFD23F">Just for fun.</text>)svg", 1.6875 },
        { run("SCAN 3000", 190, 70, 24, false, TextRun::Anchor::End),
            R"svg(<text x="190" y="70" font-family="DejaVu Sans" font-size="24" text-anchor="end" fill="#FFD23F">SCAN 3000</text>)svg", 1 },
        { run("Two lines\nof words", 100, 30, 19, false, TextRun::Anchor::Middle, 25.65),
            R"svg(<text x="100" y="30" font-family="DejaVu Sans" font-size="19" text-anchor="middle" fill="#FFD23F">Two lines</text>
<text x="100" y="55.65" font-family="DejaVu Sans" font-size="19" text-anchor="middle" fill="#FFD23F">of words</text>)svg", 1.6875 },
    };
    for (const Case& c : cases) {
        const Drawn drawn = draw({ c.text }, c.svg, c.scale);
        const QRect ours = extentOf(drawn.ours, 0xFFFFD23F), theirs = extentOf(drawn.renderers, 0xFFFFD23F);
        ASSERT_FALSE(theirs.isEmpty()) << c.svg;
        ASSERT_FALSE(ours.isEmpty()) << c.svg << ": not drawn";
        EXPECT_LE(std::abs(ours.left() - theirs.left()), 1) << c.svg;
        EXPECT_LE(std::abs(ours.right() - theirs.right()), 1) << c.svg;
        EXPECT_LE(std::abs(ours.top() - theirs.top()), 1) << c.svg;
        EXPECT_LE(std::abs(ours.bottom() - theirs.bottom()), 1) << c.svg;
    }
}

// The shapes that lie over the words cover them.
TEST(SvgText, whatLiesOverTheWordsCoversThem)
{
    const Drawn drawn = draw({ run("MMMMMM", 100, 50, 30, true, TextRun::Anchor::Middle) }, "", 1,
        R"svg(  <rect x="0" y="0" width="100" height="80" fill="#45E0F2"/>)svg");
    EXPECT_EQ(drawn.ours.pixel(50, 40), 0xFF45E0F2u);
    EXPECT_TRUE(extentOf(drawn.ours, 0xFFFFD23F).left() >= 100);
    EXPECT_FALSE(extentOf(drawn.ours, 0xFFFFD23F).isEmpty());
}

// A frame without words is the renderer's own: the very same pixels.
TEST(SvgText, aFrameWithoutWordsIsTheRenderersOwn)
{
    const Drawn drawn = draw({}, "", 0.703125, {}, R"svg(  <circle cx="40" cy="40" r="30" fill="#FF7AB8" opacity="0.5"/>)svg");
    EXPECT_TRUE(drawn.ours == drawn.renderers);
}


// Words too wide for their room take as few of the lines it holds as fit, at their own size:
// between words where the language has spaces, the lines about even; Chinese only at the
// zero-width spaces between its words, each line filled as far as the room goes, and never with
// closing punctuation at a line's start. Words with lines of their own keep them.
TEST(SvgText, wordsTooWideForTheirRoomBreakOnlyWhereTheirWordsEnd)
{
    registerFonts();
    struct Case {
        const char* what;
        const char* words;
        double room;
        int maxLines;
        int lines; // how many the layout makes
    };
    const Case cases[] = {
        { "spaces, two lines of three held", "Nine lives, zero regrets and always the last word", 300, 3, 2 },
        { "fits: one line", "Nine lives", 300, 3, 1 },
        { "lines of its own", "Nine lives,\nzero regrets", 300, 3, 2 },
        { "Chinese at its marks", "\u4e5d\u6761\u547d\uff0c\u200b\u96f6\u540e\u6094\uff0c\u200b\u6700\u540e\u200b\u4e00\u53e5\u200b\u603b\u662f\u200b\u4f60\u8bf4\u3002", 200, 3, 2 },
        { "no break before closing punctuation", "\u4f60\u597d\u4f60\u597d\u200b\u4f60\u597d\u200b\uff0c\u4e16\u754c\u200b\u4e16\u754c", 150, 3, 2 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextRun run;
        run.words = c.words;
        run.size = 20;
        run.lineStep = 27;
        run.family = "DejaVu Sans";
        run.room = c.room;
        run.maxLines = c.maxLines;
        const SvgLayers::Layout laid = SvgLayers::layout(run);
        EXPECT_EQ(laid.lines.size(), c.lines);
        EXPECT_EQ(laid.size, 20) << "drawn at its own size";
        QFont font;
        font.setFamilies({ "DejaVu Sans", "Noto Sans CJK SC", "Droid Sans Fallback" });
        font.setPixelSize(20);
        const QFontMetricsF metrics(font);
        const QString words = QString::fromUtf8(c.words);
        const bool marked = words.contains(QChar(0x200B));
        // Where each of the marked words ends in the words as drawn.
        std::vector<qsizetype> ends;
        for (qsizetype at = 0, drawn = 0; at <= words.size(); ++at) {
            const bool closing = at + 1 < words.size() && (words[at + 1] == u'\uff0c' || words[at + 1] == u'\u3002');
            if (at == words.size() || (words[at] == QChar(0x200B) && !closing))
                ends.push_back(drawn);
            else if (words[at] != QChar(0x200B))
                ++drawn;
        }
        QString rest = QString(words).remove(QChar(0x200B)).replace(u'\n', u' ');
        const QString all = rest;
        qsizetype start = 0;
        for (qsizetype k = 0; k < laid.lines.size(); ++k) {
            const QString& line = laid.lines[k];
            EXPECT_LE(metrics.horizontalAdvance(line), c.room + 0.5) << line.toStdString();
            EXPECT_FALSE(line.startsWith(u'\uff0c') || line.startsWith(u'\u3002')) << "a line starts with closing punctuation";
            EXPECT_FALSE(line.contains(QChar(0x200B))) << "the marks draw nothing";
            while (start < all.size() && all[start] == u' ')
                ++start;
            ASSERT_EQ(all.mid(start, line.size()), line) << "the lines are the words in order";
            const qsizetype end = start + line.size();
            if (marked) {
                EXPECT_NE(std::find(ends.begin(), ends.end(), end), ends.end()) << line.toStdString() << " ends inside a word";
                const auto next = std::upper_bound(ends.begin(), ends.end(), end);
                if (k + 1 < laid.lines.size() && next != ends.end())
                    EXPECT_GT(metrics.horizontalAdvance(all.mid(start, *next - start)), c.room) << "the next word would have fitted on " << line.toStdString();
            }
            start = end;
        }
        rest = all.mid(start);
        EXPECT_TRUE(rest.trimmed().isEmpty()) << "nothing is left out: " << rest.toStdString();
    }
}

}
