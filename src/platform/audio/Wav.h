#pragma once

#include "platform/Result.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

// A decoded RIFF/WAVE file.
//
// Reads: uncompressed PCM, 16 bits a sample, mono or stereo, any sample rate, in the plain or the
// extensible format header; unknown chunks are skipped.
// Refuses, with a message: any other sample size, float or compressed data, more than two
// channels, a missing format or data chunk, and any size field that reaches past the bytes given.
// Parsing never reads outside the buffer, whatever the sizes in it claim.
struct Wav {
    int sampleRate = 0;
    int channels = 0;
    // Interleaved samples scaled to -1..1 (a 16-bit sample divided by 32768).
    std::vector<float> samples;

    int64_t frames() const { return channels > 0 ? int64_t(samples.size()) / channels : 0; }
};

// Either a decoded file or the reason it could not be decoded.
using WavResult = platform::Result<Wav>;

// What the header says, checked as parseWav() checks it, without decoding a sample: a file that
// passes decodes without fail.
struct WavHeader {
    int sampleRate = 0;
    int channels = 0;
    int64_t frames = 0;
    // Where the samples begin in the bytes read: interleaved, 16-bit little-endian, `frames` of them.
    size_t dataOffset = 0;
};
using WavHeaderResult = platform::Result<WavHeader>;

WavHeaderResult readWavHeader(std::span<const std::byte> bytes);
WavResult parseWav(std::span<const std::byte> bytes);
WavResult parseWav(std::string_view bytes);

}
