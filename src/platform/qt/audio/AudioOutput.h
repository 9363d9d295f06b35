#pragma once

// The real sound output: the mixer rendered to the system's default audio device.
//   Supports  pull-mode output through QAudioSink at the mixer's rate and channel count in 16-bit
//             or float samples; any other device format is converted while streaming (rate by
//             linear interpolation, channels by copying or averaging, any Qt sample format)
//   Falls back  to a null output when there is no output device, the device takes no format, or
//             the sink stops with an error: a 20 ms timer advances the mixer by the wall-clock
//             time elapsed, so sounds still finish and nothing waits on audio that never plays
//   Does not  follow a change of default device while running, or come back to a device after
//             falling back

#include "platform/qt/media/MediaBackend.h"

#include <memory>

namespace audio {
class Mixer;
}

namespace qtplatform {

class AudioOutput final : public SoundOutput {
public:
    // Starts output for the mixer, which must outlive the returned object. Call on the main
    // thread with a Qt application running. Output stops when the object is destroyed.
    static std::unique_ptr<AudioOutput> start(audio::Mixer& mixer);
    ~AudioOutput() override;

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    struct State;

private:
    explicit AudioOutput(audio::Mixer& mixer);

    std::unique_ptr<State> _state;
};

}
