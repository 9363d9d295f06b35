#pragma once

#include "platform/audio/SoundClip.h"
#include "platform/audio/MixerLimiter.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace audio {

struct Wav;

// Sums every voice in progress into one output at a fixed rate and channel count.
//
// Does: voices with a start position and a loop count, stop, one global volume applied at mix
// time, a limiter at the output (MixerLimiter: the sum never reaches full scale, and a sum below
// its ceiling comes out unchanged), float or 16-bit output, and advancing time without output (for
// a virtual clock, or a machine with no audio device).
// Does not: per-voice volume or panning, resampling while mixing (clips are converted when they
// are made), or fades.
//
// Thread-safe: the app's thread plays and stops while the audio thread renders, so every public
// call takes the one internal mutex. Calls are short and never block on anything else.
class Mixer {
public:
    using VoiceId = uint64_t;

    struct Voice {
        VoiceId id = 0;
        std::string name;
        // The count the voice was started with, as given.
        int loops = 0;
    };

    static constexpr int DEFAULT_SAMPLE_RATE = 44100;

    explicit Mixer(int sampleRate = DEFAULT_SAMPLE_RATE, int channels = 2);

    int sampleRate() const { return _sampleRate; }
    int channels() const { return _channels; }

    // The number of output frames in ms milliseconds, rounded to the nearest frame.
    int64_t framesForMs(double ms) const;

    // A clip of the decoded file at this mixer's rate and channel count, to share between voices.
    std::shared_ptr<const SoundClip> makeClip(const Wav& wav) const;

    // Starts a voice. The whole clip is played `loops` times in all (a count below 1 plays it
    // once): the first pass starts startMs into the clip, later passes from its beginning. A
    // start at or past the end makes the first pass empty. A mono clip plays on every side alike
    // (half the memory of its stereo copy). A null or empty clip, or one made for another channel
    // count, finishes at once. The name is only for voices().
    VoiceId play(std::shared_ptr<const SoundClip> clip, std::string name, double startMs, int loops);
    // Ends a voice at once. Returns whether it was still in progress; an unknown or finished
    // voice is left alone.
    bool stop(VoiceId id);
    bool isLive(VoiceId id) const;
    // Voices in progress, oldest first. A voice is dropped once its last pass has been rendered.
    std::vector<Voice> voices() const;

    // Clamped to 0..1. Changing it only scales the output from then on; voices go on unchanged.
    void setVolume(double volume);
    double volume() const;

    // Writes `frames` interleaved frames (frames * channels() values) and moves every voice on.
    void render(float* out, int64_t frames);
    void render(int16_t* out, int64_t frames);
    // Moves every voice on by `frames`, exactly as render() would, without producing output.
    void advance(int64_t frames);

    // The lowest gain the output stage has applied so far (1: the sum never needed limiting).
    float lowestLimiterGain() const;

private:
    // Where a voice is in its clip: the frame of the pass under way and the passes still to play.
    struct Cursor {
        int64_t position = 0;
        int64_t passesLeft = 0;
    };

    struct Playing {
        Voice voice;
        std::shared_ptr<const SoundClip> clip;
        Cursor cursor;
    };

    void step(const SoundClip& clip, Cursor& cursor, int64_t frames, float* out) const;
    void dropFinished();
    void mix(float* out, int64_t frames);

    const int _sampleRate;
    const int _channels;
    mutable std::mutex _mutex;
    std::vector<Playing> _playing;
    VoiceId _nextId = 1;
    double _volume = 1.0;
    MixerLimiter _limiter;
    std::vector<float> _scratch;
    std::vector<float> _ahead;
};

}
