// A display on a screen denser than its units (a phone at scale 1.25 to 3) draws in the screen's own
// pixels: the kept frame, a screenshot, a still and a window's surface come out as a display that
// many pixels large would draw them, not as a drawing at units enlarged.

#include "platform/display/pictures/PictureElement.h"
#include "platform/display/drawing/PictureImage.h"
#include "platform/display/tree/Render.h"
#include "platform/display/tree/Stage.h"
#include "platform/display/drawing/SvgGraphic.h"
#include "platform/display/video/VideoElement.h"

#include "PixelDifference.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace display;

namespace {

// Fine strokes and edges, so a drawing made at units and enlarged shows plainly.
constexpr const char* ART = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40" viewBox="0 0 60 40">
  <rect x="0" y="0" width="60" height="40" fill="#203040"/>
  <path d="M2,38 L30,2 L58,38" fill="none" stroke="#FFD23F" stroke-width="0.8"/>
  <circle cx="30" cy="24" r="9" fill="none" stroke="#FFFFFF" stroke-width="0.6"/>
  <rect x="6.3" y="5.7" width="7" height="3" fill="#E03C8A"/>
</svg>)svg";

constexpr double RATIOS[] = { 1, 1.25, 1.5, 2, 3 };

QImage pixelsOf(const Picture& picture)
{
    QImage image = imageOf(picture).copy();
    image.setDevicePixelRatio(1);
    return image;
}

// A small scene as the app builds one: art scaled onto the display at a fraction, a still in it
// and a turned video.
struct Scene {
    Stage stage;
    Element* root = nullptr;
    VideoElement* video = nullptr;

    Scene(int width, int height, double ratio, double extraScale)
        : stage(width, height, ratio)
    {
        auto graphic = SvgGraphic::fromData(ART, { 0, 0 });
        EXPECT_TRUE(graphic);
        auto main = std::make_unique<Element>("root");
        main->setScale(1.6875 * extraScale, 1.6875 * extraScale);
        root = main.get();
        Element* art = root->addChild(std::make_unique<Element>("art"));
        art->setGraphic(*graphic);
        art->setPosition(2, 2);
        Picture frame(24, 18, 0);
        uint32_t* p = frame.premultipliedData();
        for (int i = 0; i < 24 * 18; ++i)
            p[i] = 0xFF000000u | uint32_t((i * 37) & 0xFF) << 8 | uint32_t((i * 11) & 0xFF);
        frame.keepOpaque();
        video = root->addChild(std::make_unique<VideoElement>(24, 18));
        video->setFrame(frame);
        video->setRotation(90);
        video->setPosition(62, 8);
        stage.addChild(std::move(main));
    }
};

TEST(DenseDisplay, drawsWhatADisplayThatManyPixelsLargeDraws)
{
    for (double ratio : RATIOS) {
        SCOPED_TRACE(testing::Message() << "pixel ratio " << ratio);
        Scene dense(80, 60, ratio, 1);
        Scene large(int(80 * ratio), int(60 * ratio), 1, ratio);
        const Picture& kept = dense.stage.frame();
        ASSERT_EQ(kept.width(), int(80 * ratio));
        ASSERT_EQ(kept.height(), int(60 * ratio));
        EXPECT_EQ(kept.pixelRatio(), ratio);
        const QImage expected = pixelsOf(large.stage.frame());
        EXPECT_LE(meanDifference(pixelsOf(kept), expected), 1.0);
        // A screenshot is the frame, in the screen's pixels.
        const Picture shot = dense.stage.screenshot();
        EXPECT_EQ(shot.width(), int(80 * ratio));
        EXPECT_EQ(meanDifference(pixelsOf(shot), pixelsOf(kept)), 0.0);

        // Painted straight onto a surface of that density, as a window at that scale paints a
        // video's new frames.
        QImage surface(int(80 * ratio), int(60 * ratio), QImage::Format_ARGB32_Premultiplied);
        surface.fill(Qt::transparent);
        surface.setDevicePixelRatio(ratio);
        QPainter painter(&surface);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        dense.stage.paintContent(painter);
        painter.end();
        surface.setDevicePixelRatio(1);
        EXPECT_LE(meanDifference(surface, expected), 1.0);
    }
}

