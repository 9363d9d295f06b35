#pragma once

// How often the app answers activations from the session bus. Each answer raises the window, ends
// a launch and costs a trace line and, on most platforms, a warning of Qt's; a client that calls
// without end must not make that a flood. The first activation is answered at once; those that
// come within a second of the last answer are held, and only the latest of them is answered once
// that second is over (its launch is the one a launcher may still be showing). Qt-free, on a clock
// the caller reads.
//   Not  answering every held launch: an earlier one held over is dropped for the later one

#include <cstdint>
#include <optional>

namespace qtplatform {

class ActivationPace {
public:
    static constexpr int64_t INTERVAL_MS = 1000;

    // An activation at `nowMs` (a steady clock's milliseconds): true when it is answered now; false
    // when it is held in place of any held before, to be answered at heldUntil().
    bool arrive(int64_t nowMs);
    // When the held activation is due; none when none is held.
    std::optional<int64_t> heldUntil() const;
    // At `nowMs`, whether a held activation is due and answered now.
    bool release(int64_t nowMs);

private:
    std::optional<int64_t> _lastAnswer;
    bool _held = false;
};

}
