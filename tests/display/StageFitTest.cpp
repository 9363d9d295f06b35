// How the display shows the stage on screens of every shape: fitted whole, and on a screen taller
// than 9:16 cut at the screen's openings so its top keeps to the top and its bottom to the bottom;
// presses, damage and positions follow what is drawn.

#include "platform/display/tree/Element.h"
#include "platform/display/tree/Stage.h"
#include "platform/display/tree/StageFit.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Presses hit-test the graphic's rectangle; nothing here is drawn.
class Area final : public display::Graphic {
public:
    explicit Area(display::Rect r)
        : _rect(r)
    {
    }
    display::Rect bounds() const override { return _rect; }
    void draw(QPainter&) const override { }

private:
    display::Rect _rect;
};

constexpr double STAGE_W = 640, STAGE_H = 1136;

TEST(StageFit, opensTallScreensAtTheirRowsAndFitsTheRestWholeAndCentred)
{
    struct Case {
        double width, height;
        double scale;
        size_t bands; // 0: shown as placed
        double firstShift, lastShift;
    };
    const Case cases[] = {
        // Taller than 9:16: the stage as wide as the screen, the extra height in the openings.
        { 720, 1600, 1.125, 3, -(1600 - 1278) / 2.0, (1600 - 1278) / 2.0 },
        { 360, 800, 0.5625, 3, -(800 - 639) / 2.0, (800 - 639) / 2.0 },
        { 360, 720, 0.5625, 3, -(720 - 639) / 2.0, (720 - 639) / 2.0 },
        // 9:16 itself, and wider: whole and centred, the margins the backdrop's.
        { 450, 800, 450 / STAGE_W, 0, 0, 0 },
        { 360, 640, 360 / STAGE_W, 0, 0, 0 },
        { 1440, 720, 720 / STAGE_H, 0, 0, 0 },
        { 1536, 2048, 2048 / STAGE_H, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        const display::StageFit fit = display::fitStage(c.width, c.height, STAGE_W, STAGE_H, { 177, 684 });
        EXPECT_DOUBLE_EQ(fit.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_NEAR(fit.stage.x + fit.stage.w / 2, c.width / 2, 1e-9) << "centred across";
        EXPECT_NEAR(fit.stage.y + fit.stage.h / 2, c.height / 2, 1e-9) << "centred down";
        ASSERT_EQ(fit.bands.size(), c.bands) << c.width << "x" << c.height;
        if (!c.bands)
            continue;
        EXPECT_DOUBLE_EQ(fit.bands.front().shift, c.firstShift);
        EXPECT_DOUBLE_EQ(fit.bands.back().shift, c.lastShift);
        // The stage's top on the screen's top, its bottom on the screen's bottom, each band below
        // the one above it and an opening of the same height between each two.
        EXPECT_NEAR(fit.stage.y + fit.bands.front().shift, 0, 1e-9);
        EXPECT_NEAR(fit.stage.bottom() + fit.bands.back().shift, c.height, 1e-9);
        EXPECT_DOUBLE_EQ(fit.bands[1].shift - fit.bands[0].shift, fit.bands[2].shift - fit.bands[1].shift);
        for (size_t i = 1; i < fit.bands.size(); ++i)
            EXPECT_DOUBLE_EQ(fit.bands[i].top, fit.bands[i - 1].bottom);
    }
    EXPECT_TRUE(display::fitStage(720, 1600, STAGE_W, STAGE_H, {}).bands.empty()) << "a screen with no openings is not cut";
}

TEST(StageFit, aRowInAnOpeningShowsNoBandAndAPlacedRectangleMovesWithItsBand)
{
    const display::StageFit fit = display::fitStage(720, 1600, STAGE_W, STAGE_H, { 177, 684 });
    const double gap = (1600 - 1278) / 2.0;
    // The first opening lies just below the header band's last row.
    const double opening = fit.stage.y + 177 * 1.125 + fit.bands[0].shift;
    EXPECT_EQ(fit.bandShowing(opening + gap / 2), nullptr);
    EXPECT_EQ(fit.bandShowing(opening - 1), &fit.bands[0]);
    EXPECT_EQ(fit.bandShowing(opening + gap + 1), &fit.bands[1]);

    const display::Rect header { 100, fit.stage.y + 50, 10, 10 };
    EXPECT_DOUBLE_EQ(fit.shown(header).y, header.y + fit.bands[0].shift);
    const display::Rect controls { 100, fit.stage.y + 1012 * 1.125, 10, 10 };
    EXPECT_DOUBLE_EQ(fit.shown(controls).y, controls.y + fit.bands[2].shift);
    // What crosses an opening (the ground) spans from its first band's place to its last's.
    const display::Rect ground = fit.shown(fit.stage);
    EXPECT_NEAR(ground.y, 0, 1e-9);
    EXPECT_NEAR(ground.bottom(), 1600, 1e-9);
}

// A stage of 720x1600 showing a 640x1136 content scaled as a phone would, with a control in each
// band and an overlay kept whole.
class BandedStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        _stage = std::make_unique<display::Stage>(720, 1600);
        auto content = std::make_unique<display::Element>("content");
        const display::StageFit fit = display::fitStage(720, 1600, STAGE_W, STAGE_H, { 177, 684 });
        content->setScale(fit.scale, fit.scale);
        content->setPosition(fit.stage.x, fit.stage.y);
        _header = addBox(*content, "header", 50, 40);
        _middle = addBox(*content, "middle", 300, 400);
        _controls = addBox(*content, "controls", 300, 1012);
        _overlay = addBox(*content, "overlay", 280, 660);
        _content = _stage->addChild(std::move(content));
        _stage->setFit([] { return display::fitStage(720, 1600, STAGE_W, STAGE_H, { 177, 684 }); });
        _stage->keepWhole(*_overlay);
    }

    display::Element* addBox(display::Element& parent, const char* name, double x, double y)
    {
        auto box = std::make_unique<display::Element>(name);
        box->setGraphic(std::make_shared<Area>(display::Rect { 0, 0, 88, 48 }));
        box->setPosition(x, y);
        return parent.addChild(std::move(box));
    }

    static display::Point centre(const display::Rect& r) { return { r.x + r.w / 2, r.y + r.h / 2 }; }

    std::unique_ptr<display::Stage> _stage;
    display::Element* _content = nullptr;
    display::Element *_header = nullptr, *_middle = nullptr, *_controls = nullptr, *_overlay = nullptr;
};

