#include "AppHarness.h"

#include "platform/display/pictures/ContentKind.h"

#include "platform/display/pictures/PictureElement.h"

#include <gtest/gtest.h>

namespace {

using fixture::AppHarness;
using platform::CameraPosition;
using sim::CameraOption;

constexpr CameraOption BACK { false, CameraPosition::Back, 640, 480 };
constexpr CameraOption BACK_SMALL { false, CameraPosition::Back, 320, 240 };
constexpr CameraOption FRONT { false, CameraPosition::Front, 640, 480 };
constexpr CameraOption OTHER { false, CameraPosition::Other, 640, 480 };
constexpr CameraOption BROKEN { true, CameraPosition::Other, 0, 0 };

std::vector<std::string> contentKinds(AppHarness& app)
{
    std::vector<std::string> kinds;
    for (const auto& child : app.element("videoCont")->children())
        kinds.push_back(display::contentKind(*child));
    return kinds;
}

display::VideoElement* topVideo(AppHarness& app)
{
    auto& children = app.element("videoCont")->children();
    return children.empty() ? nullptr : dynamic_cast<display::VideoElement*>(children.back().get());
}

TEST(CameraChoice, picksTheLowestMatchingIndexElseTheDefault)
{
    struct Case {
        const char* what;
        std::vector<CameraOption> cameras;
        bool expectCamera;
        CameraPosition expectedPosition;
        double expectedRotation;
        int expectedWidth;
    };
    const Case cases[] = {
        { "no camera", {}, false, CameraPosition::Back, 0, 0 },
        { "one front camera: the default", { FRONT }, true, CameraPosition::Front, -90, 640 },
        { "one back camera", { BACK }, true, CameraPosition::Back, 90, 640 },
        { "two back cameras: the lower index", { BACK, BACK_SMALL }, true, CameraPosition::Back, 90, 640 },
        { "a broken camera is skipped", { BROKEN, FRONT, BACK_SMALL }, true, CameraPosition::Back, 90, 320 },
        { "neither front nor back: turned clockwise", { OTHER }, true, CameraPosition::Other, 90, 640 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppHarness app({ .cameras = c.cameras });
        app.press("maleBtn");
        EXPECT_EQ(app.log.lines.back(), c.expectCamera ? "Camera is installed." : "No camera is installed.");
        display::VideoElement* video = topVideo(app);
        ASSERT_EQ(video != nullptr, c.expectCamera);
        if (!video)
            continue;
        EXPECT_EQ(app.main().camera()->position(), c.expectedPosition);
        EXPECT_EQ(video->rotation(), c.expectedRotation);
        EXPECT_EQ(video->videoWidth(), c.expectedWidth);
    }
}

TEST(CameraSwitch, togglesFrontAndBackWithAFreshVideoEachTime)
{
    AppHarness app({ .cameras = { BACK, FRONT } });
    app.press("maleBtn");
    app.press("makeBtn");
    std::weak_ptr<void> first = topVideo(app)->lifetime();
    app.takeEvents();
    app.press("cameraBtn");
    EXPECT_EQ(app.main().camera()->position(), CameraPosition::Front);
    display::VideoElement* second = topVideo(app);
    EXPECT_EQ(second->rotation(), -90);
    EXPECT_EQ(second->x(), -10);
    EXPECT_EQ(second->y(), 550);
    EXPECT_EQ(contentKinds(app), (std::vector<std::string> { "video" }));
    EXPECT_EQ(app.count("play ClickSnd 0 1"), 2); // the switch is not counted
    app.press("cameraBtn");
    EXPECT_EQ(app.main().camera()->position(), CameraPosition::Back);
    EXPECT_TRUE(first.expired()); // each switch discards the old video
    EXPECT_EQ(topVideo(app)->x(), 470);
    EXPECT_EQ(topVideo(app)->y(), -90);

    // A single camera is connected again at every switch press.
    AppHarness single({ .cameras = { FRONT } });
    single.press("femaleBtn");
    single.press("makeBtn");
    display::VideoElement* before = topVideo(single);
    std::weak_ptr<void> alive = before->lifetime();
    single.press("cameraBtn");
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(single.main().camera()->position(), CameraPosition::Front);
    EXPECT_EQ(contentKinds(single), (std::vector<std::string> { "video" }));
}

TEST(PickedPicture, isFittedCentredAndPlacedOverTheLiveVideo)
{
    AppHarness app({ .cameras = { BACK } });
    app.pictures.setSize("wide.jpg", 800, 600);
    app.press("maleBtn");
    app.press("insertBtn");
    EXPECT_TRUE(app.cameraRoll.isOpen());
    EXPECT_EQ(app.count("play ClickSnd 0 1"), 2);
    ASSERT_TRUE(app.cameraRoll.simulateSelect("wide.jpg", false));
    EXPECT_EQ(contentKinds(app), (std::vector<std::string> { "video", "picture" }));
    display::Element* picture = app.element("videoCont")->children().back().get();
    EXPECT_DOUBLE_EQ(picture->scaleX(), 0.575);
    EXPECT_DOUBLE_EQ(picture->scaleY(), 0.575);
    EXPECT_DOUBLE_EQ(picture->x(), 0);
    EXPECT_DOUBLE_EQ(picture->y(), 57.5);
    EXPECT_FALSE(app.shown("makeBtn"));
    EXPECT_FALSE(app.shown("insertBtn"));
    EXPECT_TRUE(app.shown("scanBtn"));
    EXPECT_FALSE(app.shown("cameraBtn"));
    // Placing a picture touches no sound: the music is not stacked again.
    EXPECT_EQ(app.count("play BackSnd 0 9999"), 1);
    EXPECT_EQ(app.sounds.soundsMade(), 4);

    // The bands above and below the picture show the live video beneath in the still.
    app.press("scanBtn");
    display::Element* still = app.element("videoCont")->children().back().get();
    auto* stillPicture = dynamic_cast<display::PictureElement*>(still);
    ASSERT_NE(stillPicture, nullptr);
    EXPECT_EQ(stillPicture->picture().pixel(230, 20), 0xFF000000u); // video before any frame: black
    EXPECT_EQ(stillPicture->picture().pixel(230, 230), 0xFF808080u); // the picked picture
}

TEST(PickedPicture, errorsCancelsAndFailedLoadsChangeNothing)
{
    AppHarness app;
    app.press("femaleBtn");
    app.press("insertBtn");
    ASSERT_TRUE(app.cameraRoll.simulateError());
    EXPECT_EQ(app.log.lines.back(), "ERROOOOOR!");
    app.press("insertBtn");
    ASSERT_TRUE(app.cameraRoll.simulateCancel());
    app.press("insertBtn");
    ASSERT_TRUE(app.cameraRoll.simulateSelect("unreadable.jpg", false)); // the fake fails unknown paths
    app.press("insertBtn");
    ASSERT_TRUE(app.cameraRoll.simulateSelect("unreadable.jpg", true));
    ASSERT_TRUE(app.pictures.fail("unreadable.jpg"));
    EXPECT_TRUE(app.shown("makeBtn"));
    EXPECT_TRUE(app.shown("insertBtn"));
    EXPECT_FALSE(app.shown("scanBtn"));
    EXPECT_TRUE(contentKinds(app).empty());
    EXPECT_EQ(app.count("log ERROOOOOR!"), 1); // subscribing again at each press added no handler
}

TEST(PickedPicture, aLoadFinishingAfterMakeWasPressedLeavesTheCameraSwitchShown)
{
    AppHarness app({ .cameras = { BACK, FRONT } });
    app.pictures.setSize("tall.png", 600, 800);
    app.press("maleBtn");
    app.press("insertBtn");
    app.cameraRoll.simulateSelect("tall.png", true);
    app.press("makeBtn");
    ASSERT_TRUE(app.pictures.complete("tall.png"));
    EXPECT_TRUE(app.shown("cameraBtn"));
    EXPECT_TRUE(app.shown("scanBtn"));
    EXPECT_EQ(contentKinds(app), (std::vector<std::string> { "video", "picture" }));
    // A switch now replaces only the live video, and the new one goes above the picture.
    app.press("cameraBtn");
    EXPECT_EQ(contentKinds(app), (std::vector<std::string> { "picture", "video" }));
}

TEST(PickedPicture, aLateCompletionPlacesOnlyItsOwnPictureAndOnlyOnThePhotoScreen)
{
    AppHarness app;
    app.pictures.setSize("first.jpg", 800, 600);
    app.pictures.setSize("second.jpg", 500, 500);
    app.press("maleBtn");
    app.press("insertBtn");
    app.cameraRoll.simulateSelect("first.jpg", true);
    app.press("insertBtn");
    app.cameraRoll.simulateSelect("second.jpg", true);
    // The first pick was superseded: its load never completes into the picture area, and the
    // second, still loading, is not placed by it.
    EXPECT_FALSE(app.pictures.complete("first.jpg"));
    EXPECT_TRUE(contentKinds(app).empty());
    ASSERT_TRUE(app.pictures.complete("second.jpg"));
    ASSERT_EQ(contentKinds(app), (std::vector<std::string> { "picture" }));
    EXPECT_DOUBLE_EQ(app.element("videoCont")->children().back()->scaleX(), 0.92);

    // A completion that arrives after the gender screen was shown again places nothing.
    AppHarness back;
    back.pictures.setSize("late.jpg", 800, 600);
    back.press("maleBtn");
    back.press("insertBtn");
    back.cameraRoll.simulateSelect("late.jpg", true);
    back.press("makeBtn");
    back.press("scanBtn");
    back.advance(5000);
    back.press("sexBtn");
    back.pictures.complete("late.jpg");
    EXPECT_EQ(back.main().currentFrame(), 1);
    back.press("maleBtn");
    EXPECT_TRUE(contentKinds(back).empty());
}

TEST(NewScan, removesTheLiveVideoFirstElseTheHeldPictureAndNeverAStill)
{
    // With both a live video and a picked picture: only the video goes, the new one on top.
    AppHarness app({ .cameras = { BACK } });
    app.pictures.setSize("p.jpg", 800, 600);
    app.press("maleBtn");
    app.press("insertBtn");
    app.cameraRoll.simulateSelect("p.jpg", false);
    app.press("scanBtn");
    app.advance(5000);
    EXPECT_EQ(contentKinds(app), (std::vector<std::string> { "video", "picture", "still" }));
    app.press("newBtn");
    app.press("feedback.feedbackMenu.no"); // the rate prompt covers the controls
    EXPECT_EQ(contentKinds(app), (std::vector<std::string> { "picture", "still", "video" }));
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(5000);
    app.press("newBtn");
    EXPECT_EQ(contentKinds(app), (std::vector<std::string> { "picture", "still", "still", "video" }));

    // Without a camera the held picture is never removed by a camera step, and stills stack.
    AppHarness none;
    none.pictures.setSize("p.jpg", 800, 600);
    none.press("maleBtn");
    none.press("insertBtn");
    none.cameraRoll.simulateSelect("p.jpg", false);
    none.press("scanBtn");
    none.advance(5000);
    none.press("newBtn");
    EXPECT_EQ(contentKinds(none), (std::vector<std::string> { "picture", "still" }));
}

// The picture area only ever holds what is placed in it: it stays on its first frame, its own
// artwork, whatever it holds, even where the artwork gives it more frames.
TEST(PictureArea, staysOnItsFirstFrameWithCamerasPicturesAndStills)
{
    AppHarness app({ .artwork = { .pictureAreaFrames = 2 }, .cameras = { BACK } });
    app.pictures.setSize("p.jpg", 800, 600);
    std::vector<int> frames;
    auto look = [&] { frames.push_back(app.frame("videoCont")); };
    app.press("maleBtn");
    look(); // the live video
    app.press("insertBtn");
    app.cameraRoll.simulateSelect("p.jpg", false);
    look(); // a picture over it
    app.press("scanBtn");
    look(); // a still over both
    app.advance(5000);
    app.press("newBtn");
    app.press("feedback.feedbackMenu.no");
    look(); // a new video over the still
    app.press("makeBtn");
    app.press("scanBtn");
    app.advance(5000);
    app.press("sexBtn");
    app.press("femaleBtn");
    look(); // a fresh area
    EXPECT_EQ(frames, std::vector<int>(5, 1));
}

}
