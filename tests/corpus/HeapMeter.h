#pragma once

// The heap a stretch of work allocates at its peak, counted by replacing the C allocator in this
// test program. It sees every allocation, including libpng's and the Qt plugins' own, from any
// thread, and counts what is handed out, not what the kernel has paged in: a reader that asks for
// a gigabyte and touches a page of it counts a gigabyte.
//   Not  available in sanitizer builds, whose runtime owns the allocator (available() is false).

#include <cstdint>

namespace corpus {

class HeapMeter {
public:
    static bool available();
    // Starts a stretch: its peak is measured from the heap in use now.
    static void restart();
    // The most the heap grew above its size at the last restart, in bytes.
    static int64_t peakGrowth();
    // The largest single request since the last restart, in bytes.
    static int64_t largestRequest();
};

// The process's peak resident memory so far, in bytes; a cruder figure that sanitizer builds have too.
int64_t peakResidentBytes();

}
