#include "platform/display/tree/Clip.h"
#include "platform/display/pictures/PictureElement.h"
#include "platform/display/tree/Render.h"
#include "platform/display/tree/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

using namespace display;

namespace {

// A graphic of a solid colour over a rectangle, for hit tests and drawing.
class Box final : public Graphic {
public:
    Box(Rect r, uint32_t argb = 0xFF336699)
        : _rect(r)
        , _colour(argb)
    {
    }
    Rect bounds() const override { return _rect; }
    void draw(QPainter& painter) const override;

private:
    Rect _rect;
    uint32_t _colour;
};

}

#include <QPainter>

void Box::draw(QPainter& painter) const
{
    painter.fillRect(QRectF(_rect.x, _rect.y, _rect.w, _rect.h), QColor::fromRgba(_colour));
}

namespace {

std::unique_ptr<Element> boxElement(const std::string& name, Rect r, uint32_t argb = 0xFF336699)
{
    auto e = std::make_unique<Element>(name);
    e->setGraphic(std::make_shared<Box>(r, argb));
    return e;
}

struct Recorder {
    int presses = 0;
    int others = 0;
    void onPress(const Press&) { ++presses; }
    void onOther(const Press&) { ++others; }
};

struct DisplayTree : testing::Test {
    Stage stage { 400, 300 };
};

TEST_F(DisplayTree, clipFramesCountFromOneAndStayOnTheLast)
{
    Clip clip("c", { nullptr, nullptr, nullptr });
    EXPECT_EQ(clip.currentFrame(), 1);
    EXPECT_EQ(clip.totalFrames(), 3);
    clip.nextFrame();
    clip.nextFrame();
    clip.nextFrame();
    EXPECT_EQ(clip.currentFrame(), 3);
    clip.gotoAndStop(1);
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.gotoAndStop(99);
    EXPECT_EQ(clip.currentFrame(), 3);
}

TEST_F(DisplayTree, aHandlerRegisteredTwiceRunsOncePerPress)
{
    Element* button = stage.addChild(boxElement("button", { 0, 0, 100, 100 }));
    Recorder r;
    button->addPressHandler(&r, &Recorder::onPress);
    button->addPressHandler(&r, &Recorder::onPress);
    button->addPressHandler(&r, &Recorder::onOther);
    EXPECT_EQ(button->pressHandlerCount(), 2);
    stage.press({ 50, 50 });
    EXPECT_EQ(r.presses, 1);
    EXPECT_EQ(r.others, 1);

    Recorder another;
    button->removePressHandler(&another, &Recorder::onPress); // not registered: nothing happens
    button->removePressHandler(&r, &Recorder::onPress);
    stage.press({ 50, 50 });
    EXPECT_EQ(r.presses, 1);
    EXPECT_EQ(r.others, 2);
}

TEST_F(DisplayTree, aHiddenElementAndEverythingInItTakeNoPress)
{
    Element* panel = stage.addChild(boxElement("panel", { 0, 0, 200, 200 }));
    Element* inner = panel->addChild(boxElement("inner", { 10, 10, 50, 50 }));
    Recorder r;
    inner->addPressHandler(&r, &Recorder::onPress);
    panel->setVisible(false);
    EXPECT_EQ(stage.press({ 20, 20 }), nullptr);
    EXPECT_EQ(r.presses, 0);
    panel->setVisible(true);
    EXPECT_EQ(stage.press({ 20, 20 }), inner);
    EXPECT_EQ(r.presses, 1);
}

TEST_F(DisplayTree, aPressGoesToTheTopmostElementAndThenUpItsAncestors)
{
    Element* below = stage.addChild(boxElement("below", { 0, 0, 100, 100 }));
    Element* above = stage.addChild(boxElement("above", { 50, 50, 100, 100 }));
    Element* child = above->addChild(boxElement("child", { 60, 60, 10, 10 }));
    Recorder onBelow, onAbove, onChild;
    below->addPressHandler(&onBelow, &Recorder::onPress);
    above->addPressHandler(&onAbove, &Recorder::onPress);
    child->addPressHandler(&onChild, &Recorder::onPress);

    EXPECT_EQ(stage.press({ 65, 65 }), child);
    EXPECT_EQ(onChild.presses, 1);
    EXPECT_EQ(onAbove.presses, 1); // the parent of what was hit hears it too
    EXPECT_EQ(onBelow.presses, 0);
    EXPECT_EQ(stage.press({ 55, 55 }), above);
    EXPECT_EQ(stage.press({ 10, 10 }), below);

    stage.raiseChild(below);
    EXPECT_EQ(stage.press({ 65, 65 }), below);
}

TEST_F(DisplayTree, aHandlerThatDiscardsItsElementEndsThePressSafely)
{
    Element* doomed = stage.addChild(boxElement("doomed", { 0, 0, 100, 100 }));
    struct Discarder {
        Stage* stage;
        Element* element;
        int after = 0;
        void discard(const Press&) { stage->removeChild(element); }
        void afterwards(const Press&) { ++after; }
    } d { &stage, doomed };
    doomed->addPressHandler(&d, &Discarder::discard);
    doomed->addPressHandler(&d, &Discarder::afterwards);
    stage.press({ 10, 10 });
    EXPECT_EQ(stage.children().size(), 0u);
    EXPECT_EQ(d.after, 0);
}

TEST_F(DisplayTree, aHandlerThatDiscardsItsElementsParentSilencesThatParentButNotWhatIsAboveIt)
{
    // The press chain is collected before any handler runs; a child's handler that discards its
    // parent (a press that changes screens from inside a control) leaves that parent, freed, in
    // the chain. It must not hear the press, while the ancestors still there do.
    Element* keeper = stage.addChild(boxElement("keeper", { 0, 0, 100, 100 }));
    Element* doomed = keeper->addChild(boxElement("doomed", { 0, 0, 100, 100 }));
    Element* control = doomed->addChild(boxElement("control", { 0, 0, 50, 50 }));
    Recorder onKeeper, onDoomed;
    struct Discarder {
        Element* keeper;
        Element* doomed;
        void discardParent(const Press&) { keeper->removeChild(doomed); }
    } d { keeper, doomed };
    control->addPressHandler(&d, &Discarder::discardParent);
    doomed->addPressHandler(&onDoomed, &Recorder::onPress);
    keeper->addPressHandler(&onKeeper, &Recorder::onPress);

    EXPECT_EQ(stage.press({ 10, 10 }), control);
    EXPECT_TRUE(keeper->children().empty());
    EXPECT_EQ(onDoomed.presses, 0);
    EXPECT_EQ(onKeeper.presses, 1);
}

TEST_F(DisplayTree, boundsAreTheExtentOfWhatIsShownInTheParentsUnits)
{
    auto area = std::make_unique<Element>("area");
    area->setGraphic(std::make_shared<Box>(Rect { 0, 0, 460, 460 }));
    Element* a = stage.addChild(std::move(area));
    EXPECT_EQ(a->width(), 460);

    // A 640 by 480 video turned a quarter clockwise at (470, -90) reaches from -10 to 470 across.
    Element* video = a->addChild(boxElement("video", { 0, 0, 640, 480 }));
    video->setRotation(90);
    video->setPosition(470, -90);
    Rect r = video->bounds();
    EXPECT_DOUBLE_EQ(r.x, -10);
    EXPECT_DOUBLE_EQ(r.y, -90);
    EXPECT_DOUBLE_EQ(r.w, 480);
    EXPECT_DOUBLE_EQ(r.h, 640);
    EXPECT_DOUBLE_EQ(a->width(), 480);
    EXPECT_DOUBLE_EQ(a->height(), 640);

    video->setVisible(false);
    EXPECT_EQ(a->width(), 460);

    a->setScale(0.5, 2);
    EXPECT_EQ(a->width(), 230);
    EXPECT_EQ(a->height(), 920);
}

TEST_F(DisplayTree, childrenAreFoundByNameAndRaisedAboveTheirSiblings)
{
    Element* first = stage.addChild(boxElement("first", { 0, 0, 1, 1 }));
    stage.addChild(boxElement("second", { 0, 0, 1, 1 }));
    EXPECT_EQ(stage.childByName("first"), first);
    EXPECT_EQ(stage.childByName("missing"), nullptr);
    stage.clearDirty();
    stage.raiseChild(stage.topChild()); // already on top: nothing changes
    EXPECT_FALSE(stage.dirty());
    stage.raiseChild(first);
    EXPECT_EQ(stage.topChild(), first);
    EXPECT_TRUE(stage.dirty());
}

TEST_F(DisplayTree, drawingAnElementUsesItsOwnUnitsAndLeavesOutWhatIsOutside)
{
    Element* area = stage.addChild(boxElement("area", { 0, 0, 4, 4 }, 0xFFFF0000));
    area->setPosition(100, 100); // its own placement plays no part in drawing it
    Element* left = area->addChild(boxElement("left", { 0, 0, 4, 4 }, 0xFF00FF00));
    left->setPosition(-2, 0); // half of it lies left of the origin

    Picture still(4, 4, 0xFFFFFFFF);
    drawInto(still, *area);
    EXPECT_EQ(still.pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(still.pixel(1, 3), 0xFF00FF00u);
    EXPECT_EQ(still.pixel(2, 0), 0xFFFF0000u);
    EXPECT_EQ(still.pixel(3, 3), 0xFFFF0000u);
}

TEST_F(DisplayTree, picturesStartFilledWithOneValue)
{
    Picture transparent(3, 2, 0x00FFFFFF);
    EXPECT_EQ(transparent.width(), 3);
    EXPECT_EQ(transparent.height(), 2);
    EXPECT_EQ(transparent.pixel(2, 1) >> 24, 0u);
    Picture white(1, 1, 0xFFFFFFFF);
    EXPECT_EQ(white.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_TRUE(Picture(0, 5, 0).empty());
    EXPECT_EQ(white.pixel(5, 5), 0u);
}

TEST_F(DisplayTree, anElementJoiningTheStageHearsOfItOnce)
{
    auto loose = std::make_unique<Element>("loose");
    int heard = 0;
    loose->subscribeAddedToStage([&] { ++heard; });
    auto holder = std::make_unique<Element>("holder");
    holder->addChild(std::move(loose));
    EXPECT_EQ(heard, 0); // not on the stage yet
    stage.addChild(std::move(holder));
    EXPECT_EQ(heard, 1);
}

TEST_F(DisplayTree, anElementRefReadsAsNoneOnceItsElementIsGone)
{
    Element* e = stage.addChild(boxElement("e", { 0, 0, 1, 1 }));
    ElementRef<Element> ref(e);
    EXPECT_EQ(ref.get(), e);
    stage.removeChild(e);
    EXPECT_EQ(ref.get(), nullptr);
}

}

namespace {

TEST(OpaqueCover, hidesOnlyWhatItCoversEntirely)
{
    Stage stage(100, 100);
    Element* area = stage.addChild(boxElement("area", { 0, 0, 10, 10 }, 0xFF0000FF));
    Element* wide = area->addChild(boxElement("wide", { -5, 0, 20, 10 }, 0xFF00FF00)); // reaches past the cover
    (void)wide;
    Element* under = area->addChild(boxElement("under", { 2, 2, 2, 2 }, 0xFFFF0000)); // fully covered
    (void)under;
    auto cover = std::make_unique<PictureElement>(Picture(8, 10, 0xFFFFFFFF));
    area->addChild(std::move(cover));

    Picture out(12, 10, 0xFF000000);
    drawInto(out, *area);
    EXPECT_EQ(out.pixel(3, 3), 0xFFFFFFFFu); // the cover on top
    EXPECT_EQ(out.pixel(9, 3), 0xFF00FF00u); // the wide child shows where the cover does not reach
    EXPECT_EQ(out.pixel(11, 3), 0xFF00FF00u);
}

}

namespace {

TEST(ClippingElement, showsAndTakesPressesOnlyWithinItsGraphicYetMeasuresItAll)
{
    Stage stage(100, 100);
    Element* area = stage.addChild(boxElement("area", { 0, 0, 10, 10 }, 0xFF0000FF));
    area->setPosition(20, 20);
    area->setClipsToGraphic(true);
    Element* spill = area->addChild(boxElement("spill", { -5, -5, 30, 30 }, 0xFF00FF00));
    Recorder r;
    spill->addPressHandler(&r, &Recorder::onPress);

    EXPECT_EQ(area->width(), 30); // measured whole
    Picture screen(100, 100, 0xFF000000);
    drawInto(screen, stage);
    EXPECT_EQ(screen.pixel(25, 25), 0xFF00FF00u);
    EXPECT_EQ(screen.pixel(35, 25), 0xFF000000u); // beyond the window: not drawn
    stage.press({ 35, 25 });
    EXPECT_EQ(r.presses, 0);
    stage.press({ 25, 25 });
    EXPECT_EQ(r.presses, 1);

    Picture still(30, 30, 0xFFFFFFFF); // drawn by itself, it holds everything
    drawInto(still, *area);
    EXPECT_EQ(still.pixel(15, 15), 0xFF00FF00u);
}

}

#include "platform/display/video/VideoElement.h"

namespace {

// Damage and structure are two notices: a live video's new frame is drawn again but leaves the
// tree as it was, a press handler changes the tree but nothing drawn, and every other change is both.
TEST(Redraw, damageAndStructureAreToldApart)
{
    struct Counts {
        int damage = 0, structure = 0;
    };
    struct Case {
        const char* change;
        std::function<void(Stage&, Element& box, Clip& clip, VideoElement& video, Recorder& r)> make;
        bool damage, structure;
    };
    const Case cases[] = {
        { "a video's new frame", [](Stage&, Element&, Clip&, VideoElement& v, Recorder&) { v.setFrame(Picture(40, 30, 0xFF00FF00)); }, true, false },
        { "a press handler added", [](Stage&, Element& b, Clip&, VideoElement&, Recorder& r) { b.addPressHandler(&r, &Recorder::onOther); }, false, true },
        { "the same handler again", [](Stage&, Element& b, Clip&, VideoElement&, Recorder& r) { b.addPressHandler(&r, &Recorder::onPress); }, false, false },
        { "a press handler removed", [](Stage&, Element& b, Clip&, VideoElement&, Recorder& r) { b.removePressHandler(&r, &Recorder::onPress); }, false, true },
        { "a handler that is not there removed", [](Stage&, Element& b, Clip&, VideoElement&, Recorder& r) { b.removePressHandler(&r, &Recorder::onOther); }, false, false },
        { "hidden", [](Stage&, Element& b, Clip&, VideoElement&, Recorder&) { b.setVisible(false); }, true, true },
        { "moved", [](Stage&, Element& b, Clip&, VideoElement&, Recorder&) { b.setPosition(5, 5); }, true, true },
        { "another frame", [](Stage&, Element&, Clip& c, VideoElement&, Recorder&) { c.gotoAndStop(2); }, true, true },
        { "an element added", [](Stage& s, Element&, Clip&, VideoElement&, Recorder&) { s.addChild(boxElement("new", { 0, 0, 10, 10 })); }, true, true },
        { "an element removed", [](Stage& s, Element& b, Clip&, VideoElement&, Recorder&) { s.removeChild(&b); }, true, true },
    };
    for (const Case& c : cases) {
        Stage stage(200, 200);
        Element* box = stage.addChild(boxElement("box", { 0, 0, 100, 100 }));
        Recorder r;
        box->addPressHandler(&r, &Recorder::onPress);
        Clip* clip = static_cast<Clip*>(stage.addChild(std::make_unique<Clip>("clip", std::vector<std::shared_ptr<Graphic>> { nullptr, nullptr })));
        auto* video = stage.addChild(std::make_unique<VideoElement>(40, 30));
        Counts counts;
        stage.setDirtyCallback([&](const Rect*) { ++counts.damage; });
        stage.setStructureCallback([&] { ++counts.structure; });
        c.make(stage, *box, *clip, *video, r);
        EXPECT_EQ(counts.damage > 0, c.damage) << c.change;
        EXPECT_EQ(counts.structure > 0, c.structure) << c.change;
    }
}

TEST(Redraw, aNewVideoFrameAsksForItsOwnRectangleAndOtherChangesForEverything)
{
    Stage stage(200, 200);
    Element* area = stage.addChild(boxElement("area", { 0, 0, 100, 100 }));
    area->setPosition(10, 20);
    auto* video = area->addChild(std::make_unique<VideoElement>(40, 30));
    video->setRotation(90);
    video->setPosition(50, 0);
    std::vector<std::optional<Rect>> asked;
    stage.setDirtyCallback([&](const Rect* r) { asked.push_back(r ? std::optional<Rect>(*r) : std::nullopt); });

    video->setFrame(Picture(40, 30, 0xFF00FF00));
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_TRUE(asked[0].has_value());
    EXPECT_DOUBLE_EQ(asked[0]->x, 30); // turned a quarter: 30 wide, 40 high, its left edge at 50 - 30 + 10
    EXPECT_DOUBLE_EQ(asked[0]->y, 20);
    EXPECT_DOUBLE_EQ(asked[0]->w, 30);
    EXPECT_DOUBLE_EQ(asked[0]->h, 40);

    video->setPosition(0, 0);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[1].has_value()); // it moved: everything is drawn again
}

}

namespace {

TEST(PictureOpacity, survivesDrawingButNotAWriteThroughThePixels)
{
    Picture still(4, 4, 0xFFFFFFFF);
    EXPECT_TRUE(still.knownOpaque());
    Element half("half");
    half.setGraphic(std::make_shared<Box>(Rect { 0, 0, 2, 2 }, 0x80FF0000));
    drawInto(still, half);
    EXPECT_TRUE(still.knownOpaque()); // blended onto opaque white: still opaque
    EXPECT_EQ(still.pixel(0, 0) >> 24, 0xFFu);

    Picture written(2, 2, 0xFFFFFFFF);
    written.premultipliedData()[0] = 0; // anyone may write anything here
    EXPECT_FALSE(written.knownOpaque());
    EXPECT_FALSE(Picture(2, 2, 0x00FFFFFF).knownOpaque());
    EXPECT_EQ(Picture(2, 2, 0x00FFFFFF).pixel(1, 1), 0u);
}

}

namespace {

using namespace display;

// Another owner of an element that already has a parent, as a caller who kept the raw pointer
// would make it; addChild must give it up, not delete through it.
std::unique_ptr<Element> secondHold(Element* element)
{
    return std::unique_ptr<Element>(element);
}

TEST(DisplayTreeMoves, aChildMovedBetweenParentsIsKeptAndHearsOfTheStageOnce)
{
    Stage stage(100, 100);
    Element* from = stage.addChild(std::make_unique<Element>("from"));
    Element* to = stage.addChild(std::make_unique<Element>("to"));
    Element* child = from->addChild(std::make_unique<Element>("child"));
    child->addChild(std::make_unique<Element>("grandchild"));
    int heard = 0;
    child->subscribeAddedToStage([&] { ++heard; });
    std::weak_ptr<void> alive = child->lifetime();

    EXPECT_EQ(to->addChild(secondHold(child)), child);
    EXPECT_FALSE(alive.expired());
    EXPECT_EQ(child->parent(), to);
    EXPECT_FALSE(from->contains(child));
    EXPECT_TRUE(to->contains(child));
    EXPECT_NE(child->childByName("grandchild"), nullptr);
    EXPECT_EQ(heard, 0); // it never left the stage

    // Taken off and put back, it joins the stage again.
    std::unique_ptr<Element> loose = to->removeChild(child);
    from->addChild(std::move(loose));
    EXPECT_EQ(heard, 1);
}

TEST(DisplayTreeMoves, anElementCannotBePutInsideItself)
{
    Stage stage(100, 100);
    Element* outer = stage.addChild(std::make_unique<Element>("outer"));
    Element* inner = outer->addChild(std::make_unique<Element>("inner"));
    std::weak_ptr<void> outerAlive = outer->lifetime();

    EXPECT_EQ(inner->addChild(secondHold(outer)), nullptr);
    EXPECT_EQ(outer->addChild(secondHold(outer)), nullptr);
    EXPECT_FALSE(outerAlive.expired());
    EXPECT_EQ(outer->parent(), &stage);
    EXPECT_EQ(inner->parent(), outer);
    EXPECT_TRUE(inner->children().empty());
    EXPECT_EQ(stage.addChild(std::unique_ptr<Element>()), nullptr);
}

}

#include <QImage>

namespace {

// A frame whose every pixel differs from its neighbours, so a turn or an offset shows; smooth, as a
// camera's picture is (on a pattern that jumps by a third of the range from pixel to pixel, the two
// ways of resampling can differ by three levels).
Picture gradientFrame(int width, int height, bool opaque = true)
{
    Picture frame(width, height, 0);
    uint32_t* p = frame.premultipliedData();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            p[y * width + x] = 0xFF000000u | uint32_t((x * 255 / width) << 16) | uint32_t((y * 255 / height) << 8) | uint32_t((x + y) * 255 / (width + height));
    }
    if (opaque)
        frame.keepOpaque();
    return frame;
}

int largestChannelDifference(const QImage& a, const Picture& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const uint32_t pa = a.pixel(x, y), pb = b.pixel(x, y);
            for (int shift : { 0, 8, 16, 24 })
                largest = std::max(largest, std::abs(int((pa >> shift) & 0xFF) - int((pb >> shift) & 0xFF)));
        }
    }
    return largest;
}

