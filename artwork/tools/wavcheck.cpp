// wavcheck: prints length, peak level and loop-seam figures for the mono WAV files of the artwork,
// read by the app's own WAV parser, so regenerated sounds can be checked before committing.
//
//   wavcheck file.wav...
//
// "seam" is the step from the last sample back to the first; "max step" is
// the largest step between neighbouring samples inside the file. A sound
// loops without a click when seam <= max step. Exit status is 1 if any file
// cannot be read.

#include "platform/audio/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool check(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const audio::WavResult parsed = audio::parseWav(bytes);
    if (!parsed.ok()) {
        std::printf("%s: %s\n", path, parsed.error().c_str());
        return false;
    }
    const audio::Wav& wav = *parsed;
    if (wav.channels != 1 || wav.samples.size() < 2) {
        std::printf("%s: expected mono PCM with at least two samples (%d ch, %zu samples)\n", path, wav.channels, wav.samples.size());
        return false;
    }
    // Back to the file's 16-bit steps, which the figures are quoted in.
    auto sample = [&](size_t i) { return int(std::lround(wav.samples[i] * 32768.0f)); };
    int peak = 0, maxStep = 0;
    for (size_t i = 0; i < wav.samples.size(); ++i) {
        peak = std::max(peak, std::abs(sample(i)));
        if (i)
            maxStep = std::max(maxStep, std::abs(sample(i) - sample(i - 1)));
    }
    const int seam = std::abs(sample(0) - sample(wav.samples.size() - 1));
    std::printf("%s: %d Hz, %zu samples, %.3f s, peak %d (%.2f dBFS), max step %d, seam %d %s\n", path, wav.sampleRate,
        wav.samples.size(), double(wav.samples.size()) / wav.sampleRate, peak, 20.0 * std::log10(peak / 32768.0), maxStep, seam,
        seam <= maxStep ? "(loops cleanly)" : "(CLICKS when looped)");
    return true;
}

}

int main(int argc, char** argv)
{
    bool ok = argc > 1;
    for (int i = 1; i < argc; ++i)
        ok = check(argv[i]) && ok;
    return ok ? 0 : 1;
}
