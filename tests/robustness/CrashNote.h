#pragma once

// A crash inside the app (a null element, a dangling reference) ends the process before any check
// can report it. While a CrashNote lives, a fatal signal first writes which run and which event
// were in progress, so the crash can be replayed like any other failure, and then goes on to the
// handler that was there before (the default one, or a sanitizer's).

#include <cstdint>

namespace robustness {

class CrashNote {
public:
    explicit CrashNote(uint64_t seed);
    ~CrashNote();
    CrashNote(const CrashNote&) = delete;
    CrashNote& operator=(const CrashNote&) = delete;

    void atEvent(int event);
};

}
