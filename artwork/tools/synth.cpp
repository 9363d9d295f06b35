// synth: renders the four scanbooth sounds as 44.1 kHz, 16-bit, mono WAV files.
//
//   synth <output-directory>
//
// Everything is computed from fixed parameters and a fixed-seed noise generator,
// so every run produces byte-identical files on every platform.
//
// The two looping sounds (ScanSnd, BackSnd) are rendered into a circular buffer
// whose length is exactly one loop: every partial completes a whole number of
// cycles in that length, and every note or echo that runs past the end wraps
// around to the start. The loop point is therefore just another sample step of
// a continuous periodic signal, with no click when the player jumps back.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Buffer = std::vector<double>;

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// The peak of each sound, chosen together: the app can play the music, the hum, a scan step and a
// click at the same moment, and even with all four peaks lined up their sum (0.84 of full scale,
// -1.5 dBFS) stays under the mixer's limiter ceiling of -1 dBFS. So the limiter only ever acts on
// stacks the app makes by accident (a burst of presses), never during a normal scan. Change one
// level and re-check the sum; tests/artwork checks it too.
constexpr double CLICK_PEAK_DB = -13.0;
constexpr double STEP_PEAK_DB = -11.0; // ColorSnd: the loudest, so each step reads over the hum
constexpr double HUM_PEAK_DB = -13.0;
constexpr double MUSIC_PEAK_DB = -19.0; // 6 dB under the quietest effect, so they carry over it

// Small deterministic noise source (xorshift32); std distributions are not
// guaranteed to produce the same numbers across standard libraries.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double next() // uniform in [-1, 1)
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_;
};

void normalise(Buffer &b, double peakDb)
{
    double peak = 0.0;
    for (double s : b)
        peak = std::max(peak, std::abs(s));
    if (peak <= 0.0)
        return;
    const double g = dbToGain(peakDb) / peak;
    for (double &s : b)
        s *= g;
}

bool writeWav(const std::filesystem::path &path, const Buffer &b)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        return false;
    auto u32 = [&](std::uint32_t v) {
        const char bytes[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff),
                               char((v >> 24) & 0xff)};
        out.write(bytes, 4);
    };
    auto u16 = [&](std::uint16_t v) {
        const char bytes[2] = {char(v & 0xff), char((v >> 8) & 0xff)};
        out.write(bytes, 2);
    };
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    u32(16);          // PCM fmt chunk size
    u16(1);           // PCM
    u16(1);           // mono
    u32(kRate);       // sample rate
    u32(kRate * 2);   // byte rate
    u16(2);           // block align
    u16(16);          // bits per sample
    out.write("data", 4);
    u32(dataBytes);
    for (double s : b) {
        const double clamped = std::clamp(s, -1.0, 1.0);
        const long v = std::lround(clamped * 32767.0);
        u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    return static_cast<bool>(out);
}

// ---------------------------------------------------------------- ClickSnd
// A soft tick: a short burst of low-passed noise for the "tap" plus a quickly
// decaying 2.4 kHz tone for the body. 60 ms, with a 1 ms fade in so the very
// first sample does not pop.
Buffer makeClick()
{
    const int n = kRate * 60 / 1000;
    Buffer b(n, 0.0);
    Noise noise(0x5CA11u);
    double lp = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        lp += 0.35 * (noise.next() - lp);
        const double tap = lp * std::exp(-t / 0.004);
        const double body = std::sin(kTwoPi * 2400.0 * t) * std::exp(-t / 0.012)
                          + 0.4 * std::sin(kTwoPi * 1200.0 * t) * std::exp(-t / 0.018);
        const double fadeIn = std::min(1.0, t / 0.001);
        const double fadeOut = std::min(1.0, (n - 1 - i) / (0.005 * kRate));
        b[i] = (0.6 * tap + body) * fadeIn * fadeOut;
    }
    normalise(b, CLICK_PEAK_DB);
    return b;
}

// ---------------------------------------------------------------- ColorSnd
// One scan step: a bright blip that glides up a fifth (A5 to E6) with a
// bell-like octave partial. 180 ms.
Buffer makeColor()
{
    const int n = kRate * 180 / 1000;
    Buffer b(n, 0.0);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double glide = std::min(1.0, t / 0.04);
        const double f = 880.0 * std::pow(1.5, glide);
        phase += kTwoPi * f / kRate;
        const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.05);
        const double fadeOut = std::min(1.0, (n - 1 - i) / (0.01 * kRate));
        b[i] = (std::sin(phase) + 0.35 * std::sin(2.0 * phase) + 0.12 * std::sin(3.0 * phase))
             * env * fadeOut;
    }
    normalise(b, STEP_PEAK_DB);
    return b;
}

