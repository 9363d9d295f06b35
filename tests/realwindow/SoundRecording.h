#pragma once

#include <QByteArray>

#include <cstddef>
#include <vector>

// Mono float samples recorded from a sound server, each stretch tagged with the time it arrived
// on the test's clock. Arrival times stand in for when a person would have heard the samples:
// the recorder only adds its own short latency, so a measured delay can only come out longer
// than the real one, never shorter.
class SoundRecording {
public:
    static constexpr int RATE = 44100;

    void append(const QByteArray& float32Samples, qint64 arrivedMs);

    size_t size() const { return _samples.size(); }
    // The index of the first sample that arrived after `ms`.
    size_t firstAfter(qint64 ms) const;
    // When the sample at `index` arrived.
    qint64 arrivalOf(size_t index) const;

    double rms(size_t begin, size_t end) const;
    // Samples as loud as `level` or louder, either way, over the whole recording; and the loudest.
    size_t countAtOrAbove(float level) const;
    float peak() const;
    // The amplitude of the `hz` component over the range (a single-bin Goertzel filter).
    double toneLevel(size_t begin, size_t end, double hz) const;

    // Block-wise measures over the samples that arrived between the two times.
    std::vector<double> blockRms(qint64 fromMs, qint64 toMs, int blockMs) const;
    std::vector<double> blockTone(qint64 fromMs, qint64 toMs, int blockMs, double hz) const;

    static size_t samplesFor(int ms) { return size_t(RATE) * size_t(ms) / 1000; }

private:
    struct Stretch {
        size_t end = 0;
        qint64 arrivedMs = 0;
    };
    std::vector<float> _samples;
    std::vector<Stretch> _stretches;
    QByteArray _pending;
};

// The value below which the given share of the values lie (0.5: the median).
double quantile(std::vector<double> values, double share);
inline double median(std::vector<double> values) { return quantile(std::move(values), 0.5); }
