/*
 * Reads RIFF/WAVE bytes by walking their chunks once, then either reports where the samples lie or
 * converts them to floats. Both public readers start from readLayout(), which checks sizes, format
 * and whole frames, so they accept and refuse the same files. Inner helpers report failure by
 * filling an error string and returning an empty optional or false, and the public functions wrap
 * that text in a platform::Failure. No state is kept between calls, and a layout only views the
 * caller's bytes, so it is valid just as long as they are.
 */
#include "platform/audio/Wav.h"

#include <cstring>

namespace audio {

namespace {

    constexpr uint16_t FORMAT_PCM = 1;
    constexpr uint16_t FORMAT_FLOAT = 3;
    constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
    // Four tag bytes and a four-byte body size, which does not count these eight.
    constexpr size_t CHUNK_HEADER_SIZE = 8;
    // Reaches to the end of the bits-per-sample field, the last one parseFormat() reads.
    constexpr size_t BASIC_FORMAT_SIZE = 16;
    constexpr size_t EXTENSIBLE_FORMAT_SIZE = 40;
    // The extensible header names its real format in the first two bytes of a GUID at this offset.
    constexpr size_t SUBFORMAT_OFFSET = 24;

    // Reads little-endian values from a byte range whose bounds every caller has checked already.
    uint16_t readU16(std::span<const std::byte> bytes, size_t at)
    {
        // Built byte by byte, so neither the machine's byte order nor the alignment matters: bytes
        // 44 AC (hex) give 0xAC44, which is 44100.
        return uint16_t(std::to_integer<uint16_t>(bytes[at]) | std::to_integer<uint16_t>(bytes[at + 1]) << 8);
    }

    uint32_t readU32(std::span<const std::byte> bytes, size_t at)
    {
        // Both halves are widened before the shift; a high half of 0x8000 or more would not fit a
        // signed int once shifted.
        return uint32_t(readU16(bytes, at)) | uint32_t(readU16(bytes, at + 2)) << 16;
    }

    // Compares exactly four bytes, so the trailing space in "fmt " counts.
    bool hasTag(std::span<const std::byte> bytes, size_t at, const char* tag)
    {
        return std::memcmp(bytes.data() + at, tag, 4) == 0;
    }

    std::string tagText(std::span<const std::byte> bytes, size_t at)
    {
        std::string text;
        for (size_t i = 0; i < 4; ++i) {
            const char c = char(bytes[at + i]);
            // Keeps control characters from a damaged file out of the message. Bytes of 128 and up
            // fail this test whether char is signed or not.
            text += (c >= 32 && c < 127) ? c : '?';
        }
        return text;
    }

    struct Format {
        int sampleRate = 0;
        int channels = 0;
    };

    // The format tag that says how the samples are coded, looking through the extensible header.
    std::optional<uint16_t> formatTag(std::span<const std::byte> body, std::string& error)
    {
        // parseFormat() has checked the basic size before calling, so only the extensible case
        // needs a length check of its own.
        const uint16_t tag = readU16(body, 0);
        if (tag != FORMAT_EXTENSIBLE)
            return tag;
        if (body.size() < EXTENSIBLE_FORMAT_SIZE) {
            error = "extensible format chunk is " + std::to_string(body.size()) + " bytes, shorter than 40";
            return std::nullopt;
        }
        // Returned unjudged: parseFormat() applies the same tests to it as to a plain tag.
        return readU16(body, SUBFORMAT_OFFSET);
    }

    std::optional<Format> parseFormat(std::span<const std::byte> body, std::string& error)
    {
        if (body.size() < BASIC_FORMAT_SIZE) {
            error = "format chunk is " + std::to_string(body.size()) + " bytes, shorter than 16";
            return std::nullopt;
        }
        // The coding is judged before the sample size, so a compressed file is refused as
        // compressed and not for its odd bit count.
        const std::optional<uint16_t> tag = formatTag(body, error);
        if (!tag)
            return std::nullopt;
        if (*tag == FORMAT_FLOAT) {
            error = "floating-point samples are not supported, only 16-bit PCM";
            return std::nullopt;
        }
        if (*tag != FORMAT_PCM) {
            error = "compressed format " + std::to_string(*tag) + " is not supported, only 16-bit PCM";
            return std::nullopt;
        }
        const uint16_t channels = readU16(body, 2);
        const uint32_t sampleRate = readU32(body, 4);
        const uint16_t blockAlign = readU16(body, 12);
        const uint16_t bits = readU16(body, 14);
        if (bits != 16) {
            error = std::to_string(bits) + "-bit samples are not supported, only 16-bit PCM";
            return std::nullopt;
        }
        if (channels != 1 && channels != 2) {
            error = std::to_string(channels) + " channels are not supported, only mono or stereo";
            return std::nullopt;
        }
        // The upper bound also makes the later conversion to int lossless.
        if (sampleRate == 0 || sampleRate > 1'000'000) {
            error = "sample rate " + std::to_string(sampleRate) + " is out of range";
            return std::nullopt;
        }
        // Must be 2 for mono and 4 for stereo. Later steps compute the frame size from the channel
        // count, so a file that spaces its frames differently would be misread.
        if (blockAlign != channels * 2) {
            error = "block size " + std::to_string(blockAlign) + " does not match " + std::to_string(channels)
                + " channels of 16 bits";
            return std::nullopt;
        }
        return Format { int(sampleRate), int(channels) };
    }

