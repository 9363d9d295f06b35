#include "platform/audio/Mixer.h"

#include "platform/audio/Wav.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

    // Far beyond any real sound, and small enough that rounding and frame arithmetic never overflow.
    constexpr double MAX_FRAMES = 1e15;

    // Adds each mono sample to every channel of its output frame.
    void spreadInto(float* out, int channels, const float* in, int64_t frames)
    {
        for (int64_t i = 0; i < frames; ++i) {
            for (int c = 0; c < channels; ++c)
                out[i * channels + c] += in[i];
        }
    }

    void addInto(float* out, const float* in, int64_t count)
    {
        for (int64_t i = 0; i < count; ++i)
            out[i] += in[i];
    }

    // A 16-bit little-endian sample as the file's decoding gives it (Wav.h).
    float sampleAt(const std::byte* in, int64_t i)
    {
        const auto low = std::to_integer<uint16_t>(in[i * 2]);
        const auto high = std::to_integer<uint16_t>(in[i * 2 + 1]);
        return float(int16_t(uint16_t(low | high << 8))) / 32768.0f;
    }

    void spreadInto(float* out, int channels, const std::byte* in, int64_t frames)
    {
        for (int64_t i = 0; i < frames; ++i) {
            const float sample = sampleAt(in, i);
            for (int c = 0; c < channels; ++c)
                out[i * channels + c] += sample;
        }
    }

    void addInto(float* out, const std::byte* in, int64_t count)
    {
        for (int64_t i = 0; i < count; ++i)
            out[i] += sampleAt(in, i);
    }

}

Mixer::Mixer(int sampleRate, int channels)
    : _sampleRate(std::max(sampleRate, 1))
    , _channels(std::clamp(channels, 1, 2))
    , _limiter(_sampleRate, _channels)
{
}

int64_t Mixer::framesForMs(double ms) const
{
    const double frames = ms * _sampleRate / 1000.0;
    if (std::isnan(frames))
        return 0;
    return int64_t(std::llround(std::clamp(frames, -MAX_FRAMES, MAX_FRAMES)));
}

std::shared_ptr<const SoundClip> Mixer::makeClip(const Wav& wav) const
{
    return std::make_shared<const SoundClip>(SoundClip::fromWav(wav, _sampleRate, _channels));
}

Mixer::VoiceId Mixer::play(std::shared_ptr<const SoundClip> clip, std::string name, double startMs, int loops)
{
    // A mono clip goes to every side alike. A clip made for another channel count would be read
    // out of step, so it plays as silence.
    const bool fits = clip && (clip->channels == _channels || clip->channels == 1);
    const int64_t length = fits ? clip->frames() : 0;
    Playing playing;
    playing.voice.name = std::move(name);
    playing.voice.loops = loops;
    Cursor& cursor = playing.cursor;
    cursor.passesLeft = std::max(loops, 1);
    cursor.position = std::clamp(framesForMs(startMs), int64_t(0), length);
    playing.clip = std::move(clip);
    // A first pass that starts at the end has nothing in it, so it is over before it begins.
    if (cursor.position == length) {
        cursor.position = 0;
        --cursor.passesLeft;
    }
    if (length == 0)
        cursor.passesLeft = 0;

    std::lock_guard lock(_mutex);
    playing.voice.id = _nextId++;
    const VoiceId id = playing.voice.id;
    if (playing.cursor.passesLeft > 0)
        _playing.push_back(std::move(playing));
    return id;
}

bool Mixer::stop(VoiceId id)
{
    std::lock_guard lock(_mutex);
    const auto found = std::find_if(_playing.begin(), _playing.end(), [id](const Playing& p) { return p.voice.id == id; });
    if (found == _playing.end())
        return false;
    _playing.erase(found);
    return true;
}

bool Mixer::isLive(VoiceId id) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_playing.begin(), _playing.end(), [id](const Playing& p) { return p.voice.id == id; });
}

std::vector<Mixer::Voice> Mixer::voices() const
{
    std::lock_guard lock(_mutex);
    std::vector<Voice> result;
    result.reserve(_playing.size());
    for (const Playing& p : _playing)
        result.push_back(p.voice);
    return result;
}