// A turned video is drawn from a copy of its frame turned exactly and then scaled upright: within
// a few levels of drawing the frame turned and scaled in one go, and at scale 1 the very pixels.
// Qt's smoothing rounds differently on arm64 (its vector code there), a level more than here.
TEST(TurnedVideo, looksAsTheFrameDrawnTurned)
{
    struct Case {
        double rotation, scale, x, y;
        int tolerance;
    };
    const Case cases[] = {
        { 90, 1, 30, 0, 0 },
        { -90, 1, 0, 40, 0 },
        { 180, 1, 40, 30, 0 },
        { 90, 0.703125, 21.3, 4.6, 3 },
        { -90, 1.6875, 2.5, 68.25, 3 },
        { 180, 0.5, 20.25, 15.5, 3 },
    };
    const Picture frame = gradientFrame(40, 30);
    for (const Case& c : cases) {
        Stage stage(80, 80);
        auto* video = stage.addChild(std::make_unique<VideoElement>(40, 30));
        video->setFrame(frame);
        video->setRotation(c.rotation);
        video->setScale(c.scale, c.scale);
        video->setPosition(c.x, c.y);
        Picture drawn(80, 80, 0xFF000000);
        drawInto(drawn, stage);

        QImage reference(80, 80, QImage::Format_ARGB32_Premultiplied);
        reference.fill(0xFF000000);
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, c.tolerance > 0);
        const Transform t = video->transform();
        painter.setTransform(QTransform(t.a, t.b, t.c, t.d, t.tx, t.ty));
        painter.drawImage(QRectF(0, 0, 40, 30),
            QImage(reinterpret_cast<const uchar*>(frame.premultipliedData()), 40, 30, 160, QImage::Format_ARGB32_Premultiplied));
        painter.end();
        EXPECT_LE(largestChannelDifference(reference, drawn), c.tolerance) << "turned " << c.rotation << " at " << c.scale << " by " << c.x << "," << c.y;
    }
}

