/*
 * Loads artwork through scene::loadArtwork from in-memory file sets and checks both outcomes: a
 * usable result, or an error text that names the fault. The accepting tests take the fixture's set
 * and the built-in one; the size test then goes through the built-in symbols' frames and a few
 * small SVG sources, comparing the bounds with Qt's own renderer. The refusing test starts each
 * case from the fixture's set, damages it and loads the result. It therefore relies on the
 * undamaged fixture being accepted, which the first test checks.
 */
#include "FixtureArtwork.h"

#include "platform/display/drawing/SvgGraphic.h"
#include "scene/Artwork.h"

#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using fixture::Files;

// Swaps only the first occurrence, in place, so a pattern that appears several times in the
// manifest needs enough surrounding text to pick out the right one.
void replace(std::string& text, const std::string& from, const std::string& to)
{
    auto at = text.find(from);
    // A pattern that no longer matches, even by a space, is reported here instead of leaving a
    // case that breaks nothing. The assertion returns from this helper alone: the calling test
    // goes on with the text unchanged, already marked as failed.
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

TEST(ArtworkLoader, acceptsTheFixtureAndTheBuiltInArtwork)
{
    auto fixture = scene::loadArtwork(fixture::filesFrom(fixture::artworkFiles()));
    // Must stop the test on failure, since the lines after it dereference the result.
    ASSERT_TRUE(fixture) << fixture.error();
    EXPECT_EQ((*fixture)->mainFrames.size(), 2u);

    auto builtIn = scene::loadArtwork(scene::builtInArtworkFiles());
    ASSERT_TRUE(builtIn) << builtIn.error();
    // These figures are tied to the built-in artwork, so a change of its stage size or its number
    // of sounds has to be made here too.
    EXPECT_EQ((*builtIn)->stageWidth, 640);
    EXPECT_EQ((*builtIn)->stageHeight, 1136);
    EXPECT_EQ((*builtIn)->sounds.size(), 4u);
    EXPECT_FALSE((*builtIn)->fonts.empty());
}

// Frames are parsed when first drawn; loading reads only their root. Every frame of the built-in
// artwork must still parse in full, at the size the full parse gives.
TEST(ArtworkLoader, readsEachFrameSizeAsTheFullParseDoes)
{
    auto builtIn = scene::loadArtwork(scene::builtInArtworkFiles());
    ASSERT_TRUE(builtIn) << builtIn.error();
    // Counts the frames really checked, so the loop can't pass by finding none.
    int frames = 0;
    for (const auto& [id, symbol] : (*builtIn)->symbols) {
        for (const auto& frame : symbol.frames) {
            auto* svg = dynamic_cast<const display::SvgGraphic*>(frame.get());
            // A frame may be another kind of graphic, for which the cast gives null; it is skipped
            // and not counted.
            if (!svg)
                continue;
            ++frames;
            EXPECT_TRUE(svg->parses()) << id;
        }
    }
    // A floor rather than an exact count, so artwork can gain or lose a few frames without
    // touching the test.
    EXPECT_GT(frames, 50);

    struct Case {
        const char* root;
        // The expected size, or 0 where only agreement with the renderer is asked.
        double w, h;
    };
    // In the second case the width and height win over the viewBox, giving 40 by 30 and not 4 by
    // 3; in the third the viewBox alone supplies 64 by 48.
    const Case cases[] = {
        { R"(width="40" height="30")", 40, 30 },
        { R"(width="40px" height="30px" viewBox="0 0 4 3")", 40, 30 },
        { R"(viewBox="0 0 64 48")", 64, 48 },
        { R"(width="40.7" height="30.2")", 0, 0 }, // fractions: whatever the renderer makes of them
        { R"(width="2cm" height="1cm")", 0, 0 }, // physical units: likewise
    };
    for (const Case& c : cases) {
        const std::string source = std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + c.root + R"(><rect width="4" height="3"/></svg>)";
        auto made = display::SvgGraphic::fromData(source, { 0, 0 });
        ASSERT_TRUE(made) << c.root << ": " << made.error();
        const auto graphic = *made;
        // The reference is Qt's parse of the very same text. Its default size is in whole pixels,
        // so a width of 40.7 has to come out as the same integer on both sides.
        QSvgRenderer full(QByteArray::fromStdString(source));
        EXPECT_EQ(graphic->bounds().w, full.defaultSize().width()) << c.root;
        EXPECT_EQ(graphic->bounds().h, full.defaultSize().height()) << c.root;
        // Agreement alone would miss both sides being wrong together, so sizes known beforehand
        // are also checked as literal numbers.
        if (c.w > 0) {
            EXPECT_EQ(graphic->bounds().w, c.w) << c.root;
            EXPECT_EQ(graphic->bounds().h, c.h) << c.root;
        }
    }
}

// Each case breaks one thing the logic relies on; the loader must refuse it with a line that
// names what is wrong.
TEST(ArtworkLoader, refusesArtworkTheLogicCannotRunOn)
{
    struct Case {
        const char* what;
        std::function<void(Files&)> breakIt;
        // Text the error has to contain, usually the name of the broken file, element or class.
        const char* mentions;
    };
    // Most edits match the fixture manifest's exact spelling and spacing, so reformatting that
    // manifest means updating the patterns here. The scanBtn case replaces the whole set instead,
    // asking for 26 frames, one short of the 27 required.
    const Case cases[] = {
        { "no manifest", [](Files& f) { f.erase("scene.json"); }, "scene.json" },
        { "manifest not JSON", [](Files& f) { f["scene.json"] = "{ not json"; }, "JSON" },
        { "a missing element name", [](Files& f) { replace(f["scene.json"], "\"name\": \"makeBtn\"", "\"name\": \"makeButton\""); }, "makeBtn" },
        { "an element on the wrong screen", [](Files& f) { replace(f["scene.json"], "\"name\": \"net2\", \"symbol\": \"net2\"", "\"name\": \"maleBtn\", \"symbol\": \"net2\""); }, "maleBtn" },
        { "scanBtn without 27 frames", [](Files& f) { f = fixture::artworkFiles({ .netFrames = 4, .scanFrames = 26 }); }, "27" },
        { "a picture area that is not 460 by 460", [](Files& f) { f["svg/videoCont.svg"] = fixture::rectSvg(460, 400, "#000"); }, "460" },
        { "a picture area whose second frame is not 460 by 460", [](Files& f) {
             // The first frame stays as the fixture has it, so a loader that measured only that
             // one would wrongly accept this case. The new file counts only once the manifest
             // lists it, hence the second edit.
             f["svg/videoCont-2.svg"] = fixture::rectSvg(400, 460, "#000");
             replace(f["scene.json"], "\"frames\": [\"svg/videoCont.svg\"]", "\"frames\": [\"svg/videoCont.svg\", \"svg/videoCont-2.svg\"]");
         }, "460" },
        { "a missing sound", [](Files& f) { replace(f["scene.json"], "\"BackSnd\": \"sounds/BackSnd.wav\"", "\"Other\": \"x\""); }, "BackSnd" },
        { "a sound file that is absent", [](Files& f) { f.erase("sounds/ScanSnd.wav"); }, "ScanSnd" },
        { "an unreadable SVG", [](Files& f) { f["svg/maleBtn.svg"] = "<svg><broken"; }, "maleBtn.svg" },
        { "an SVG cut short", [](Files& f) { f["svg/maleBtn.svg"] = fixture::rectSvg(88, 88, "#000").substr(0, 120); }, "maleBtn.svg" },
        { "a document that is not SVG", [](Files& f) { f["svg/maleBtn.svg"] = "<html><body/></html>"; }, "maleBtn.svg" },
        { "an SVG of no size", [](Files& f) { f["svg/maleBtn.svg"] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="0" height="88"></svg>)"; }, "maleBtn.svg" },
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
        { "a role a screen reader has no word for", [](Files& f) { replace(f["scene.json"], "\"accessibleName\": \"maleBtn\"", "\"accessibleName\": \"maleBtn\", \"accessibleRole\": \"slider\""); }, "slider" },
        { "Escape given to an answer the prompt lacks", [](Files& f) { replace(f["scene.json"], "\"accessibleName\": \"feedbackMenu\"", "\"accessibleName\": \"feedbackMenu\", \"accessibleEscape\": \"maybe\""); }, "maybe" },
    };
    for (const Case& c : cases) {
        // A new set for each case, so one case's damage can't carry over and cause the next one's
        // refusal.
        Files files = fixture::artworkFiles();
        c.breakIt(files);
        auto load = scene::loadArtwork(fixture::filesFrom(files));
        EXPECT_FALSE(load) << c.what;
        // Being refused is not enough: an error about something else would mean the case never
        // reached the check it is meant for.
        EXPECT_NE(load.error().find(c.mentions), std::string::npos) << c.what << ": " << load.error();
        EXPECT_EQ(load.error().find('\n'), std::string::npos) << c.what << ": one line";
    }
}

}
