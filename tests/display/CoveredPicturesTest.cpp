#include "platform/display/pictures/PictureElement.h"
#include "platform/display/drawing/PictureImage.h"
#include "platform/display/tree/Render.h"
#include "platform/display/tree/Stage.h"
#include "platform/display/video/VideoElement.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

// Stills stack up in the picture area with every scan; what a newer one wholly covers trades its
// pixels for a compact copy, keeping its place, size and kind. Only a still covers for good: a live
// video or a picked picture over a still can go or change shape, and takes nothing.

using namespace display;

namespace {

constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

// A picture whose left half is red and right half blue, so a copy that is shown can be told apart
// from a wrong or empty one.
Picture halves(int width, int height)
{
    Picture picture(width, height, RED);
    uint32_t* p = picture.premultipliedData();
    // Row y fills from its middle to its end: at width 480, row 0 turns indexes 240 to 479 blue.
    // An odd width gives the middle column to blue. Both colours have full alpha, so their
    // premultiplied values equal the plain ones and can be written as they are.
    for (int y = 0; y < height; ++y)
        std::fill(p + size_t(y) * width + width / 2, p + size_t(y + 1) * width, BLUE);
    picture.keepOpaque();
    return picture;
}

// The largest difference over the four bytes, alpha included, so a lost opacity counts as much as
// a wrong colour: RED against BLUE gives 255.
int channelDistance(uint32_t a, uint32_t b)
{
    int largest = 0;
    for (int shift = 0; shift < 32; shift += 8)
        largest = std::max(largest, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return largest;
}

struct CoverCase {
    const char* what;
    // A factory, since the element is handed over to the area and a const table could not give up
    // a unique_ptr it held.
    std::function<std::unique_ptr<Element>()> newer; // put above the older 480x640 still
    bool givesUp;
};

const CoverCase COVER_CASES[] = {
    { "an opaque still of the same rectangle", [] { return std::make_unique<StillElement>(Picture(480, 640, 0xFFFFFFFF)); }, true },
    { "a larger opaque still", [] { return std::make_unique<StillElement>(Picture(481, 641, 0xFFFFFFFF)); }, true },
    { "an opaque still one pixel short", [] { return std::make_unique<StillElement>(Picture(479, 640, 0xFFFFFFFF)); }, false },
    { "an opaque still moved off the origin", [] {
         auto e = std::make_unique<StillElement>(Picture(480, 640, 0xFFFFFFFF));
         e->setPosition(1, 0);
         return e;
     }, false },
    { "a still that is not opaque", [] { return std::make_unique<StillElement>(Picture(480, 640, 0x80FFFFFF)); }, false },
    { "an opaque still that is hidden", [] {
         auto e = std::make_unique<StillElement>(Picture(480, 640, 0xFFFFFFFF));
         e->setVisible(false);
         return e;
     }, false },
    { "an opaque still turned a quarter", [] {
         auto e = std::make_unique<StillElement>(Picture(640, 480, 0xFFFFFFFF));
         e->setRotation(90);
         e->setPosition(480, 0);
         return e;
     }, true },
    { "an opaque picture that is no still (a picked one)", [] { return std::make_unique<PictureElement>(Picture(480, 640, 0xFFFFFFFF)); }, false },
    { "a live video", [] { return std::make_unique<VideoElement>(480, 640); }, false },
};

TEST(CoveredPictures, giveUpTheirPixelsOnlyWhenANewerOpaqueStillCoversThemWholly)
{
    for (const CoverCase& c : COVER_CASES) {
        SCOPED_TRACE(c.what);
        Stage stage(600, 700);
        Element* area = stage.addChild(std::make_unique<Element>("area"));
        Picture pixels = halves(480, 640);
        auto* older = area->addChild(std::make_unique<StillElement>(pixels));
        const Rect before = older->bounds();
        const Element* newer = area->addChild(c.newer());

        EXPECT_EQ(older->pixelsGivenUp(), c.givesUp);
        EXPECT_EQ(older->coveredForGood(), c.givesUp);
        EXPECT_FALSE(newer->coveredForGood());
        // The pixels are freed: the test's own handle is the last one on them.
        EXPECT_EQ(pixels.soleHandle(), c.givesUp);
        EXPECT_EQ(older->picture().empty(), c.givesUp);
        const Rect after = older->bounds();
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);
        EXPECT_EQ(after.w, before.w);
        EXPECT_EQ(after.h, before.h);
        ASSERT_NE(older->graphic(), nullptr);
        EXPECT_TRUE(older->graphic()->opaque());
    }
}

TEST(CoveredPictures, anUncoveredStillShowsItsCompactCopyOverItsWholeRectangle)
{
    Stage stage(600, 700);
    Element* area = stage.addChild(std::make_unique<Element>("area"));
    auto* older = area->addChild(std::make_unique<StillElement>(halves(480, 640)));
    Element* newer = area->addChild(std::make_unique<StillElement>(Picture(480, 640, 0xFFFFFFFF)));
    ASSERT_TRUE(older->pixelsGivenUp());
    area->removeChild(newer);

    Picture out(482, 642, 0xFF00FF00);
    drawInto(out, *area);
    EXPECT_EQ(channelDistance(out.pixel(10, 10), RED), 0);
    EXPECT_EQ(channelDistance(out.pixel(470, 630), BLUE), 0);
    EXPECT_EQ(channelDistance(out.pixel(120, 320), RED), 0);
    EXPECT_EQ(channelDistance(out.pixel(360, 320), BLUE), 0);
    EXPECT_EQ(out.pixel(481, 641), 0xFF00FF00u); // nothing beyond its rectangle
}

// Only the newest still is ever taken out, so what two stills hide keeps nothing at all: a scan
// then costs the same memory however many came before it.
TEST(CoveredPictures, whatTwoStillsHideKeepsNoPixelsAndTheMiddleOneStillShowsWhenTheTopGoes)
{
    Stage stage(600, 700);
    Element* area = stage.addChild(std::make_unique<Element>("area"));
    auto* picked = area->addChild(std::make_unique<PictureElement>(halves(400, 300)));
    auto* oldest = area->addChild(std::make_unique<StillElement>(halves(480, 640)));
    auto* middle = area->addChild(std::make_unique<StillElement>(halves(480, 640)));
    EXPECT_FALSE(oldest->pixelsReleased());
    Element* newest = area->addChild(std::make_unique<StillElement>(Picture(480, 640, 0xFFFFFFFF)));

    for (const Element* hidden : { static_cast<const Element*>(picked), static_cast<const Element*>(oldest) }) {
        EXPECT_TRUE(hidden->pixelsReleased());
        ASSERT_NE(hidden->graphic(), nullptr);
        EXPECT_EQ(hidden->graphic()->hollowCopy(), nullptr); // hollow already: nothing left to drop
    }
    EXPECT_EQ(oldest->bounds().w, 480);
    EXPECT_EQ(oldest->bounds().h, 640);
    EXPECT_TRUE(oldest->graphic()->opaque());
    EXPECT_EQ(picked->bounds().w, 400);
    EXPECT_TRUE(middle->pixelsGivenUp());
    EXPECT_FALSE(middle->pixelsReleased());

    area->removeChild(newest);
    Picture out(480, 640, 0xFF00FF00);
    drawInto(out, *area);
    EXPECT_EQ(channelDistance(out.pixel(10, 10), RED), 0);
    EXPECT_EQ(channelDistance(out.pixel(470, 630), BLUE), 0);
}

TEST(CoveredPictures, everythingInACoveredElementGivesUpToo)
{
    Stage stage(600, 700);
    Element* area = stage.addChild(std::make_unique<Element>("area"));
    Element* group = area->addChild(std::make_unique<Element>("group"));
    Picture pixels(100, 100, RED);
    auto* inner = group->addChild(std::make_unique<PictureElement>(pixels));
    area->addChild(std::make_unique<StillElement>(Picture(480, 640, 0xFFFFFFFF)));
    EXPECT_TRUE(inner->pixelsGivenUp());
    EXPECT_TRUE(pixels.soleHandle());
    // An older sibling added again on top is no cover: it covers nothing new and keeps its copy.
    area->raiseChild(group);
    EXPECT_TRUE(inner->picture().empty());
}

// The longer side shrinks to 32 and the other follows, but never below 1: 480x640 divides by 20 to
// 24x32, while 2000x3 would give a height of 0.048. Smaller pictures keep their size.
struct CompactCase {
    const char* what;
    int width, height;
    uint32_t argb;
    int compactWidth, compactHeight;
    bool opaque;
};

const CompactCase COMPACT_CASES[] = {
    { "a still", 480, 640, 0xFF204080, 24, 32, true },
    { "a wide decoded photo", 1024, 768, 0xFF204080, 32, 24, true },
    { "a picture with see-through pixels", 300, 300, 0x80204080, 32, 32, false },
    { "a sliver", 2000, 3, 0xFF204080, 32, 1, true },
    { "a picture smaller than a copy", 10, 20, 0xFF204080, 10, 20, true },
};

TEST(CompactCopy, isAtMostThirtyTwoPixelsASideInThePicturesShapeAndColour)
{
    for (const CompactCase& c : COMPACT_CASES) {
        SCOPED_TRACE(c.what);
        const Picture source(c.width, c.height, c.argb);
        const Picture compact = compactCopyOf(imageOf(source));
        EXPECT_EQ(compact.width(), c.compactWidth);
        EXPECT_EQ(compact.height(), c.compactHeight);
        EXPECT_EQ(compact.knownOpaque(), c.opaque);
        // Two levels leave room for rounding, as when a half-transparent colour is premultiplied
        // and turned back.
        EXPECT_LE(channelDistance(compact.pixel(compact.width() / 2, compact.height() / 2), c.argb), 2);
    }
    EXPECT_TRUE(compactCopyOf(QImage()).empty());
}

}

