/*
 * Feeds the artwork loader whole file sets and checks which it accepts. The load is read through
 * two members: artwork, a pointer that is null after a refusal, and error, the text that explains
 * it. The accepting test looks at a few figures of the fixture and of the built-in artwork; the
 * refusing test goes through a table of single edits to the fixture's files.
 */
#include "FixtureArtwork.h"

#include "scene/Artwork.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using fixture::Files;

// Only the first occurrence is changed. The assertion stops an edit whose target has gone from the
// fixture from silently leaving the files whole; it ends this helper, not the test that called it.
void replace(std::string& text, const std::string& from, const std::string& to)
{
    auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

TEST(ArtworkLoader, acceptsTheFixtureAndTheBuiltInArtwork)
{
    auto fixture = scene::loadArtwork(fixture::filesFrom(fixture::artworkFiles()));
    // The error is streamed so that a refusal says why, and the test stops before the null pointer
    // would be followed.
    ASSERT_NE(fixture.artwork, nullptr) << fixture.error;
    EXPECT_EQ(fixture.artwork->mainFrames.size(), 2u);

    auto builtIn = scene::loadArtwork(scene::builtInArtworkFiles());
    ASSERT_NE(builtIn.artwork, nullptr) << builtIn.error;
    EXPECT_EQ(builtIn.artwork->stageWidth, 640);
    EXPECT_EQ(builtIn.artwork->stageHeight, 1136);
    EXPECT_EQ(builtIn.artwork->sounds.size(), 4u);
    EXPECT_FALSE(builtIn.artwork->fonts.empty());
}

// Each case breaks one thing the logic relies on; the loader must refuse it with a line that
// names what is wrong.
TEST(ArtworkLoader, refusesArtworkTheLogicCannotRunOn)
{
    // One row of the table: what labels a failure, breakIt changes the files in place, and
    // mentions must turn up in the loader's error.
    struct Case {
        const char* what;
        std::function<void(Files&)> breakIt;
        const char* mentions;
    };
    // A case may erase a file, overwrite one, edit the manifest's text or, for the 26 frames of
    // scanBtn, swap the whole set for one made with other options. Pointing the yes symbol at
    // feedbackMenu makes the prompt contain itself, which the loader has to notice instead of
    // descending for ever.
    const Case cases[] = {
        { "no manifest", [](Files& f) { f.erase("scene.json"); }, "scene.json" },
        { "manifest not JSON", [](Files& f) { f["scene.json"] = "{ not json"; }, "JSON" },
        { "a missing element name", [](Files& f) { replace(f["scene.json"], "\"name\": \"makeBtn\"", "\"name\": \"makeButton\""); }, "makeBtn" },
        { "an element on the wrong screen", [](Files& f) { replace(f["scene.json"], "\"name\": \"net2\", \"symbol\": \"net2\"", "\"name\": \"maleBtn\", \"symbol\": \"net2\""); }, "maleBtn" },
        { "scanBtn without 27 frames", [](Files& f) { f = fixture::artworkFiles({ .netFrames = 4, .scanFrames = 26 }); }, "27" },
        { "a picture area that is not 460 by 460", [](Files& f) { f["svg/videoCont.svg"] = fixture::rectSvg(460, 400, "#000"); }, "460" },
        { "a missing sound", [](Files& f) { replace(f["scene.json"], "\"BackSnd\": \"sounds/BackSnd.wav\"", "\"Other\": \"x\""); }, "BackSnd" },
        { "a sound file that is absent", [](Files& f) { f.erase("sounds/ScanSnd.wav"); }, "ScanSnd" },
        { "an unreadable SVG", [](Files& f) { f["svg/maleBtn.svg"] = "<svg><broken"; }, "maleBtn.svg" },
        { "an SVG file that is absent", [](Files& f) { f.erase("svg/no.svg"); }, "no.svg" },
        { "an unknown symbol", [](Files& f) { replace(f["scene.json"], "\"symbol\": \"topBanner\"", "\"symbol\": \"nothing\""); }, "nothing" },
        { "an overlay without its prompt", [](Files& f) { replace(f["scene.json"], "\"name\": \"feedbackMenu\"", "\"name\": \"menu\""); }, "feedbackMenu" },
        { "a prompt without yes", [](Files& f) { replace(f["scene.json"], "\"name\": \"yes\"", "\"name\": \"ok\""); }, "yes" },
        { "an overlay of another class", [](Files& f) { replace(f["scene.json"], "\"class\": \"feedbackcopy_4\"", "\"class\": \"Clip\""); }, "feedbackcopy_4" },
        { "a share control of another class", [](Files& f) { replace(f["scene.json"], "\"class\": \"ShareButton\"", "\"class\": \"Clip\""); }, "ShareButton" },
        { "an unknown class", [](Files& f) { replace(f["scene.json"], "\"class\": \"ShareButton\"", "\"class\": \"Gadget\""); }, "Gadget" },
        { "a symbol that holds itself", [](Files& f) { replace(f["scene.json"], "\"symbol\": \"yes\"", "\"symbol\": \"feedbackMenu\""); }, "itself" },
        { "a control without a name", [](Files& f) { replace(f["scene.json"], "\"accessibleName\": \"maleBtn\"", "\"accessibleName\": \"  \""); }, "maleBtn" },
        { "an answer of the prompt without a name", [](Files& f) { replace(f["scene.json"], "\"accessibleName\": \"no\", ", ""); }, "feedback.feedbackMenu.no" },
        { "two instances of one name", [](Files& f) { replace(f["scene.json"], "\"name\": \"background1\"", "\"name\": \"topBanner\""); }, "two instances" },
    };
    for (const Case& c : cases) {
        // A fresh set each time; an edit left over from an earlier case could otherwise cause the
        // refusal.
        Files files = fixture::artworkFiles();
        c.breakIt(files);
        auto load = scene::loadArtwork(fixture::filesFrom(files));
        // EXPECT lets the remaining cases run, and the label tells which one was wrongly accepted.
        EXPECT_EQ(load.artwork, nullptr) << c.what;
        // For the case that renames makeBtn to makeButton, the error has to contain makeBtn, the
        // name that is now lacking.
        EXPECT_NE(load.error.find(c.mentions), std::string::npos) << c.what << ": " << load.error;
        EXPECT_EQ(load.error.find('\n'), std::string::npos) << c.what << ": one line";
    }
}

}