void Mixer::setVolume(double volume)
{
    // Written so that NaN and -0 both come out as a plain 0.
    const double clamped = volume > 0.0 ? std::min(volume, 1.0) : 0.0;
    std::lock_guard lock(_mutex);
    _volume = clamped;
}

double Mixer::volume() const
{
    std::lock_guard lock(_mutex);
    return _volume;
}

// Moves one voice on by up to `frames`, adding its samples into `out` when there is one. Without
// output, whole passes are skipped by arithmetic, so advancing hours of virtual time stays cheap.
void Mixer::step(const SoundClip& clip, Cursor& cursor, int64_t frames, float* out) const
{
    const int64_t length = clip.frames();
    // Moving on needs only the length; the samples of a clip still being prepared are waited for.
    if (out)
        clip.waitForSamples();
    const float* samples = clip.samples.data();
    const std::byte* fileSamples = clip.fileFrames >= 0 ? clip.fileSamples() : nullptr;
    int64_t done = 0;
    while (done < frames && cursor.passesLeft > 0) {
        const int64_t take = std::min(frames - done, length - cursor.position);
        const int64_t at = cursor.position * clip.channels;
        if (out && fileSamples && clip.channels == _channels)
            addInto(out + done * _channels, fileSamples + at * 2, take * _channels);
        else if (out && fileSamples)
            spreadInto(out + done * _channels, _channels, fileSamples + at * 2, take);
        else if (out && clip.channels == _channels)
            addInto(out + done * _channels, samples + at, take * _channels);
        else if (out)
            spreadInto(out + done * _channels, _channels, samples + at, take);
        cursor.position += take;
        done += take;
        if (cursor.position < length)
            break;
        cursor.position = 0;
        --cursor.passesLeft;
        if (!out) {
            const int64_t whole = std::min((frames - done) / length, cursor.passesLeft);
            cursor.passesLeft -= whole;
            done += whole * length;
        }
    }
}

void Mixer::dropFinished()
{
    std::erase_if(_playing, [](const Playing& p) { return p.cursor.passesLeft <= 0; });
}

void Mixer::mix(float* out, int64_t frames)
{
    std::fill(out, out + frames * _channels, 0.0f);
    const int64_t aheadFrames = _limiter.lookahead();
    _ahead.assign(size_t(aheadFrames * _channels), 0.0f);
    for (Playing& playing : _playing) {
        step(*playing.clip, playing.cursor, frames, out);
        // What the voice will play next, as far as it is known now, so that the limiter can ease
        // the gain down before a peak instead of at it. The voice itself stays where it is.
        Cursor peek = playing.cursor;
        step(*playing.clip, peek, aheadFrames, _ahead.data());
    }
    dropFinished();
    const float gain = float(_volume);
    for (int64_t i = 0; i < frames * _channels; ++i)
        out[i] *= gain;
    for (float& sample : _ahead)
        sample *= gain;
    _limiter.process(out, frames, _ahead.data());
}

void Mixer::render(float* out, int64_t frames)
{
    if (frames <= 0)
        return;
    std::lock_guard lock(_mutex);
    mix(out, frames);
}

void Mixer::render(int16_t* out, int64_t frames)
{
    if (frames <= 0)
        return;
    std::lock_guard lock(_mutex);
    _scratch.resize(size_t(frames * _channels));
    mix(_scratch.data(), frames);
    for (int64_t i = 0; i < frames * _channels; ++i)
        out[i] = int16_t(std::lrint(_scratch[size_t(i)] * 32767.0f));
}

void Mixer::advance(int64_t frames)
{
    if (frames <= 0)
        return;
    std::lock_guard lock(_mutex);
    for (Playing& playing : _playing)
        step(*playing.clip, playing.cursor, frames, nullptr);
    dropFinished();
    // The gain the limiter was holding belonged to sound nobody heard.
    _limiter.reset();
}

float Mixer::lowestLimiterGain() const
{
    std::lock_guard lock(_mutex);
    return _limiter.lowestGain();
}

}
