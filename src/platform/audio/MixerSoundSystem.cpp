/*
 * Turns named WAV bytes into clips, and clips into sounds whose plays become mixer voices, with a
 * trace line for what the app asks. Registering fills a map by name, either with samples decoded
 * on the spot or with a clip that plays the file's own bytes or is finished on another thread.
 * makeSound looks the name up and gives the sound its own share of the clip, so a later
 * registration does not change sounds already made. Sounds and playbacks reach the mixer and trace
 * through a weak pointer to one core; once the system is gone, their calls return at once.
 */
#include "platform/audio/MixerSoundSystem.h"

#include "platform/audio/Wav.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <future>

namespace audio {

// The system holds the lasting strong reference; a sound or playback locks one just for the length
// of a call.
struct MixerSoundSystem::Core {
    Mixer& mixer;
    platform::Trace& trace;
};

namespace {

    using Core = MixerSoundSystem::Core;

    // The shortest decimal that reads back as the same double: "0", "1", "0.5".
    std::string shortestDecimal(double value)
    {
        // The shortest form of a double needs at most 24 characters, as in
        // -2.2250738585072014e-308, so 32 are enough. to_chars writes no terminator, hence the
        // string is built from the end pointer.
        char text[32];
        const auto result = std::to_chars(text, text + sizeof text, value);
        return std::string(text, result.ptr);
    }

    std::string wholeMs(double ms)
    {
        // llround has no defined result for infinity or NaN, so these are written as 0.
        if (!std::isfinite(ms))
            return "0";
        // The clamp keeps the value within what llround can return. Halves round away from zero:
        // 12.5 gives "13".
        return std::to_string(std::llround(std::clamp(ms, -1e15, 1e15)));
    }

    class MixerPlayback final : public platform::Playback {
    public:
        MixerPlayback(std::weak_ptr<Core> core, Mixer::VoiceId voice, std::string name)
            : _core(std::move(core))
            , _voice(voice)
            , _name(std::move(name))
        {
        }

        void stop() override
        {
            const std::shared_ptr<Core> core = _core.lock();
            if (!core)
                return;
            core->trace.line("sound.stop " + _name);
            core->mixer.stop(_voice);
        }

    private:
        std::weak_ptr<Core> _core;
        Mixer::VoiceId _voice;
        std::string _name;
    };

    class MixerSound final : public platform::Sound {
    public:
        // A null clip makes a sound that cannot play: every play gives an empty channel.
        MixerSound(std::weak_ptr<Core> core, std::string name, std::shared_ptr<const SoundClip> clip)
            : _core(std::move(core))
            , _name(std::move(name))
            , _clip(std::move(clip))
        {
        }

        platform::SoundChannel play(double startMs, int loops) override
        {
            const std::shared_ptr<Core> core = _core.lock();
            if (!core)
                return {};
            core->trace.line("sound.play " + _name + " " + wholeMs(startMs) + " " + std::to_string(loops));
            if (!_clip)
                return {};
            // The mixer gets the start position unrounded; whole milliseconds are for the trace
            // line alone.
            const Mixer::VoiceId voice = core->mixer.play(_clip, _name, startMs, loops);
            return platform::SoundChannel(std::make_shared<MixerPlayback>(_core, voice, _name));
        }

