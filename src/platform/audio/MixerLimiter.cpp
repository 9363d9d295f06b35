#include "platform/audio/MixerLimiter.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

    // A gain this close to 1 is 1: the release would otherwise approach it for ever, and a signal
    // below the ceiling must come out exactly as it went in.
    constexpr double UNITY_SNAP = 1e-5;

}

MixerLimiter::MixerLimiter(int sampleRate, int channels)
    : _channels(std::max(channels, 1))
    , _lookahead(std::max<int64_t>(1, std::llround(ATTACK_MS * std::max(sampleRate, 1) / 1000.0)))
    , _release((1.0 - std::exp(-1000.0 / (RELEASE_MS * std::max(sampleRate, 1)))))
{
    reset();
}

void MixerLimiter::reset()
{
    _held.assign(size_t(_lookahead + 1), 1.0f);
    _heldNext = 0;
    _heldSum = double(_held.size());
    _heldBelowOne = 0;
    _lastHeld = 1.0;
}

float MixerLimiter::neededGain(const float* frame) const
{
    float peak = 0;
    for (int c = 0; c < _channels; ++c)
        peak = std::max(peak, std::abs(frame[c]));
    // Rounded down, so that no sample times its gain comes out a hair above the ceiling.
    return peak > CEILING ? std::nextafter(CEILING / peak, 0.0f) : 1.0f;
}

float MixerLimiter::windowMinimum(int64_t index) const
{
    const auto first = _needed.begin() + index;
    const auto last = _needed.begin() + std::min<int64_t>(index + _lookahead + 1, int64_t(_needed.size()));
    return *std::min_element(first, last);
}

void MixerLimiter::process(float* block, int64_t frames, const float* ahead)
{
    if (frames <= 0)
        return;
    _needed.resize(size_t(frames + (ahead ? _lookahead : 0)));
    bool quiet = true;
    for (int64_t f = 0; f < frames; ++f)
        quiet &= (_needed[size_t(f)] = neededGain(block + f * _channels)) == 1.0f;
    for (int64_t f = frames; f < int64_t(_needed.size()); ++f)
        quiet &= (_needed[size_t(f)] = neededGain(ahead + (f - frames) * _channels)) == 1.0f;
    // The common case: nothing near the ceiling now, nothing coming, nothing being released.
    if (quiet && _heldBelowOne == 0 && _lastHeld == 1.0)
        return;

    for (int64_t f = 0; f < frames; ++f) {
        // The gain falls at once to what any frame in the window ahead needs, and recovers slowly.
        double held = std::min(double(windowMinimum(f)), _lastHeld + (1.0 - _lastHeld) * _release);
        if (1.0 - held < UNITY_SNAP)
            held = 1.0;
        _lastHeld = held;

        // Averaging the held gain over the window turns its steps into ramps as long as the window:
        // every value averaged was at most what this frame needs, so the average is too.
        float& slot = _held[_heldNext];
        _heldBelowOne += (held < 1.0) - (slot < 1.0f);
        _heldSum += held - double(slot);
        slot = float(held);
        _heldNext = (_heldNext + 1) % _held.size();
        if (_heldBelowOne == 0)
            _heldSum = double(_held.size());
        const float smooth = _heldBelowOne == 0 ? 1.0f : float(_heldSum / double(_held.size()));

        // A peak the look-ahead could not see is held to the ceiling all the same.
        const float gain = std::min(smooth, _needed[size_t(f)]);
        _lowestGain = std::min(_lowestGain, gain);
        if (gain < 1.0f) {
            for (int c = 0; c < _channels; ++c)
                block[f * _channels + c] *= gain;
        }
    }
}

}
