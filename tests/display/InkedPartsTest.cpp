// A raster drawn over a live video at every frame is drawn by its inked parts alone: what they
// leave out is wholly transparent, and drawing them gives the pixels drawing it whole gives.

#include "platform/display/drawing/InkedParts.h"
#include "platform/display/drawing/DevicePixels.h"
#include "platform/display/drawing/SvgGraphic.h"
#include "platform/display/tree/Element.h"
#include "platform/display/tree/Render.h"
#include "platform/display/tree/Stage.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

using namespace display;

namespace {

QImage transparent(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds whatever was in memory, so without this fill the checks for pixels equal
    // to 0 would read garbage.
    image.fill(Qt::transparent);
    return image;
}

// Corner marks as the picture area's net draws them, half see-through.
QImage cornerMarks(int side)
{
    QImage image = transparent(side, side);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(69, 224, 242, 180), 7, Qt::SolidLine, Qt::RoundCap));
    // For a side of 776, a is 25 and b is 110: the arms run from 25 to 135, and the 7-wide pen
    // with round caps adds 3.5 at either end.
    const int a = side / 30, b = side / 7;
    // dx and dy point from each corner towards the middle: with side 300 the top right mark starts
    // at (290, 10) and its level arm ends at x 248.
    for (const auto& [x, y, dx, dy] : { std::array { a, a, 1, 1 }, std::array { side - a, a, -1, 1 }, std::array { a, side - a, 1, -1 },
             std::array { side - a, side - a, -1, -1 } }) {
        painter.drawLine(x, y, x + dx * b, y);
        painter.drawLine(x, y, x, y + dy * b);
    }
    return image;
}

// Each case is held to a bound on count and area as well as to covering its ink, since returning
// the whole image would cover it too.
TEST(InkedParts, holdEveryInkedPixelInFewWholeTiles)
{
    struct Case {
        const char* name;
        std::function<QImage()> make;
        // Left empty, it is compared only when mostParts is 0, where no parts at all is the right
        // answer.
        std::vector<QRect> expected; // where known exactly
        int mostParts;
        double mostShare = 1; // of the image's pixels, in all the parts
    };
    const Case cases[] = {
        { "all transparent", [] { return transparent(100, 60); }, {}, 0 },
        { "all ink", [] {
             QImage image = transparent(100, 60);
             image.fill(0x80402010);
             return image;
         },
            { QRect(0, 0, 100, 60) }, 1 },
        { "one pixel", [] {
             QImage image = transparent(100, 100);
             // The faintest ink there is, alpha 1 on black. 33 / 32 is 1 and 70 / 32 is 2, so its
             // tile starts at (32, 64).
             image.setPixel(33, 70, 0x01000000);
             return image;
         },
            { QRect(32, 64, 32, 32) }, 1 },
        { "the last pixel of an image of no whole tiles", [] {
             QImage image = transparent(70, 45);
             // The tile at (64, 32) is cut by the image's edges to 70 - 64 = 6 by 45 - 32 = 13.
             image.setPixel(69, 44, 0xFF00FF00);
             return image;
         },
            { QRect(64, 32, 6, 13) }, 1 },
        { "not premultiplied: all of it", [] { return QImage(40, 40, QImage::Format_RGB32); }, { QRect(0, 0, 40, 40) }, 1 },
        { "corner marks", [] { return cornerMarks(776); }, {}, 8, 0.1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = c.make();
        const std::vector<QRect> parts = inkedParts(image);
        if (!c.expected.empty() || c.mostParts == 0) {
            EXPECT_EQ(parts, c.expected);
        }
        EXPECT_LE(int(parts.size()), c.mostParts);
        double pixels = 0;
        for (const QRect& part : parts)
            pixels += double(part.width()) * part.height();
        // Corner marks of side 776 touch nine 32-pixel tiles a corner, 36864 pixels in all or
        // about 6%. One box of five by five tiles around each corner would come to 17% and fail
        // the 0.1.
        EXPECT_LE(pixels, c.mostShare * image.width() * image.height());
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_TRUE(image.rect().contains(parts[i])) << i;
            // Parts that overlapped would lay half see-through ink over itself and come out denser
            // than the whole image does.
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(parts[i].intersects(parts[j])) << i << " and " << j;
        }
        if (image.format() != QImage::Format_ARGB32_Premultiplied)
            continue;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool inPart = std::any_of(parts.begin(), parts.end(), [&](const QRect& r) { return r.contains(x, y); });
                if (!inPart) {
                    // Premultiplied, a wholly transparent pixel is 0 in its colour bytes as well
                    // as in alpha.
                    ASSERT_EQ(image.pixel(x, y), 0u) << "ink left out at " << x << "," << y;
                }
            }
        }
    }
}