// A live video changes only what its picture area shows: the window's damage is the pixels the
// area lets through, the video covers them, and drawing from the video on (leaving out the
// backdrop and every element beneath it) gives those pixels exactly as drawing everything does,
// with what lies over the video drawn over it, on screens of one and two pixels a unit.
TEST(CoveredPictures, anOpaquePictureInItsWindowIsDrawnAloneWhereItChangedAsTheWholeWouldBe)
{
    for (double ratio : { 1.0, 2.0 }) {
        SCOPED_TRACE(ratio);
        Stage stage(120, 140, ratio);
        auto screen = std::make_unique<PictureElement>(halves(120, 140));
        const Element* background = screen.get();
        stage.addChild(std::move(screen));
        // The picture area: a window at a fraction of a unit, onto a larger opaque picture.
        auto window = std::make_unique<PictureElement>(Picture(40, 40, 0x00000000));
        window->setPosition(30.3, 20.6);
        window->setScale(1.27, 1.27);
        window->setClipsToGraphic(true);
        auto video = std::make_unique<VideoElement>(64, 48);
        video->setPosition(-6, -2);
        video->setFrame(halves(64, 48));
        VideoElement* shown = video.get();
        window->addChild(std::move(video));
        stage.addChild(std::move(window));
        // Half over the picture area, half beside it, and see-through.
        auto over = std::make_unique<PictureElement>(Picture(20, 20, 0x80FFFF00));
        over->setPosition(70, 50);
        stage.addChild(std::move(over));

        std::optional<Rect> damage;
        stage.setDirtyCallback([&](const Rect* area) { damage = area ? std::optional(*area) : std::nullopt; });
        stage.clearDirty();
        shown->setFrame(halves(64, 48));
        ASSERT_TRUE(damage);
        EXPECT_EQ(stage.opaqueOver(*damage).element, shown);
        EXPECT_EQ(stage.opaqueOver({ damage->x - 1, damage->y, damage->w, damage->h }).element, background) << "past the area's edge";
        EXPECT_EQ(stage.opaqueOver({ 70, 50, 20, 20 }).element, background) << "what is seen through is drawn over what is beneath";

        const int width = stage.pixelWidth(), height = stage.pixelHeight();
        auto drawn = [&](bool fromCover) {
            QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(fromCover ? 0xFF00FF00 : 0xFF000000);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            if (fromCover)
                stage.paintFrom(painter, stage.opaqueOver(*damage));
            else
                stage.paintContent(painter);
            return image;
        };
        const QImage whole = drawn(false), alone = drawn(true);
        const QRect pixels(int(std::lround(damage->x * ratio)), int(std::lround(damage->y * ratio)), int(std::lround(damage->w * ratio)),
            int(std::lround(damage->h * ratio)));
        EXPECT_DOUBLE_EQ(pixels.width(), damage->w * ratio) << "the damage falls on whole pixels";
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                ASSERT_EQ(alone.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
    }
}
