#include "platform/audio/MixerClock.h"

#include "platform/audio/Mixer.h"

namespace audio {

namespace {

    constexpr int64_t NS_PER_SECOND = 1'000'000'000;

    // Whole seconds and the rest are scaled apart, so even centuries of nanoseconds cannot overflow.
    int64_t framesDue(int64_t ns, int64_t sampleRate)
    {
        return ns / NS_PER_SECOND * sampleRate + ns % NS_PER_SECOND * sampleRate / NS_PER_SECOND;
    }

}

MixerClock::MixerClock(Mixer& mixer)
    : _mixer(mixer)
{
}

void MixerClock::advanceTo(std::chrono::nanoseconds elapsed)
{
    const int64_t due = framesDue(elapsed.count(), _mixer.sampleRate());
    if (due <= _framesAdvanced)
        return;
    _mixer.advance(due - _framesAdvanced);
    _framesAdvanced = due;
}

}
