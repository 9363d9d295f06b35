/*
 * Sums the work decoders report and, when asked, names the reason to stop.
 */
#include "platform/pictures/DecodeWatch.h"

namespace pictures {

DecodeWatch::DecodeWatch(const DecodeBudget& budget, const std::atomic<bool>* cancelled)
    : _budget(budget)
    , _cancelled(cancelled)
{
}

const char* DecodeWatch::stopReason() const
{
    // Checked first, so a decode both cancelled and over budget reports the cancellation.
    if (_cancelled && _cancelled->load(std::memory_order_relaxed))
        return DECODE_CANCELLED;
    // Work exactly equal to the budget still passes.
    if (_work > _budget.work)
        return DECODE_TOO_MUCH_WORK;
    return nullptr;
}

const char* DecodeWatch::charge(int64_t units)
{
    _work += units;
    return stopReason();
}

}
