#include "platform/display/tree/Element.h"
#include "platform/display/tree/Render.h"
#include "platform/display/drawing/SvgGraphic.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <string>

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

}