// A camera that prepares its frames for the video's placement (turned and scaled to the pixels the
// video covers) hands them over ready: drawn where they were prepared for, they land pixel for
// pixel, the same as the plain frame turned there; placed otherwise they are still shown right,
// stretched. A drawing that needs more pixels than the prepared frame has (a still at the stage's
// units of a video shown smaller) draws the frame at the camera's own size where it can be had.
TEST(PreparedVideo, landsAsThePlainFrameWould)
{
    struct Case {
        const char* name;
        double rotation, scale, x, y; // placed so that the video covers the top left of the stage
        int preparedTurn; // the turn the camera prepared the frame for
        double preparedScale; // and the scale
        bool withFullSize;
        int tolerance; // against the plain frame placed so
        int fullSizeCalls;
    };
    const Case cases[] = {
        { "as prepared, turned", 90, 1, 30, 0, 90, 1, false, 0, 0 },
        { "as prepared, anticlockwise", -90, 1, 0, 40, 270, 1, false, 0, 0 },
        { "as prepared, upside down", 180, 1, 40, 30, 180, 1, false, 0, 0 },
        { "as prepared, upright", 0, 1, 0, 0, 0, 1, false, 0, 0 },
        { "as prepared, shrunk", 90, 0.5, 15, 0, 90, 0.5, true, 60, 0 },
        { "placed at another turn", 90, 1, 30, 0, 270, 1, false, 2, 0 },
        { "drawn larger, from the full size", 90, 1, 30, 0, 90, 0.5, true, 0, 1 },
        { "drawn larger, without", 90, 1, 30, 0, 90, 0.5, false, 255, 0 },
    };
    const Picture frame = gradientFrame(40, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto place = [&](VideoElement& video) {
            video.setRotation(c.rotation);
            video.setScale(c.scale, c.scale);
            video.setPosition(c.x, c.y);
        };
        Stage plainStage(80, 80);
        auto* plain = plainStage.addChild(std::make_unique<VideoElement>(40, 30));
        plain->setFrame(frame);
        place(*plain);
        Picture expected(80, 80, 0xFF000000);
        drawInto(expected, plainStage);

        Stage stage(80, 80);
        auto* video = stage.addChild(std::make_unique<VideoElement>(40, 30));
        place(*video);
        const Picture turned = c.preparedTurn ? VideoElement::turned(frame, c.preparedTurn) : frame;
        const QImage scaled = QImage(reinterpret_cast<const uchar*>(turned.premultipliedData()), turned.width(), turned.height(),
            turned.width() * 4, QImage::Format_RGB32)
                                  .scaled(int(turned.width() * c.preparedScale), int(turned.height() * c.preparedScale), Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation);
        Picture prepared = Picture::unset(scaled.width(), scaled.height());
        for (int y = 0; y < scaled.height(); ++y)
            std::memcpy(prepared.premultipliedData() + size_t(y) * scaled.width(), scaled.constScanLine(y), size_t(scaled.width()) * 4);
        prepared.keepOpaque();
        int calls = 0;
        std::function<Picture()> fullSize;
        if (c.withFullSize)
            fullSize = [&] { return ++calls, turned; };
        video->setPreparedFrame(prepared, c.preparedTurn, fullSize);
        Picture drawn(80, 80, 0xFF000000);
        drawInto(drawn, stage);
        drawInto(drawn, stage);
        int worst = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 80; ++x) {
                const uint32_t a = drawn.pixel(x, y), b = expected.pixel(x, y);
                for (int shift : { 0, 8, 16 })
                    worst = std::max(worst, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
            }
        }
        if (c.tolerance == 255) {
            EXPECT_GT(worst, 0) << "a shrunk frame drawn larger is not the frame itself";
        } else {
            EXPECT_LE(worst, c.tolerance);
        }
        EXPECT_EQ(calls, c.fullSizeCalls) << "the full size is made once a frame, and only for a drawing that needs it";
        EXPECT_EQ(video->frameTurn(), c.preparedTurn);
    }
}