// ---------------------------------------------------------------- ScanSnd
// A 2 s machine hum. Every partial and every modulator makes a whole number
// of cycles in 2 s (frequencies are multiples of 0.5 Hz), so the sound is
// exactly periodic over its length and loops seamlessly.
Buffer makeScan()
{
    const int n = kRate * 2;
    const double length = double(n) / kRate;
    auto cyc = [&](double cycles, int i) { return kTwoPi * cycles * i / n; };
    Buffer b(n, 0.0);
    for (int i = 0; i < n; ++i) {
        // 110 Hz hum with a few harmonics (cycles per loop = Hz * 2)
        double hum = std::sin(cyc(110.0 * length, i)) + 0.5 * std::sin(cyc(220.0 * length, i) + 0.7)
                   + 0.25 * std::sin(cyc(330.0 * length, i) + 1.9)
                   + 0.12 * std::sin(cyc(440.0 * length, i) + 0.3);
        // slight beating from a detuned twin at 110.5 Hz
        hum += 0.35 * std::sin(cyc(110.5 * length, i) + 2.2);
        // 4 Hz pulse gives it the "working" throb
        const double throb = 0.75 + 0.25 * std::sin(cyc(4.0 * length, i));
        // a high shimmer that sweeps in and out twice per loop, like a beam
        const double sweep = 0.5 - 0.5 * std::cos(cyc(1.0 * length, i));
        const double shimmer = (std::sin(cyc(1320.0 * length, i)) + 0.5 * std::sin(cyc(1760.0 * length, i)))
                             * sweep * sweep;
        b[i] = hum * throb + 0.35 * shimmer;
    }
    normalise(b, HUM_PEAK_DB);
    return b;
}

// ---------------------------------------------------------------- BackSnd
// 8 bars at 120 bpm in C major (16 s): Cmaj7 - Am7 - Fmaj7 - G6, twice, with a
// second melody phrase the second time round. Soft pad, round bass, a plucked
// eighth-note arpeggio with a wrapped echo, and a sparse bell melody.
class Loop {
public:
    explicit Loop(int samples) : buf_(samples, 0.0) {}

    // Adds one sample at position i, wrapping past the end back to the start.
    void add(long i, double v)
    {
        const long n = static_cast<long>(buf_.size());
        buf_[static_cast<size_t>(((i % n) + n) % n)] += v;
    }
    Buffer &buffer() { return buf_; }
    int size() const { return static_cast<int>(buf_.size()); }

private:
    Buffer buf_;
};

double midiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

struct Voice {
    double attack;  // seconds
    double decay;   // exponential decay time constant while held, 0 = sustain
    double release; // seconds, after the held length
    double h2, h3;  // harmonic amounts
    double vibrato; // depth in semitones
};

void note(Loop &loop, double startSec, double lengthSec, int midi, double gain, const Voice &v)
{
    const double f = midiToHz(midi);
    const long start = std::lround(startSec * kRate);
    const long total = std::lround((lengthSec + v.release) * kRate);
    double phase = 0.0;
    for (long i = 0; i < total; ++i) {
        const double t = double(i) / kRate;
        double env = std::min(1.0, t / v.attack);
        if (v.decay > 0.0)
            env *= std::exp(-t / v.decay);
        if (t > lengthSec) {
            // raised-cosine release keeps the tail smooth to exactly zero
            const double r = std::min(1.0, (t - lengthSec) / v.release);
            env *= 0.5 + 0.5 * std::cos(std::numbers::pi * r);
        }
        const double vib = v.vibrato > 0.0 ? v.vibrato * std::sin(kTwoPi * 5.0 * t) * std::min(1.0, t / 0.3) : 0.0;
        phase += kTwoPi * f * std::pow(2.0, vib / 12.0) / kRate;
        const double s = std::sin(phase) + v.h2 * std::sin(2.0 * phase) + v.h3 * std::sin(3.0 * phase);
        loop.add(start + i, s * env * gain);
    }
}

