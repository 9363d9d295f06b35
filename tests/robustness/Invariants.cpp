/*
 * Reads the app's screen, timers and looping sounds and answers with the first rule found broken,
 * as text. A table holds the look of the photo screen's controls in each state, and both the state
 * lookup and the photo screen check rest on it. The full check goes from the screen to the timers
 * and sounds, then to the click counter. That order matters: the screen check establishes that the
 * elements exist before later steps look at them again. Nothing is kept between calls.
 */
#include "Invariants.h"

#include "scene/Catalogue.h"

#include <algorithm>
#include <array>

namespace robustness {

namespace {

    // How the photo screen's controls look in one state. Result frames are checked by range.
    struct ControlRow {
        PhotoState state;
        bool make, insert, camera, scan;
        // Both ends are allowed; a state with a single frame repeats it.
        int firstScanFrame, lastScanFrame;
        // Armed means exactly one press handler on the scan button, so a doubled handler fails the
        // rows that need it armed.
        bool armed, share, newScan, back;
    };

    // This range spans both genders, so a match says only that some result is shown;
    // brokenPhotoScreen narrows it to the chosen gender.
    constexpr int FIRST_RESULT_FRAME = scene::FEMALE_RESULT_BASE + 1;
    constexpr int LAST_RESULT_FRAME = scene::MALE_RESULT_BASE + scene::RESULTS_PER_GENDER;

    // Two rows must never fit the same controls, or photoState finds no state for them. LiveCamera
    // and PicturePlaced differ only in the camera switch. In Entered the scan button is hidden yet
    // already armed.
    constexpr std::array<ControlRow, 5> STATE_TABLE { {
        { PhotoState::Entered, true, true, false, false, scene::SCAN_READY, scene::SCAN_READY, true, false, false, false },
        { PhotoState::LiveCamera, false, false, true, true, scene::SCAN_READY, scene::SCAN_READY, true, false, false, false },
        { PhotoState::PicturePlaced, false, false, false, true, scene::SCAN_READY, scene::SCAN_READY, true, false, false, false },
        { PhotoState::Scanning, false, false, false, true, scene::SCAN_SCANNING, scene::SCAN_SCANNING, false, false, false, false },
        { PhotoState::Result, false, false, false, true, FIRST_RESULT_FRAME, LAST_RESULT_FRAME, false, true, true, true },
    } };

    bool matches(fixture::AppHarness& app, const ControlRow& row)
    {
        // The scan button must exist, since its handlers are read through the element without a
        // null check.
        const int scanFrame = app.frame("scanBtn");
        return app.shown("makeBtn") == row.make && app.shown("insertBtn") == row.insert && app.shown("cameraBtn") == row.camera
            && app.shown("scanBtn") == row.scan && scanFrame >= row.firstScanFrame && scanFrame <= row.lastScanFrame
            && (app.element("scanBtn")->pressHandlerCount() == 1) == row.armed && app.shown("shareBtn") == row.share
            && app.shown("newBtn") == row.newScan && app.shown("sexBtn") == row.back;
    }

    int countOf(const LiveLoops& loops, std::string_view name)
    {
        return static_cast<int>(std::count(loops.begin(), loops.end(), name));
    }

    std::string controlsText(fixture::AppHarness& app)
    {
        std::string text;
        for (const char* name : { "makeBtn", "insertBtn", "cameraBtn", "scanBtn", "shareBtn", "newBtn", "sexBtn" })
            text += std::string(" ") + name + (app.shown(name) ? "=shown" : "=hidden");
        text += " scanBtn.frame=" + std::to_string(app.frame("scanBtn"));
        text += " scanBtn.handlers=" + std::to_string(app.element("scanBtn")->pressHandlerCount());
        return text;
    }

    std::string brokenGenderScreen(fixture::AppHarness& app)
    {
        for (const char* name : { "maleBtn", "femaleBtn", "topBanner" }) {
            if (!app.shown(name))
                return std::string("the gender screen does not show ") + name;
        }
        // Looks for the element itself, not its visibility, so even a hidden leftover counts as
        // broken.
        for (std::string_view name : scene::PHOTO_ELEMENTS) {
            if (app.element(std::string(name)))
                return "the gender screen still holds " + std::string(name);
        }
        return {};
    }

    // A picked picture is placed only once it has been decoded, and fitted inside the picture area.
    std::string brokenPictureArea(fixture::AppHarness& app)
    {
        // Leaves room for rounding where a fitted picture touches the edge.
        constexpr double EPSILON = 1e-6;
        const display::Element* area = app.element("videoCont");
        const display::Rect inside = area->graphic() ? area->graphic()->bounds() : display::Rect { 0, 0, scene::PICTURE_AREA_SIDE, scene::PICTURE_AREA_SIDE };
        for (const auto& child : area->children()) {
            if (!dynamic_cast<const platform::PictureLoad*>(child.get()))
                continue;
            // The size is tested first because an empty box at 0, 0 would pass the edge test in an
            // area that starts there.
            const display::Rect placed = child->bounds();
            if (placed.w <= 0 || placed.h <= 0)
                return "a picture that was never decoded is placed in the picture area";
            if (placed.x < inside.x - EPSILON || placed.y < inside.y - EPSILON || placed.x + placed.w > inside.x + inside.w + EPSILON
                || placed.y + placed.h > inside.y + inside.h + EPSILON)
                return "a placed picture reaches outside the picture area";
        }
        return {};
    }