    bool wholeFrames(const Format& format, std::span<const std::byte> data, std::string& error)
    {
        // With stereo's 4-byte frames, 400 bytes pass and 402 do not. An empty data chunk passes
        // as zero frames.
        const size_t frameSize = size_t(format.channels) * 2;
        if (data.size() % frameSize != 0) {
            error = "data chunk of " + std::to_string(data.size()) + " bytes is not a whole number of "
                + std::to_string(frameSize) + "-byte frames";
            return false;
        }
        return true;
    }

    std::optional<Wav> decodeSamples(const Format& format, std::span<const std::byte> data, std::string& error)
    {
        // Whole frames mean an even byte count, so halving it below loses nothing and each
        // two-byte read stays inside the data.
        if (!wholeFrames(format, data, error))
            return std::nullopt;
        Wav wav;
        wav.sampleRate = format.sampleRate;
        wav.channels = format.channels;
        wav.samples.resize(data.size() / 2);
        // The cast to int16_t restores the sign: 0x8000 becomes exactly -1, while 0x7FFF stays
        // just under 1.
        for (size_t i = 0; i < wav.samples.size(); ++i)
            wav.samples[i] = float(int16_t(readU16(data, i * 2))) / 32768.0f;
        return wav;
    }

    // Callers tell success by `format` being set; `data` is a view into the bytes they passed in.
    struct Layout {
        std::optional<Format> format;
        std::span<const std::byte> data;
        std::string error; // empty when the layout is sound
    };

    Layout failure(std::string error) { return Layout { std::nullopt, {}, std::move(error) }; }

    Layout readLayout(std::span<const std::byte> bytes)
    {
        if (bytes.size() < 12)
            return failure("file is " + std::to_string(bytes.size()) + " bytes, too short for a RIFF/WAVE header");
        if (!hasTag(bytes, 0, "RIFF") || !hasTag(bytes, 8, "WAVE"))
            return failure("not a RIFF/WAVE file");
        // Held in 64 bits so that adding 8 cannot wrap, even for 0xFFFFFFFF. The size counts from
        // byte 8, so it includes the WAVE tag: a 44-byte file states 36.
        const uint64_t riffSize = readU32(bytes, 4);
        if (riffSize < 4)
            return failure("RIFF size " + std::to_string(riffSize) + " is too small to hold the WAVE tag");
        if (riffSize + 8 > bytes.size())
            return failure("RIFF size " + std::to_string(riffSize) + " reaches past the " + std::to_string(bytes.size())
                + " bytes of the file");
        // Bytes after the RIFF chunk belong to no chunk; some tools pad files that way.
        const std::span<const std::byte> riff = bytes.first(size_t(riffSize) + 8);

        std::optional<Format> format;
        std::optional<std::span<const std::byte>> data;
        std::string error;
        size_t at = 12;
        while (at < riff.size()) {
            // The loop condition keeps `at` below the size, so this subtraction cannot wrap.
            if (riff.size() - at < CHUNK_HEADER_SIZE)
                return failure("truncated chunk header at byte " + std::to_string(at));
            const uint64_t size = readU32(riff, at + 4);
            const size_t bodyAt = at + CHUNK_HEADER_SIZE;
            // Compared with what remains instead of adding the claimed size to an offset, which
            // could overflow where size_t is 32 bits.
            if (size > riff.size() - bodyAt)
                return failure("chunk '" + tagText(riff, at) + "' claims " + std::to_string(size) + " bytes but only "
                    + std::to_string(riff.size() - bodyAt) + " remain");
            const std::span<const std::byte> body = riff.subspan(bodyAt, size_t(size));
            // The first format chunk and the first data chunk count; repeats are skipped like
            // unknown chunks. The two may come in either order.
            if (hasTag(riff, at, "fmt ") && !format) {
                format = parseFormat(body, error);
                if (!format)
                    return failure(error);
            } else if (hasTag(riff, at, "data") && !data) {
                data = body;
            }
            // Chunks start on even offsets, so an odd-sized body is followed by one pad byte. A writer
            // that leaves out the pad after the last chunk is tolerated: the loop simply ends.
            at = bodyAt + size_t(size) + size_t(size & 1);
    }
    if (!format)
        return failure("no format chunk");
    if (!data)
        return failure("no data chunk");
    // Has to wait until the walk is over, since the data chunk may come before the format that
    // gives its frame size.
    if (!wholeFrames(*format, *data, error))
        return failure(error);
    return Layout { format, *data, {} };
    }

}

WavHeaderResult readWavHeader(std::span<const std::byte> bytes)
{
    const Layout layout = readLayout(bytes);
    if (!layout.format)
        return platform::Failure { layout.error };
    const Format& f = *layout.format;
    // The pointer difference is valid because the data is a view into `bytes`. With 400 stereo
    // bytes starting at byte 44, this gives 100 frames and an offset of 44.
    return WavHeader { f.sampleRate, f.channels, int64_t(layout.data.size() / (size_t(f.channels) * 2)),
        size_t(layout.data.data() - bytes.data()) };
}

WavResult parseWav(std::span<const std::byte> bytes)
{
    const Layout layout = readLayout(bytes);
    if (!layout.format)
        return platform::Failure { layout.error };
    std::string error;
    std::optional<Wav> wav = decodeSamples(*layout.format, layout.data, error);
    if (!wav)
        return platform::Failure { error };
    // Moves the sample vector into the result, which spares a copy of the whole decoded file.
    return std::move(*wav);
}

WavResult parseWav(std::string_view bytes)
{
    // Views the same characters as bytes without copying them.
    return parseWav(std::as_bytes(std::span(bytes.data(), bytes.size())));
}

}