Buffer makeBack()
{
    constexpr double beat = 0.5; // 120 bpm
    constexpr int bars = 8;
    Loop loop(kRate * static_cast<int>(bars * 4 * beat));

    const Voice pad{0.35, 0.0, 0.9, 0.25, 0.05, 0.08};
    const Voice bass{0.02, 1.2, 0.25, 0.45, 0.1, 0.0};
    const Voice pluck{0.004, 0.22, 0.12, 0.3, 0.08, 0.0};
    const Voice bell{0.008, 0.6, 0.5, 0.15, 0.2, 0.1};

    // chord tones (MIDI) per bar: root for the bass, four tones for pad/arpeggio
    struct Chord { int root; int tones[4]; };
    const Chord chords[4] = {
        {36, {60, 64, 67, 71}}, // Cmaj7
        {45, {57, 60, 64, 67}}, // Am7
        {41, {57, 60, 65, 69}}, // Fmaj7
        {43, {59, 62, 67, 64}}, // G6 (the top tone falls back to E for a softer turn)
    };

    for (int bar = 0; bar < bars; ++bar) {
        const Chord &c = chords[bar % 4];
        const double t0 = bar * 4 * beat;

        for (int tone : c.tones)
            note(loop, t0, 4 * beat - 0.3, tone, 0.09, pad);

        // bass: root on 1, fifth-ish pickup on the "and" of 3, root again on 4
        note(loop, t0, 1.5 * beat, c.root, 0.5, bass);
        note(loop, t0 + 2.5 * beat, 0.5 * beat, c.root + 7, 0.3, bass);
        note(loop, t0 + 3 * beat, 0.9 * beat, c.root, 0.38, bass);

        // arpeggio: up-down pattern over the chord an octave higher, with an echo
        const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 1};
        for (int k = 0; k < 8; ++k) {
            const double t = t0 + k * 0.5 * beat;
            const int m = c.tones[pattern[k]] + 12;
            const double accent = (k % 2 == 0) ? 0.16 : 0.11;
            note(loop, t, 0.4 * beat, m, accent, pluck);
            note(loop, t + 0.75 * beat, 0.4 * beat, m, accent * 0.35, pluck); // dotted-eighth echo
        }
    }

    // melody: {beat offset from loop start, length in beats, MIDI note}
    struct Mel { double at, len; int midi; };
    const Mel melody[] = {
        // phrase A (bars 1-4)
        {0.0, 1.5, 76}, {1.5, 0.5, 74}, {2.0, 2.0, 72},
        {4.0, 1.0, 72}, {5.0, 1.0, 76}, {6.0, 2.0, 79},
        {8.0, 1.5, 77}, {9.5, 0.5, 76}, {10.0, 2.0, 72},
        {12.0, 1.0, 74}, {13.0, 1.0, 71}, {14.0, 2.0, 74},
        // phrase B (bars 5-8): answers A and lands back on E so the loop restarts naturally
        {16.0, 1.0, 79}, {17.0, 1.0, 76}, {18.0, 2.0, 72},
        {20.0, 1.5, 81}, {21.5, 0.5, 79}, {22.0, 2.0, 76},
        {24.0, 1.0, 77}, {25.0, 1.0, 81}, {26.0, 1.0, 79}, {27.0, 1.0, 77},
        {28.0, 1.5, 74}, {29.5, 0.5, 76}, {30.0, 2.0, 74},
    };
    for (const Mel &m : melody)
        note(loop, m.at * beat, m.len * beat, m.midi, 0.16, bell);

    Buffer &b = loop.buffer();

    // gentle one-pole low-pass, run twice round the loop so its state at the
    // start matches its state at the end (keeps the loop seamless)
    {
        double y = 0.0;
        Buffer out(b.size());
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < b.size(); ++i) {
                y += 0.45 * (b[i] - y);
                out[i] = y;
            }
        b = out;
    }

    normalise(b, MUSIC_PEAK_DB);
    return b;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: synth <output-directory>\n";
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    struct Item { const char *name; Buffer data; };
    const Item items[] = {
        {"ClickSnd.wav", makeClick()},
        {"ColorSnd.wav", makeColor()},
        {"ScanSnd.wav", makeScan()},
        {"BackSnd.wav", makeBack()},
    };
    for (const Item &it : items) {
        const auto path = dir / it.name;
        if (!writeWav(path, it.data)) {
            std::cerr << "synth: cannot write " << path.string() << "\n";
            return 1;
        }
        std::cout << path.string() << ": " << it.data.size() << " samples\n";
    }
    return 0;
}
