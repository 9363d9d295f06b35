#pragma once

// The real sound output: the mixer rendered to the system's default audio device.
//   Supports  pull-mode output through QAudioSink at the mixer's rate and channel count in 16-bit
//             or float samples; any other device format is converted while streaming (rate by
//             linear interpolation, channels by copying or averaging, any Qt sample format)
//   Answers   none where there is no output device or the device takes no format, and says so
//             (`stopped`) when the sink stops with an error later; the program then keeps its
//             mix's time itself (NullSoundOutput)
//   Does not  follow a change of default device while running, or come back to a device after
//             falling back

#include "platform/qt/media/MediaBackend.h"

#include <functional>
#include <memory>
#include <string>

namespace qtplatform {

class AudioOutput final : public SoundOutput {
public:
    // Starts output for the source, which must outlive the returned object; none without a usable
    // device. Call on the main thread with a Qt application running. Output stops when the object
    // is destroyed, or when the device fails (`stopped`, on the main thread).
    static std::unique_ptr<AudioOutput> start(SoundSource& source, std::function<void(const std::string&)> stopped);
    ~AudioOutput() override;

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    struct State;

private:
    AudioOutput(SoundSource& source, std::function<void(const std::string&)> stopped);

    std::unique_ptr<State> _state;
};

}