    private:
        std::weak_ptr<Core> _core;
        std::string _name;
        std::shared_ptr<const SoundClip> _clip;
    };

}

MixerSoundSystem::MixerSoundSystem(Mixer& mixer, platform::Trace& trace)
    : _core(std::make_shared<Core>(Core { mixer, trace }))
{
}

MixerSoundSystem::~MixerSoundSystem() = default;

bool MixerSoundSystem::registerAsset(const std::string& name, std::span<const std::byte> wav)
{
    // Dropping the earlier error first keeps at most one entry per name, and a name that fails
    // again moves to the end.
    std::erase_if(_errors, [&name](const AssetError& e) { return e.name == name; });
    WavResult decoded = parseWav(wav);
    if (!decoded.ok()) {
        // A failed registration also removes the clip an earlier one left, so new sounds of this
        // name are mute rather than outdated.
        _clips.erase(name);
        _errors.push_back({ name, std::move(decoded.error()) });
        return false;
    }
    _clips[name] = _core->mixer.makeClip(*decoded);
    return true;
}

bool MixerSoundSystem::registerAsset(const std::string& name, std::string_view wav)
{
    return registerAsset(name, std::as_bytes(std::span(wav.data(), wav.size())));
}

platform::Result<> MixerSoundSystem::prepareAsset(const std::string& name, std::string wav)
{
    // The default string_view has a null data pointer, which tells prepare() to read the owned
    // bytes.
    return prepare(name, std::move(wav), {});
}

platform::Result<> MixerSoundSystem::prepareLastingAsset(const std::string& name, std::string_view wav)
{
    return prepare(name, {}, wav);
}

platform::Result<> MixerSoundSystem::prepare(const std::string& name, std::string owned, std::string_view lasting)
{
    std::erase_if(_errors, [&name](const AssetError& e) { return e.name == name; });
    // The choice rests on the data pointer, not the length. This view may point into `owned`, so
    // it must not be read once `owned` has been moved below.
    const std::string_view wav = lasting.data() ? lasting : std::string_view(owned);
    const WavHeaderResult header = readWavHeader(std::as_bytes(std::span(wav.data(), wav.size())));
    if (!header.ok()) {
        _clips.erase(name);
        _errors.push_back({ name, header.error() });
        return header.failure();
    }
    const int rate = _core->mixer.sampleRate();
    // A mono file stays mono: the mixer plays it on every side.
    const int channels = header->channels == 1 ? 1 : _core->mixer.channels();
    // With a stereo mixer at 48000, mono and stereo files at 48000 both pass here, while a mono
    // file at 44100 is converted in rate but stays mono.
    if (header->sampleRate == rate && header->channels == channels) {
        // The usual case: the file's own samples are played where they lie, nothing to prepare.
        _clips[name] = std::make_shared<const SoundClip>(SoundClip::inPlace(std::move(owned), lasting, *header));
        return platform::Done {};
    }
    auto clip = std::make_shared<SoundClip>();
    clip->channels = channels;
    // Set before the clip is handed out, with the same formula fromWav() uses, so voices see the
    // final length from the start.
    clip->preparedFrames = SoundClip::convertedFrames(header->frames, header->sampleRate, rate);
    // The task owns the bytes it was given (lasting ones it only reads), lets them go once decoded,
    // and writes only the samples, which nobody reads before it is done.
    SoundClip* target = clip.get();
    // The raw pointer stays valid because letting go of the last future from std::async waits for
    // its task. SoundClip declares samplesReady after samples, so it is destroyed first; keep that
    // order, and keep no copy of the future beyond the clip's life.
    clip->samplesReady = std::async(std::launch::async, [target, owned = std::move(owned), lasting, rate, channels]() mutable {
        const std::string bytes = std::move(owned);
        WavResult decoded = parseWav(lasting.data() ? lasting : std::string_view(bytes));
        if (decoded.ok() && decoded->sampleRate == rate && decoded->channels == channels)
            target->samples = std::move(decoded->samples);
        else if (decoded.ok())
            target->samples = SoundClip::fromWav(*decoded, rate, channels).samples;
        // The length was announced before decoding, so the samples must match it: a shortfall is
        // filled with zeros, and a failed decode becomes silence of full length.
        target->samples.resize(size_t(target->preparedFrames * channels));
    }).share();
    _clips[name] = std::move(clip);
    return platform::Done {};
}

std::vector<MixerSoundSystem::AssetError> MixerSoundSystem::errors() const { return _errors; }

std::unique_ptr<platform::Sound> MixerSoundSystem::makeSound(std::string_view asset)
{
    const auto found = _clips.find(asset);
    // An unknown name is no error here: the null clip makes a sound whose plays give empty
    // channels.
    std::shared_ptr<const SoundClip> clip = found == _clips.end() ? nullptr : found->second;
    return std::make_unique<MixerSound>(_core, std::string(asset), std::move(clip));
}

void MixerSoundSystem::setVolume(double volume)
{
    _core->mixer.setVolume(volume);
    // The volume is read back from the mixer, so it has to be set first.
    _core->trace.line("volume " + shortestDecimal(_core->mixer.volume()));
}

double MixerSoundSystem::volume() const
{
    return _core->mixer.volume();
}

std::vector<MixerSoundSystem::Playing> MixerSoundSystem::playing() const
{
    std::vector<Playing> result;
    for (const Mixer::Voice& voice : _core->mixer.voices())
        result.push_back({ voice.name, voice.loops });
    return result;
}

}
