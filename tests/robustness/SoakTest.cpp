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

}