    std::string brokenPhotoScreen(fixture::AppHarness& app)
    {
        // Presence comes first, since the steps below read these elements without checking for
        // null.
        for (std::string_view name : scene::PHOTO_ELEMENTS) {
            if (!app.element(std::string(name)))
                return "the photo screen lacks " + std::string(name);
        }
        if (std::string broken = brokenPictureArea(app); !broken.empty())
            return broken;
        if (!photoState(app))
            return "the photo screen's controls match no single state:" + controlsText(app);
        const int frame = app.frame("scanBtn");
        if (photoState(app) == PhotoState::Result) {
            // Results start one past the base: with a base of 10 and 5 results, frames 11 to 15
            // pass and 16 fails.
            const int first = (app.main().sexM() ? scene::MALE_RESULT_BASE : scene::FEMALE_RESULT_BASE) + 1;
            if (frame < first || frame >= first + scene::RESULTS_PER_GENDER)
                return "the result frame " + std::to_string(frame) + " belongs to the other gender";
        }
        return {};
    }

    std::string brokenScreen(fixture::AppHarness& app)
    {
        switch (app.main().currentFrame()) {
        case scene::GENDER_SCREEN:
            return brokenGenderScreen(app);
        case scene::PHOTO_SCREEN:
            return brokenPhotoScreen(app);
        default:
            return "the main clip shows frame " + std::to_string(app.main().currentFrame());
        }
    }

    std::string brokenTimersAndSounds(fixture::AppHarness& app, const LiveLoops& loops, bool scanning)
    {
        const int feed = app.cameras->feedingArmed() ? 1 : 0;
        // The raise is always due, so an idle screen without a feed expects 1 timer and a scan
        // with a feed expects 3. Comparing for equality catches a lost timer as well as a doubled
        // one.
        const int expected = 1 + (scanning ? 1 : 0) + feed;
        const int pending = static_cast<int>(app.clock.pending());
        if (pending != expected) {
            return std::to_string(pending) + " timers pending, expected the overlay's raise" + (scanning ? ", one scan step" : "")
                + (feed ? ", the camera feed" : "");
        }
        // A missing hum during a scan fails just as a second one does.
        if (countOf(loops, scene::SCAN_SND) != (scanning ? 1 : 0))
            return std::to_string(countOf(loops, scene::SCAN_SND)) + " hums playing" + (scanning ? " while scanning" : " outside a scan");
        if (countOf(loops, scene::BACK_SND) != 1)
            return std::to_string(countOf(loops, scene::BACK_SND)) + " backing music playbacks";
        return {};
    }

}

const char* stateName(PhotoState state)
{
    switch (state) {
    case PhotoState::Entered:
        return "entered";
    case PhotoState::LiveCamera:
        return "live camera chosen";
    case PhotoState::PicturePlaced:
        return "picked picture placed";
    case PhotoState::Scanning:
        return "scanning";
    case PhotoState::Result:
        return "result";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn about a
    // state left unnamed.
    return "?";
}

std::optional<PhotoState> photoState(fixture::AppHarness& app)
{
    std::optional<PhotoState> found;
    // Goes through the whole table even after a match, because a second match makes the answer
    // ambiguous.
    for (const ControlRow& row : STATE_TABLE) {
        if (!matches(app, row))
            continue;
        if (found)
            return std::nullopt;
        found = row.state;
    }
    return found;
}

// The caller passes the loops in, since they may come from the harness's own sounds or from a real
// mixer.
std::string brokenInvariant(fixture::AppHarness& app, const LiveLoops& loops)
{
    if (std::string broken = brokenScreen(app); !broken.empty())
        return broken;
    // The frame is tested first so that the photo controls are not looked up on the gender screen.
    const bool scanning = app.main().currentFrame() == scene::PHOTO_SCREEN && photoState(app) == PhotoState::Scanning;
    if (std::string broken = brokenTimersAndSounds(app, loops, scanning); !broken.empty())
        return broken;
    if (app.main().clickCount() < 0 || app.main().clickCount() > 2)
        return "the click counter reads " + std::to_string(app.main().clickCount());
    return {};
}

// Hidden elements count too; a root with two childless children gives 3.
int liveElements(const display::Element& root)
{
    int count = 1;
    for (const auto& child : root.children())
        count += liveElements(*child);
    return count;
}

}