// Over a picture, at one and two pixels a unit, composing over it or replacing it.
TEST(InkedParts, drawnGiveThePixelsOfTheWholeImage)
{
    const QImage marks = cornerMarks(300);
    const std::vector<QRect> parts = inkedParts(marks);
    // With a single part, the comparison below would hardly test the splitting.
    ASSERT_GT(parts.size(), 1u);
    for (double density : { 1.0, 2.0 }) {
        // In Source mode transparent pixels replace what lies beneath, so the tiles left out
        // matter there too: merely skipping them would leave the background showing.
        for (QPainter::CompositionMode mode : { QPainter::CompositionMode_SourceOver, QPainter::CompositionMode_Source }) {
            SCOPED_TRACE(density);
            SCOPED_TRACE(int(mode));
            const auto drawn = [&](bool byParts) {
                QImage surface(340, 340, QImage::Format_ARGB32_Premultiplied);
                // Neighbouring pixels differ, so a shifted or missed one shows. x runs past 255
                // into the red byte (300 gives red 1, green 0x2C), while y wraps.
                for (int y = 0; y < surface.height(); ++y)
                    for (int x = 0; x < surface.width(); ++x)
                        surface.setPixel(x, y, 0xFF000000u | uint32_t(x) << 8 | uint32_t(y & 0xFF));
                // Set before the painter is made, which takes its scale from the surface when it
                // begins.
                surface.setDevicePixelRatio(density);
                QPainter painter(&surface);
                painter.setCompositionMode(mode);
                // At density 1 the clip's left edge falls in the middle of a pixel; at density 2
                // it falls on pixel 11.
                painter.setClipRect(QRectF(5.5, 0, 300, 120));
                if (byParts)
                    drawPartsAtDevicePixels(painter, QPoint(13, 21), marks, parts);
                else
                    drawAtDevicePixels(painter, QPoint(13, 21), marks);
                return surface;
            };
            EXPECT_EQ(drawn(true), drawn(false));
        }
    }
}

// The picture area's net over a live video is drawn at every frame; from the third time on by its
// inked parts, with the same pixels.
TEST(InkedParts, anSvgDrawnAgainAndAgainKeepsItsPixels)
{
    static const char* NET = R"(<svg xmlns="http://www.w3.org/2000/svg" width="460" height="460" viewBox="0 0 460 460">
  <path d="M14,68 L14,14 L68,14" fill="none" stroke="#45E0F2" stroke-width="7" opacity="0.7"/>
  <path d="M446,392 L446,446 L392,446" fill="none" stroke="#45E0F2" stroke-width="7" opacity="0.7"/>
</svg>)";
    // Made once for both ratios, so whatever the graphic keeps from drawing at ratio 1 is still
    // with it when ratio 2 begins.
    auto graphic = SvgGraphic::fromData(NET, { 0, 0 });
    ASSERT_TRUE(graphic);
    for (double ratio : { 1.0, 2.0 }) {
        SCOPED_TRACE(ratio);
        Stage stage(500, 500, ratio);
        Element* net = stage.addChild(std::make_unique<Element>("net"));
        net->setGraphic(*graphic);
        net->setPosition(20, 30);
        std::vector<Picture> drawn;
        // Four drawings put two on either side of the change at the third.
        for (int time = 0; time < 4; ++time) {
            // A fresh picture each time: drawn over the last one, the see-through strokes would
            // build up and differ.
            Picture picture = Picture::ofUnits(500, 500, 0xFF204060, ratio);
            drawInto(picture, stage);
            drawn.push_back(picture);
        }
        for (int time = 1; time < 4; ++time) {
            for (int y = 0; y < drawn[0].height(); y += 1)
                for (int x = 0; x < drawn[0].width(); ++x)
                    ASSERT_EQ(drawn[size_t(time)].pixel(x, y), drawn[0].pixel(x, y)) << "drawing " << time + 1 << " at " << x << "," << y;
        }
    }
}

}
