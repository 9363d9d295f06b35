#include "platform/qt/shell/ActivationPace.h"

namespace qtplatform {

bool ActivationPace::arrive(int64_t nowMs)
{
    // Once the second is over, the latest activation goes at once, and whatever was held with it.
    if (!_lastAnswer || nowMs - *_lastAnswer >= INTERVAL_MS) {
        _held = false;
        _lastAnswer = nowMs;
        return true;
    }
    _held = true;
    return false;
}

std::optional<int64_t> ActivationPace::heldUntil() const
{
    if (!_held)
        return std::nullopt;
    return _lastAnswer ? *_lastAnswer + INTERVAL_MS : 0;
}

bool ActivationPace::release(int64_t nowMs)
{
    const std::optional<int64_t> due = heldUntil();
    if (!due || nowMs < *due)
        return false;
    _held = false;
    _lastAnswer = nowMs;
    return true;
}

}
