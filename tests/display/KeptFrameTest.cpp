#include "platform/display/tree/Render.h"
#include "platform/display/tree/Stage.h"
#include "platform/display/drawing/SvgGraphic.h"
#include "platform/display/video/VideoElement.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using namespace display;

namespace {

// Curves, a gradient and translucency, placed at fractions of a pixel and scaled: what the artwork
// asks of the renderer, where drawing part of a picture could come out differently from the whole.
constexpr const char* ART = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40" viewBox="0 0 60 40">
  <defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#7B5CFF" stop-opacity="0.8"/><stop offset="1" stop-color="#7B5CFF" stop-opacity="0"/></radialGradient></defs>
  <ellipse cx="30" cy="20" rx="29" ry="19" fill="url(#g)"/>
  <path d="M4,36 Q20,2 56,30" fill="none" stroke="#FFD23F" stroke-width="3" opacity="0.7"/>
</svg>)svg";

Picture patternFrame(int width, int height, int seed)
{
    Picture frame(width, height, 0);
    uint32_t* p = frame.premultipliedData();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            p[y * width + x] = 0xFF000000u | uint32_t(((x * 7 + seed) & 0xFF) << 16) | uint32_t(((y * 5 + seed) & 0xFF) << 8) | uint32_t((x * y + seed) & 0xFF);
    }
    frame.keepOpaque();
    return frame;
}

// The display drawn afresh, as a screenshot was made before the display kept its frame.
Picture drawnAfresh(const Stage& stage)
{
    Picture fresh(stage.displayWidth(), stage.displayHeight(), 0x00FFFFFF);
    drawInto(fresh, stage, true);
    return fresh;
}

bool samePixels(const Picture& a, const Picture& b)
{
    return a.width() == b.width() && a.height() == b.height()
        && std::memcmp(a.premultipliedData(), b.premultipliedData(), size_t(a.width()) * a.height() * 4) == 0;
}

struct KeptFrameDisplay : testing::Test {
    Stage stage { 120, 90 };
    Element* art = nullptr;
    VideoElement* video = nullptr;

    void SetUp() override
    {
        auto graphic = SvgGraphic::fromData(ART, { 0, 0 });
        ASSERT_TRUE(graphic);
        auto root = std::make_unique<Element>("root");
        root->setScale(1.6875, 1.6875);
        root->setPosition(0.5, 1.25);
        art = root->addChild(std::make_unique<Element>("art"));
        art->setGraphic(*graphic);
        art->setPosition(3.3, 2.7);
        video = root->addChild(std::make_unique<VideoElement>(24, 18));
        video->setFrame(patternFrame(24, 18, 0));
        video->setRotation(90);
        video->setPosition(50.2, 8.4);
        stage.addChild(std::move(root));
    }
};

// The kept frame is the very picture a fresh drawing makes, first and after every kind of change:
// a new video frame redraws only its own area, anything else everything.
TEST_F(KeptFrameDisplay, isWhatDrawingTheDisplayAfreshMakesAfterEveryChange)
{
    struct Step {
        const char* change;
        std::function<void(KeptFrameDisplay&)> apply;
    };
    const Step steps[] = {
        { "nothing yet", [](KeptFrameDisplay&) {} },
        { "a new video frame", [](KeptFrameDisplay& d) { d.video->setFrame(patternFrame(24, 18, 91)); } },
        { "two video frames between looks", [](KeptFrameDisplay& d) {
             d.video->setFrame(patternFrame(24, 18, 17));
             d.video->setFrame(patternFrame(24, 18, 40));
         } },
        { "the art moved", [](KeptFrameDisplay& d) { d.art->setPosition(9.9, 4.1); } },
        { "the video hidden", [](KeptFrameDisplay& d) { d.video->setVisible(false); } },
        { "a frame of a hidden video", [](KeptFrameDisplay& d) { d.video->setFrame(patternFrame(24, 18, 5)); } },
        { "the video shown again", [](KeptFrameDisplay& d) { d.video->setVisible(true); } },
        { "the display larger", [](KeptFrameDisplay& d) { d.stage.resize(150, 130); } },
        { "a video frame on the larger display", [](KeptFrameDisplay& d) { d.video->setFrame(patternFrame(24, 18, 200)); } },
    };
    for (const Step& step : steps) {
        step.apply(*this);
        const Picture& kept = stage.frame();
        EXPECT_TRUE(samePixels(kept, drawnAfresh(stage))) << "after " << step.change;
    }
}

// A screenshot keeps what it showed: the display changing afterwards, and the frame being redrawn,
// leave it as it was. So does a handle on the frame itself that somebody kept.
TEST_F(KeptFrameDisplay, aScreenshotAndAKeptHandleStayAsTheyWere)
{
    const Picture before = drawnAfresh(stage);
    const Picture shot = stage.screenshot();
    const Picture held = stage.frame();
    EXPECT_TRUE(samePixels(shot, before));

    video->setFrame(patternFrame(24, 18, 123));
    art->setPosition(20, 20);
    const Picture& redrawn = stage.frame();
    EXPECT_TRUE(samePixels(shot, before));
    EXPECT_TRUE(samePixels(held, before));
    EXPECT_TRUE(samePixels(redrawn, drawnAfresh(stage)));
    EXPECT_FALSE(samePixels(redrawn, before));
}

// Nothing shown is fully transparent, as on a fresh transparent picture; an empty display gives an
// empty frame.
TEST(KeptFrame, startsTransparentAndFollowsTheDisplaysSize)
{
    Stage stage(10, 8);
    const Picture shot = stage.screenshot();
    ASSERT_EQ(shot.width(), 10);
    ASSERT_EQ(shot.height(), 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(shot.pixel(x, y), 0u);
    }
    stage.resize(0, 8);
    EXPECT_TRUE(stage.screenshot().empty());
}

}
