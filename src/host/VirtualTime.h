#pragma once

#include "platform/audio/MixerClock.h"
#include "platform/sim/VirtualClock.h"

#include <cstdint>
#include <functional>

namespace audio {
class Mixer;
}

namespace host {

// The phone's time when it is an input: the app's timers and the sound mixer stand still until
// wait() moves them, together, so a sound started by a timer is as far along at the end of a wait
// as it would be on real time.
class VirtualTime {
public:
    // `settle` runs before time moves and after each due timer. It lets work running off the main
    // thread (picture decodes) finish and report first, so every run sees the same order.
    VirtualTime(audio::Mixer& mixer, std::function<void()> settle);

    platform::Timers& timers() { return _clock; }
    int64_t now() const { return _clock.now(); }

    // Runs every timer due within `ms` (negative counts as 0) in order and the mixer up to each.
    void wait(int ms);

private:
    sim::VirtualClock _clock;
    audio::MixerClock _mixerClock;
    std::function<void()> _settle;
};

// Lets `ms` pass: on `time` when there is virtual time (null: none), else on the event loop.
void letTimePass(VirtualTime* time, int ms);

}
