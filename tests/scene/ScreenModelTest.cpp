/*
 * Checks what survives a move between the two screens of the main clip. Each test starts from a
 * new clip on the first screen, built from the fixture artwork, and moves with gotoAndStop.
 * Elements of a screen are discarded on leaving and made again on return, going to the screen
 * already shown does nothing, and the overlay stays the same element throughout.
 */
#include "FixtureArtwork.h"

#include "scene/MainClip.h"

#include <gtest/gtest.h>

namespace {

class TestMainClip final : public scene::MainClip {
public:
    // A final class may build from its own constructor: the whole object exists by then.
    explicit TestMainClip(const scene::SceneBuilder& builder)
        : scene::MainClip(builder)
    {
        buildFirstScreen();
    }
    // Set to 0 before the constructor's body runs, so the build started there is counted and a new
    // clip stands at 1.
    int builds = 0;

private:
    void screenBuilt() override { ++builds; }
};

// The members are built in the order declared, and each needs the one before it: the builder takes
// the loaded artwork, the clip takes the builder. Keep that order when adding to them.
struct ScreenModel : testing::Test {
    ScreenModel()
        : load(scene::loadArtwork(fixture::filesFrom(fixture::artworkFiles())))
        , builder(*(*load))
        , main(builder)
    {
    }
    scene::ArtworkLoad load;
    scene::SceneBuilder builder;
    TestMainClip main;
};

TEST_F(ScreenModel, enteringTheOtherScreenMakesItsElementsAfresh)
{
    EXPECT_EQ(main.builds, 1); // the first screen reaches the subclass too
    EXPECT_NE(main.childByName("maleBtn"), nullptr);
    EXPECT_EQ(main.childByName("videoCont"), nullptr);
    main.gotoAndStop(2);
    auto* area = main.childByName("videoCont");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(main.childByName("maleBtn"), nullptr);
    area->addChild(std::make_unique<display::Element>("placed"));
    auto* scan = dynamic_cast<display::Clip*>(main.childByName("scanBtn"));
    scan->gotoAndStop(20);
    scan->setVisible(false);
    // Watches the element without keeping it alive. Comparing addresses would not do, as a new
    // element may be given the old one's.
    std::weak_ptr<void> oldArea = area->lifetime();

    main.gotoAndStop(1);
    EXPECT_TRUE(oldArea.expired()); // discarded with everything placed in it
    main.gotoAndStop(2);
    area = main.childByName("videoCont");
    EXPECT_EQ(area->children().size(), 0u);
    scan = dynamic_cast<display::Clip*>(main.childByName("scanBtn"));
    EXPECT_EQ(scan->currentFrame(), 1);
    EXPECT_TRUE(scan->visible());
}

TEST_F(ScreenModel, enteringTheScreenShownChangesNothing)
{
    main.gotoAndStop(2);
    auto* area = main.childByName("videoCont");
    area->addChild(std::make_unique<display::Element>("placed"));
    main.childByName("makeBtn")->setVisible(false);
    // Taken after the first move, so only a rebuild by the second one would change it.
    int builds = main.builds;
    main.gotoAndStop(2);
    EXPECT_EQ(main.builds, builds);
    EXPECT_EQ(main.childByName("videoCont"), area);
    EXPECT_EQ(area->children().size(), 1u);
    EXPECT_FALSE(main.childByName("makeBtn")->visible());
}

TEST_F(ScreenModel, theOverlayIsOneElementOnBothScreens)
{
    display::Element* overlay = main.childByName("feedback");
    ASSERT_NE(overlay, nullptr);
    overlay->childByName("feedbackMenu")->setVisible(true);
    main.gotoAndStop(2);
    EXPECT_EQ(main.childByName("feedback"), overlay);
    main.gotoAndStop(1);
    EXPECT_EQ(main.childByName("feedback"), overlay);
    EXPECT_TRUE(overlay->childByName("feedbackMenu")->visible());
    // The new screen's elements come in above it, until the overlay raises itself again.
    EXPECT_NE(main.topChild(), overlay);
}

}
