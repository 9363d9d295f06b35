#include "Invariants.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count of the bytes in use; GCC ships the runtime without its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include <functional>
#include <iostream>

// Hours of virtual time on each screen, with the overlay's raise running every 300 ms and, where a
// video is shown, the simulated camera feeding at 30 frames a second. Nothing the app does while it
// idles may add elements to the display or keep memory: both are measured once the first minute
// has settled every cache, and again at the end.

namespace {

using fixture::AppHarness;

constexpr int64_t MINUTE_MS = 60 * 1000;
constexpr int FEED_FPS = 30;
// The heap may move by a few allocator pages between two measurements without anything leaking; a
// leak of one small allocation per raise or per frame would exceed this within minutes.
constexpr size_t HEAP_SLACK_BYTES = 64 * 1024;

struct Census {
    int elements = 0;
    size_t heapBytes = 0;
};

// The bytes allocated and not yet freed. The address sanitizer takes over the allocator, and glibc's
// own figures then read zero, so under it the sanitizer's count is asked instead.
size_t heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

Census census(AppHarness& app)
{
    return { robustness::liveElements(app.stage()), heapInUse() };
}

struct SoakCase {
    const char* screen;
    std::function<void(AppHarness&)> reach;
};

const SoakCase SOAK_CASES[] = {
    { "the gender screen, idle", [](AppHarness&) { } },
    { "the photo screen with a live camera", [](AppHarness& app) {
         app.press("maleBtn");
         app.press("makeBtn");
     } },
    { "the result", [](AppHarness& app) {
         app.press("femaleBtn");
         app.press("makeBtn");
         app.press("scanBtn");
         app.advance(5000);
     } },
};

void soak(int64_t minutes)
{
    for (const SoakCase& c : SOAK_CASES) {
        SCOPED_TRACE(c.screen);
        AppHarness app({ .cameras = { { false, platform::CameraPosition::Back, 160, 120 } } });
        app.cameras->startFeeding(app.clock, FEED_FPS);
        c.reach(app);
        app.advance(MINUTE_MS);
        const std::string before = robustness::brokenInvariant(app, app.sounds.live());
        const Census start = census(app);
        for (int64_t minute = 1; minute < minutes; ++minute)
            app.advance(MINUTE_MS);
        const Census end = census(app);
        EXPECT_EQ(before, "");
        EXPECT_EQ(robustness::brokenInvariant(app, app.sounds.live()), "");
        EXPECT_EQ(end.elements, start.elements);
        EXPECT_LE(end.heapBytes, start.heapBytes + HEAP_SLACK_BYTES);
        std::cout << "[ soak     ] " << c.screen << ", " << minutes << " virtual minutes: elements " << start.elements << " -> "
                  << end.elements << ", heap " << start.heapBytes << " -> " << end.heapBytes << " bytes\n";
    }
}

TEST(Soak, tenVirtualMinutesOnEachScreenKeepElementsAndHeapFlat)
{
    soak(10);
}

TEST(SoakLong, sixVirtualHoursOnEachScreenKeepElementsAndHeapFlat)
{
    soak(6 * 60);
}

// Every scan leaves its still in the picture area and every pick its picture, newest on top. What a
// newer still covers can no longer be seen and gives its pixels up, and what two stills cover keeps
// none at all, so once the first rounds have settled every cache a round costs only its element:
// the heap grows by less than a megabyte over hundreds of rounds, where each still alone is 0.9 MB
// and each picked picture 3 MB.
constexpr size_t GROWTH_LIMIT_BYTES = 1024 * 1024;

// The pixels of a still are large enough for the allocator to map them apart from its heap, and
// glibc counts those blocks separately.
size_t heapAndMappedInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return heapInUse();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

struct RoundsCase {
    const char* what;
    bool camera;
    int settled, rounds;
    std::function<void(AppHarness&)> round;
};

void scanAndBeginAgain(AppHarness& app)
{
    app.press("scanBtn");
    app.advance(15000);
    app.press("newBtn");
    app.press("feedback.feedbackMenu.no"); // the rate prompt that a new scan opens
}

const RoundsCase ROUNDS_CASES[] = {
    { "scans of the live camera", true, 300, 1000, [](AppHarness& app) {
         app.press("makeBtn");
         scanAndBeginAgain(app);
     } },
    { "picks, each scanned", false, 30, 100, [](AppHarness& app) {
         app.press("insertBtn");
         app.cameraRoll.simulateSelect("photo.jpg", false);
         scanAndBeginAgain(app);
     } },
};

TEST(SoakLong, manyScansAndPicksKeepTheHeapWithinAMegabyteOnceSettled)
{
    for (const RoundsCase& c : ROUNDS_CASES) {
        SCOPED_TRACE(c.what);
        AppHarness app({ .cameras = c.camera ? std::vector<sim::CameraOption> { { false, platform::CameraPosition::Back, 640, 480 } }
                                             : std::vector<sim::CameraOption> {} });
        app.pictures.setSize("photo.jpg", 1024, 768);
        app.press("maleBtn");
        for (int round = 0; round < c.settled; ++round)
            c.round(app);
        app.forgetRecords();
        const size_t few = heapAndMappedInUse();
        for (int round = c.settled; round < c.rounds; ++round)
            c.round(app);
        app.forgetRecords();
        const size_t many = heapAndMappedInUse();
        const display::Element* area = app.element("videoCont");
        ASSERT_NE(area, nullptr);
        // Nothing left the stack: a still per round, and a picture per pick.
        EXPECT_EQ(area->children().size(), size_t(c.camera ? c.rounds + 1 : 2 * c.rounds));
        EXPECT_LE(many, few + GROWTH_LIMIT_BYTES);
        std::cout << "[ soak     ] " << c.what << ": heap after " << c.settled << " " << few / 1024 << " KB, after " << c.rounds << " "
                  << many / 1024 << " KB\n";
    }
}

}
