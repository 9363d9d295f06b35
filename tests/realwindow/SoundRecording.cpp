/*
 * Turns raw float bytes into samples and measures loudness and tone over ranges of sample indexes.
 * Each append() that completes a sample also records a stretch, through which firstAfter() and
 * arrivalOf() translate between times and indexes; the block measures build on firstAfter(). The
 * time lookup needs append() to be called with times that never go down.
 */
#include "SoundRecording.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

void SoundRecording::append(const QByteArray& float32Samples, qint64 arrivedMs)
{
    // A read may end inside a sample; the rest comes with the next read.
    _pending += float32Samples;
    // Ten pending bytes make two samples; the other two bytes stay pending.
    const qsizetype whole = _pending.size() / qsizetype(sizeof(float));
    if (whole == 0)
        return;
    const size_t start = _samples.size();
    _samples.resize(start + size_t(whole));
    std::memcpy(_samples.data() + start, _pending.constData(), size_t(whole) * sizeof(float));
    _pending.remove(0, whole * qsizetype(sizeof(float)));
    // The end is exclusive and grows with each stretch, which the binary search in arrivalOf()
    // depends on.
    _stretches.push_back({ _samples.size(), arrivedMs });
}

size_t SoundRecording::firstAfter(qint64 ms) const
{
    // With stretches ending at 100 (10 ms) and 250 (20 ms), asking for 10 gives 100, and asking
    // for 20 gives 250, the sample count.
    size_t index = 0;
    for (const Stretch& stretch : _stretches) {
        if (stretch.arrivedMs > ms)
            return index;
        index = stretch.end;
    }
    return index;
}

qint64 SoundRecording::arrivalOf(size_t index) const
{
    // With ends 100 and 250, index 99 belongs to the first stretch and 100 to the second. An index
    // past the end gets the last arrival time, an empty recording 0.
    auto it = std::upper_bound(_stretches.begin(), _stretches.end(), index,
        [](size_t i, const Stretch& stretch) { return i < stretch.end; });
    return it == _stretches.end() ? (_stretches.empty() ? 0 : _stretches.back().arrivedMs) : it->arrivedMs;
}

double SoundRecording::rms(size_t begin, size_t end) const
{
    end = std::min(end, _samples.size());
    if (begin >= end)
        return 0.0;
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i)
        sum += double(_samples[i]) * _samples[i];
    return std::sqrt(sum / double(end - begin));
}

size_t SoundRecording::countAtOrAbove(float level) const
{
    return size_t(std::count_if(_samples.begin(), _samples.end(), [level](float s) { return std::abs(s) >= level; }));
}

float SoundRecording::peak() const
{
    float loudest = 0;
    for (float s : _samples)
        loudest = std::max(loudest, std::abs(s));
    return loudest;
}

double SoundRecording::toneLevel(size_t begin, size_t end, double hz) const
{
    end = std::min(end, _samples.size());
    if (begin >= end)
        return 0.0;
    const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * hz / RATE);
    double previous = 0.0, beforePrevious = 0.0;
    for (size_t i = begin; i < end; ++i) {
        const double current = _samples[i] + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // A sine of amplitude A over N samples has a magnitude near A * N / 2, hence the factor 2 / N
    // below. Rounding can push the power just under zero, so it is clamped before the root.
    const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    return 2.0 * std::sqrt(std::max(0.0, power)) / double(end - begin);
}

std::vector<double> SoundRecording::blockRms(qint64 fromMs, qint64 toMs, int blockMs) const
{
    std::vector<double> out;
    // `blockMs` must be positive, or the loop would not advance. A last part shorter than a block
    // is left out.
    const size_t step = samplesFor(blockMs);
    for (size_t i = firstAfter(fromMs); i + step <= firstAfter(toMs); i += step)
        out.push_back(rms(i, i + step));
    return out;
}

std::vector<double> SoundRecording::blockTone(qint64 fromMs, qint64 toMs, int blockMs, double hz) const
{
    std::vector<double> out;
    const size_t step = samplesFor(blockMs);
    for (size_t i = firstAfter(fromMs); i + step <= firstAfter(toMs); i += step)
        out.push_back(toneLevel(i, i + step, hz));
    return out;
}

double quantile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0.0;
    // Four values with share 0.5 give index 2, the upper of the middle two; share 1 is held to the
    // last index.
    const size_t at = std::min(values.size() - 1, size_t(share * double(values.size())));
    std::nth_element(values.begin(), values.begin() + std::ptrdiff_t(at), values.end());
    return values[at];
}