// The video rarely covers whole pixels: at 450x800 the photo screen's video spans 337.5 of them.
// A frame prepared for it (its size rounded to whole pixels) goes out as a plain copy centred on
// what the video covers, every pixel as the camera's thread made it, not resampled for the fraction,
// and it covers every pixel that lies wholly within the video.
TEST(PreparedVideo, aFrameWithinAPixelOfWhatTheVideoCoversIsCopiedCentredOnIt)
{
    struct Case {
        const char* name;
        double ratio, rotation, scale, x, y;
    };
    const Case cases[] = {
        { "turned, a fraction of a pixel less", 1, 90, 0.5625, 40.3, 10.6 },
        { "turned, at two pixels a unit", 2, 90, 0.5625, 40.3, 10.6 },
        { "anticlockwise, a fraction more", 1, -90, 0.7031, 10.7, 50.2 },
        { "upright, a fraction less", 1, 0, 0.99, 10.3, 10.6 },
        { "upright, at three pixels a unit", 3, 0, 0.99, 10.3, 10.6 },
        { "upside down, on whole pixels", 2, 180, 1, 50, 40 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(80, 80, c.ratio);
        auto* video = stage.addChild(std::make_unique<VideoElement>(40, 30));
        video->setRotation(c.rotation);
        video->setScale(c.scale, c.scale);
        video->setPosition(c.x, c.y);
        const VideoElement::Placement placement = video->placement();
        Picture prepared = Picture::unset(placement.width, placement.height);
        for (int y = 0; y < placement.height; ++y)
            for (int x = 0; x < placement.width; ++x)
                prepared.premultipliedData()[size_t(y) * placement.width + x] = 0xFF000000u | uint32_t(x) << 12 | uint32_t(y);
        prepared.keepOpaque();
        video->setPreparedFrame(prepared, placement.turn);
        Picture drawn = Picture::ofUnits(80, 80, 0xFF808080, c.ratio);
        drawInto(drawn, stage);

        const Rect covered = video->transformTo(nullptr).mapRect({ 0, 0, 40, 30 });
        const double left = covered.x * c.ratio, top = covered.y * c.ratio;
        const double spareX = covered.w * c.ratio - placement.width, spareY = covered.h * c.ratio - placement.height;
        ASSERT_LE(std::abs(spareX), 0.5);
        ASSERT_LE(std::abs(spareY), 0.5);
        const int atX = int(std::lround(left + spareX / 2)), atY = int(std::lround(top + spareY / 2));
        for (int y = 0; y < placement.height; ++y)
            for (int x = 0; x < placement.width; ++x)
                ASSERT_EQ(drawn.pixel(atX + x, atY + y), prepared.pixel(x, y)) << "the frame's pixel " << x << "," << y;
        // Every pixel wholly within the video is one of the frame's.
        EXPECT_LE(atX, int(std::ceil(left)));
        EXPECT_LE(atY, int(std::ceil(top)));
        EXPECT_GE(atX + placement.width, int(std::floor(left + covered.w * c.ratio)));
        EXPECT_GE(atY + placement.height, int(std::floor(top + covered.h * c.ratio)));
    }
}

// How the video is placed is read from the tree, not from its last drawing: the turn to the stage
// and the pixels its turned picture covers there, at the device's pixel ratio.
TEST(PreparedVideo, placementIsReadFromTheTree)
{
    struct Case {
        double rotation, parentScale, ratio;
        VideoElement::Placement expected;
    };
    const Case cases[] = {
        { 90, 1, 1, { 90, 30, 40 } },
        { -90, 1, 1, { 270, 30, 40 } },
        { 0, 1, 1, { 0, 40, 30 } },
        { 180, 1, 1, { 180, 40, 30 } },
        { 90, 0.5, 1, { 90, 15, 20 } },
        { 90, 0.5, 3, { 90, 45, 60 } },
        { 89.6, 1, 1, { 90, 30, 40 } },
    };
    for (const Case& c : cases) {
        Stage stage(200, 200, c.ratio);
        Element* parent = stage.addChild(std::make_unique<Element>());
        parent->setScale(c.parentScale, c.parentScale);
        auto video = std::make_unique<VideoElement>(40, 30);
        video->setRotation(c.rotation);
        EXPECT_EQ(video->placement().turn, c.expected.turn) << "off the stage, its own turn";
        auto* placed = parent->addChild(std::move(video));
        const VideoElement::Placement got = placed->placement();
        EXPECT_EQ(got.turn, c.expected.turn) << c.rotation;
        if (c.rotation != 89.6) {
            EXPECT_EQ(got.width, c.expected.width) << c.rotation << " at " << c.parentScale;
            EXPECT_EQ(got.height, c.expected.height) << c.rotation << " at " << c.parentScale;
        }
    }
}

TEST(TurnedVideo, turnsExactly)
{
    const Picture frame = gradientFrame(4, 3);
    const Picture quarter = VideoElement::turned(frame, 90);
    ASSERT_EQ(quarter.width(), 3);
    ASSERT_EQ(quarter.height(), 4);
    // Clockwise: the frame's bottom left corner comes to the top left.
    EXPECT_EQ(quarter.pixel(0, 0), frame.pixel(0, 2));
    EXPECT_EQ(quarter.pixel(2, 3), frame.pixel(3, 0));
    EXPECT_TRUE(quarter.knownOpaque());
    EXPECT_EQ(VideoElement::turned(frame, 180).pixel(0, 0), frame.pixel(3, 2));
    EXPECT_EQ(VideoElement::turned(frame, 270).pixel(0, 0), frame.pixel(3, 0));
    EXPECT_TRUE(VideoElement::turned(frame, 45).empty());
    EXPECT_TRUE(VideoElement::turned(Picture {}, 90).empty());
}

// A graphic that counts how often it is drawn.
class CountingBox final : public Graphic {
public:
    explicit CountingBox(Rect r)
        : _rect(r)
    {
    }
    Rect bounds() const override { return _rect; }
    void draw(QPainter& painter) const override
    {
        ++draws;
        painter.fillRect(QRectF(_rect.x, _rect.y, _rect.w, _rect.h), Qt::red);
    }
    mutable int draws = 0;

private:
    Rect _rect;
};

// An opaque video turned a quarter hides what lies wholly beneath it, as an upright picture does;
// frames not known to be opaque hide nothing.
TEST(OpaqueCover, aTurnedOpaqueVideoHidesWhatItCovers)
{
    for (bool opaque : { true, false }) {
        Element area("area");
        auto guide = std::make_shared<CountingBox>(Rect { 0, 0, 20, 20 });
        area.setGraphic(guide);
        auto* video = area.addChild(std::make_unique<VideoElement>(40, 30));
        video->setFrame(gradientFrame(40, 30, opaque));
        video->setRotation(90);
        video->setPosition(25, -5); // covers x -5..25, y -5..35
        Picture still(20, 20, 0xFFFFFFFF);
        drawInto(still, area);
        EXPECT_EQ(guide->draws, opaque ? 0 : 1) << (opaque ? "opaque" : "unknown");
        EXPECT_NE(still.pixel(10, 10), 0xFFFF0000u);
    }
}

TEST(Redraw, aNewVideoFrameAsksOnlyForWhatAWindowOntoItShows)
{
    Stage stage(200, 200);
    Element* area = stage.addChild(boxElement("area", { 0, 0, 100, 100 }));
    area->setClipsToGraphic(true);
    area->setPosition(10, 20);
    auto* video = area->addChild(std::make_unique<VideoElement>(120, 90));
    video->setRotation(90);
    video->setPosition(95, -10); // turned: x 5..95, y -10..110, beyond the area's window above and below
    std::vector<std::optional<Rect>> asked;
    stage.setDirtyCallback([&](const Rect* r) { asked.push_back(r ? std::optional<Rect>(*r) : std::nullopt); });

    video->setFrame(gradientFrame(120, 90));
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_TRUE(asked[0].has_value());
    EXPECT_DOUBLE_EQ(asked[0]->x, 15);
    EXPECT_DOUBLE_EQ(asked[0]->y, 20);
    EXPECT_DOUBLE_EQ(asked[0]->w, 90);
    EXPECT_DOUBLE_EQ(asked[0]->h, 100);

    video->setPosition(400, 0); // out of the window altogether: a new frame changes nothing shown
    asked.clear();
    video->setFrame(gradientFrame(120, 90));
    EXPECT_TRUE(asked.empty());
}

}