TEST_F(BandedStage, aPressHitsWhatIsDrawnUnderTheFinger)
{
    for (display::Element* e : { _header, _middle, _controls, _overlay }) {
        const display::Rect shown = e->shownRect(e->graphic()->bounds());
        EXPECT_EQ(_stage->press(centre(shown)), e) << e->name() << " where it is drawn";
    }
    // Where the header is placed (the stage centred) lies the opening's backdrop or another band:
    // the header is not there.
    const display::Rect placed = _header->transformTo(nullptr).mapRect(_header->graphic()->bounds());
    EXPECT_NE(_stage->press(centre(placed)), _header);
    // An opening between bands presses nothing.
    const display::StageFit fit = _stage->fit();
    EXPECT_EQ(_stage->press({ 360, fit.bands[0].bottom + fit.bands[0].shift + 5 }), nullptr);
    // A stage point is pressed where it is shown.
    EXPECT_EQ(_stage->press(_stage->shown(_content->transform().map({ 300 + 44, 1012 + 24 }))), _controls);
    EXPECT_EQ(_stage->press(_stage->shown(_content->transform().map({ 280 + 44, 660 + 24 }))), _overlay);
}

TEST_F(BandedStage, theHeaderKeepsToTheTopTheControlsToTheBottomAndTheOverlayWhole)
{
    const display::Rect header = _header->shownRect(_header->graphic()->bounds());
    const display::Rect controls = _controls->shownRect(_controls->graphic()->bounds());
    EXPECT_NEAR(header.y, 40 * 1.125, 1e-9) << "as far from the screen's top as from the stage's";
    EXPECT_NEAR(1600 - controls.bottom(), (1136 - 1012 - 48) * 1.125, 1e-9) << "as far from the screen's bottom as from the stage's";
    // The overlay crosses the second opening, and is shown where it is placed, in one piece.
    const display::Rect overlay = _overlay->shownRect(_overlay->graphic()->bounds());
    EXPECT_EQ(overlay.y, _overlay->transformTo(nullptr).mapRect(_overlay->graphic()->bounds()).y);
    EXPECT_NEAR(overlay.h, 48 * 1.125, 1e-9);
}

}