// The test's own guard: drawing at units and enlarging is what the tests above must tell apart.
TEST(DenseDisplay, aDrawingAtUnitsEnlargedIsToldApart)
{
    Scene atUnits(80, 60, 1, 1);
    Scene large(160, 120, 1, 2);
    const QImage enlarged = pixelsOf(atUnits.stage.frame()).scaled(160, 120, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(meanDifference(enlarged, pixelsOf(large.stage.frame())), 1.0);
}

// Pictures made for the display hold its density: a still of the same units has the screen's
// pixels, draws at its units and measures as they do.
TEST(DenseDisplay, picturesMadeForItHoldTheScreensPixelsAndMeasureInUnits)
{
    struct Case {
        int units;
        double ratio;
        int pixels;
    };
    const Case cases[] = { { 460, 1, 460 }, { 460, 1.25, 575 }, { 460, 1.5, 690 }, { 460, 2, 920 }, { 460, 3, 1380 }, { 7, 1.5, 10 },
        { 460, 0.5, 460 }, { 460, std::nan(""), 460 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.units << " units at " << c.ratio);
        const Picture still = Picture::ofUnits(c.units, c.units, 0xFFFFFFFF, c.ratio);
        EXPECT_EQ(still.width(), c.pixels);
        EXPECT_EQ(still.height(), c.pixels);
        PictureElement shown(still);
        EXPECT_NEAR(shown.width(), c.units, 1.0);
        if (c.pixels == c.units * c.ratio) {
            EXPECT_DOUBLE_EQ(shown.width(), c.units);
        }
    }

    Stage stage(100, 100, 2);
    Element* area = stage.addChild(std::make_unique<Element>("area"));
    EXPECT_EQ(area->displayPixelRatio(), 2);
    Element loose;
    EXPECT_EQ(loose.displayPixelRatio(), 1);
    // A still drawn of what the area shows is as sharp as the screen: its edge falls between two
    // of its own pixels, where one of a still at units would be smeared across the two it covers.
    auto graphic = SvgGraphic::fromData(ART, { 0, 0 });
    ASSERT_TRUE(graphic);
    area->setGraphic(*graphic);
    Picture still = Picture::ofUnits(60, 40, 0xFFFFFFFF, area->displayPixelRatio());
    drawInto(still, *area);
    ASSERT_EQ(still.width(), 120);
    // The pink bar's left edge at 6.3 units: 12.6 of the still's pixels.
    EXPECT_EQ(still.pixel(14, 14), 0xFFE03C8Au);
    EXPECT_EQ(still.pixel(11, 14), 0xFF203040u);
}

// What the camera path asks: the pixels the video's sides span on the screen.
TEST(DenseDisplay, aVideoSaysHowManyOfTheScreensPixelsItSpans)
{
    struct Case {
        double ratio;
        double scale;
        double rotation;
        int width;
        int height;
    };
    const Case cases[] = {
        { 1, 1, 0, 640, 480 },
        { 2, 0.5625, 90, 720, 540 },
        { 3, 0.5, 270, 960, 720 },
        { 1.5, 1, 180, 960, 720 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << " scale " << c.scale << " turn " << c.rotation);
        Stage stage(360, 720, c.ratio);
        Element* main = stage.addChild(std::make_unique<Element>("main"));
        main->setScale(c.scale, c.scale);
        auto* video = main->addChild(std::make_unique<VideoElement>(640, 480));
        video->setRotation(c.rotation);
        const platform::Size size = video->shownPixelSize();
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
    VideoElement loose(640, 480);
    EXPECT_EQ(loose.shownPixelSize(), platform::Size {});
}

}
