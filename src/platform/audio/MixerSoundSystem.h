#pragma once

#include "platform/Result.h"
#include "platform/Sounds.h"
#include "platform/Trace.h"
#include "platform/audio/Mixer.h"

#include <cstddef>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

// The app's sounds, played through a Mixer.
//
// Does: 16-bit PCM WAV assets registered by name, plays from a start position with a loop count,
// stop through the channel, one global volume, and a trace line for every play, stop and volume
// call the app makes.
// Does not: load files itself (the loader hands it the bytes), or play an asset it could not
// decode: such a sound gives empty channels, and the decoding error is kept for the loader.
//
// Trace lines, one per call:
//   sound.play NAME POSITION LOOPS   start position in whole milliseconds, loop count as given;
//                                    written even when the asset cannot play, since it records
//                                    what the app asked for
//   sound.stop NAME                  every stop of a non-empty channel, whether or not the voice
//                                    was still playing, so the trace does not depend on timing
//   volume V                         the volume in effect, as 0, 1 or the shortest decimal
//
// The mixer and the trace must outlive this system. Sounds and channels may outlive it; they then
// do nothing.
class MixerSoundSystem final : public platform::SoundSystem {
public:
    struct Playing {
        std::string name;
        int loops = 0;

        bool operator==(const Playing&) const = default;
    };

    struct AssetError {
        std::string name;
        std::string message;
    };

    MixerSoundSystem(Mixer& mixer, platform::Trace& trace);
    ~MixerSoundSystem() override;

    // Decodes a WAV file and keeps it under `name`, replacing an earlier one. Returns false, and
    // keeps the reason for errors(), when the bytes are not a WAV file this system can play.
    bool registerAsset(const std::string& name, std::span<const std::byte> wav);
    bool registerAsset(const std::string& name, std::string_view wav);
    // The same, but only the header is read now. A file at the mixer's rate, mono or of the mixer's
    // channel count, keeps its bytes and plays its 16-bit samples where they lie (SoundClip::inPlace);
    // any other is converted on a thread of its own, and the first render that needs its samples
    // waits for them. Voices may start and time may pass meanwhile, exactly as with a decoded asset.
    // Answers why the bytes are not a WAV file this system can play (kept for errors() too).
    platform::Result<> prepareAsset(const std::string& name, std::string wav);
    // The same for bytes that outlive this system and every sound made of them (a file compiled
    // into the program): they are read where they lie, never copied.
    platform::Result<> prepareLastingAsset(const std::string& name, std::string_view wav);
    // The assets that failed to decode, in the order they were registered.
    std::vector<AssetError> errors() const;

    std::unique_ptr<platform::Sound> makeSound(std::string_view asset) override;
    void setVolume(double volume) override;
    double volume() const override;

    // The voices still playing, oldest first.
    std::vector<Playing> playing() const;

    // Shared with every sound and playback, which hold it weakly so they outlive the system safely.
    struct Core;

private:
    platform::Result<> prepare(const std::string& name, std::string owned, std::string_view lasting);

    std::shared_ptr<Core> _core;
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> _clips;
    std::vector<AssetError> _errors;
};

}