namespace {

// Once a still lies over the live video, covering all that is shown of it, the video's new frames
// change nothing shown: the window draws nothing for them, and a screenshot has nothing to draw
// again. A still that is not known to be opaque, or covers only part, hides nothing.
TEST(Redraw, aNewVideoFrameUnderAnOpaqueStillAsksForNothing)
{
    struct Case {
        const char* still;
        Rect rect;
        bool opaque;
        bool areaClips; // the area a window onto its content, which the video reaches beyond
        bool asks;
    };
    const Case cases[] = {
        { "opaque, covering it", { 0, -10, 30, 40 }, true, false, false },
        { "opaque, larger", { -5, -15, 40, 50 }, true, false, false },
        { "opaque, a column short", { 1, -10, 29, 40 }, true, false, true },
        { "not known to be opaque", { 0, -10, 30, 40 }, false, false, true },
        { "opaque, covering what the window shows", { 0, 0, 30, 30 }, true, true, false },
        { "opaque, covering the window's part but not beyond it", { 0, 0, 30, 30 }, true, false, true },
    };
    for (const Case& c : cases) {
        Stage stage(200, 200);
        Element* area = stage.addChild(boxElement("area", { 0, 0, 100, 100 }));
        area->setPosition(10, 20);
        area->setClipsToGraphic(c.areaClips);
        auto* video = area->addChild(std::make_unique<VideoElement>(40, 30));
        video->setRotation(90);
        video->setPosition(30, -10); // turned: x 0..30, y -10..30, above the window's top edge
        video->setFrame(gradientFrame(40, 30));
        Picture still(int(c.rect.w), int(c.rect.h), c.opaque ? 0xFFFFFFFF : 0x80FFFFFF);
        auto* shown = area->addChild(std::make_unique<PictureElement>(still));
        shown->setPosition(c.rect.x, c.rect.y);
        int asked = 0;
        stage.setDirtyCallback([&](const Rect*) { ++asked; });
        video->setFrame(gradientFrame(40, 30));
        EXPECT_EQ(asked > 0, c.asks) << c.still;
    }
}

}
