#include "platform/display/Element.h"
#include "platform/display/Render.h"
#include "platform/display/SvgGraphic.h"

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

// The document drawn by the graphic at `scale`, and by Qt's renderer alone.
struct Drawn {
    QImage ours, renderers;
};

Drawn draw(const std::string& svg, double scale)
{
    registerFonts();
    auto graphic = SvgGraphic::fromData(svg, { 0, 0 });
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
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    renderer.render(&painter, QRectF(0, 0, w, h));
    return drawn;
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

// Plain texts are drawn through the glyph cache, not by the renderer, yet land where the renderer
// puts them, whatever their anchor, weight or the scale: the same extent within a pixel.
TEST(SvgText, aPlainTextLandsWhereTheRendererPutsIt)
{
    struct Case {
        const char* text;
        double scale;
    };
    const Case cases[] = {
        { R"svg(<text x="100" y="50" font-family="DejaVu Sans" font-size="30" font-weight="bold" text-anchor="middle" fill="#FFD23F">Who is in?</text>)svg", 0.703125 },
        { R"svg(<text x="10" y="40" font-family="DejaVu Sans" font-size="19" fill="#FFD23F">Just for fun.</text>)svg", 1.6875 },
        { R"svg(<text x="190" y="70" font-family="DejaVu Sans" font-size="24" text-anchor="end" fill="#FFD23F">SCAN 3000</text>)svg", 1 },
    };
    for (const Case& c : cases) {
        const Drawn drawn = draw(document(c.text), c.scale);
        const QRect ours = extentOf(drawn.ours, 0xFFFFD23F), theirs = extentOf(drawn.renderers, 0xFFFFD23F);
        ASSERT_FALSE(theirs.isEmpty()) << c.text;
        ASSERT_FALSE(ours.isEmpty()) << c.text << ": not drawn";
        EXPECT_LE(std::abs(ours.left() - theirs.left()), 1) << c.text;
        EXPECT_LE(std::abs(ours.right() - theirs.right()), 1) << c.text;
        EXPECT_LE(std::abs(ours.top() - theirs.top()), 1) << c.text;
        EXPECT_LE(std::abs(ours.bottom() - theirs.bottom()), 1) << c.text;
    }
}

// A text keeps its place in the drawing order: what comes after it in the document covers it.
TEST(SvgText, whatComesAfterATextCoversIt)
{
    const Drawn drawn = draw(document(R"svg(  <text x="100" y="50" font-family="DejaVu Sans" font-size="30" font-weight="bold" text-anchor="middle" fill="#FFD23F">MMMMMM</text>
  <rect x="0" y="0" width="100" height="80" fill="#45E0F2"/>)svg"),
        1);
    EXPECT_EQ(drawn.ours.pixel(50, 40), 0xFF45E0F2u);
    EXPECT_TRUE(extentOf(drawn.ours, 0xFFFFD23F).left() >= 100);
    EXPECT_FALSE(extentOf(drawn.ours, 0xFFFFD23F).isEmpty());
}

// Documents without plain text, and texts with anything more than words, a place, a font, an
// anchor and a colour, are drawn by the renderer itself: the very same pixels.
TEST(SvgText, otherDocumentsAreTheRenderersOwn)
{
    const char* bodies[] = {
        R"svg(  <circle cx="40" cy="40" r="30" fill="#FF7AB8" opacity="0.5"/>)svg",
        R"svg(  <text x="100" y="50" font-family="DejaVu Sans" font-size="30" fill="#FFD23F" opacity="0.5">Half</text>)svg",
        R"svg(  <text x="100" y="50" font-family="DejaVu Sans" font-size="30" fill="#FFD23F" transform="rotate(10)">Turned</text>)svg",
        R"svg(  <text x="100" y="50" font-family="DejaVu Sans" font-size="30" fill="#FFD23F">Two  spaces</text>)svg",
    };
    for (const char* body : bodies) {
        const Drawn drawn = draw(document(body), 0.703125);
        EXPECT_TRUE(drawn.ours == drawn.renderers) << body;
    }
}

}
