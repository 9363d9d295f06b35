#pragma once

#include <chrono>
#include <cstdint>

namespace audio {

class Mixer;

// Keeps a mixer in step with a clock it does not own: the wall clock when there is no audio
// device, or the virtual clock of a test run. It counts the frames due since the clock's start
// rather than adding up rounded steps, so many small steps never drift from one big one.
class MixerClock {
public:
    explicit MixerClock(Mixer& mixer);

    // Advances the mixer by the frames between the last call and `elapsed` since the start. A
    // time earlier than the last one is ignored, since sound cannot be taken back.
    void advanceTo(std::chrono::nanoseconds elapsed);
    int64_t framesAdvanced() const { return _framesAdvanced; }

private:
    Mixer& _mixer;
    int64_t _framesAdvanced = 0;
};

}
