/*
 * Counts a thread's CPU time from the watch's construction, so the thread that builds it must also
 * be the one that asks.
 */
#include "platform/pictures/DecodeWatch.h"

#include <ctime>

namespace pictures {

namespace {

    double threadCpuSeconds()
    {
        timespec now {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    }

}

DecodeWatch::DecodeWatch(const DecodeBudget& budget, const std::atomic<bool>* cancelled)
    : _budget(budget)
    , _cancelled(cancelled)
    , _cpuAtStart(threadCpuSeconds())
{
}

double DecodeWatch::cpuSecondsUsed() const { return threadCpuSeconds() - _cpuAtStart; }

const char* DecodeWatch::stopReason() const
{
    // Tested first, so a decode both called off and over budget answers DECODE_CANCELLED, the
    // pointer that finish in PictureDecoder.cpp compares against.
    if (_cancelled && _cancelled->load(std::memory_order_relaxed))
        return DECODE_CANCELLED;
    if (cpuSecondsUsed() > _budget.cpuSeconds)
        return DECODE_TOO_SLOW;
    return nullptr;
}

}
