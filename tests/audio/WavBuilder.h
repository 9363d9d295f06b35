#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace audio::test {

// Builds RIFF/WAVE files byte by byte, so tests can make well-formed files and break them in
// exactly one place.
class WavBuilder {
public:
    static void appendU16(std::string& out, uint16_t value)
    {
        out += char(value & 0xFF);
        out += char(value >> 8);
    }

    static void appendU32(std::string& out, uint32_t value)
    {
        appendU16(out, uint16_t(value & 0xFFFF));
        appendU16(out, uint16_t(value >> 16));
    }

    // A chunk with its body and, for an odd size, the pad byte unless told to leave it out.
    static std::string chunk(const std::string& tag, const std::string& body, bool pad = true)
    {
        return chunkClaiming(tag, uint32_t(body.size()), body) + (pad && body.size() % 2 ? std::string(1, '\0') : "");
    }

    // A chunk whose size field says `claimed` whatever the body really holds.
    static std::string chunkClaiming(const std::string& tag, uint32_t claimed, const std::string& body)
    {
        std::string out = tag;
        appendU32(out, claimed);
        return out + body;
    }

    static std::string format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits)
    {
        return formatWithAlign(tag, channels, rate, bits, uint16_t(channels * bits / 8));
    }

    static std::string formatWithAlign(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t align)
    {
        std::string body;
        appendU16(body, tag);
        appendU16(body, channels);
        appendU32(body, rate);
        appendU32(body, rate * align);
        appendU16(body, align);
        appendU16(body, bits);
        return body;
    }

    // The 40-byte extensible header naming `subformat` as the real coding.
    static std::string extensibleFormat(uint16_t subformat, uint16_t channels, uint32_t rate, uint16_t bits)
    {
        std::string body = format(0xFFFE, channels, rate, bits);
        appendU16(body, 22);
        appendU16(body, bits);
        appendU32(body, channels == 2 ? 3 : 4);
        appendU16(body, subformat);
        body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
        return body;
    }

    static std::string pcmFormat(uint16_t channels, uint32_t rate) { return format(1, channels, rate, 16); }

    static std::string samples(const std::vector<int16_t>& values)
    {
        std::string out;
        for (int16_t v : values)
            appendU16(out, uint16_t(v));
        return out;
    }

    // A whole file around the given chunks, with a RIFF size that matches them.
    static std::string riff(const std::string& chunks) { return riffClaiming(uint32_t(chunks.size() + 4), chunks); }

    static std::string riffClaiming(uint32_t claimed, const std::string& chunks)
    {
        std::string out = "RIFF";
        appendU32(out, claimed);
        return out + "WAVE" + chunks;
    }

    static std::string pcmFile(uint16_t channels, uint32_t rate, const std::vector<int16_t>& values)
    {
        return riff(chunk("fmt ", pcmFormat(channels, rate)) + chunk("data", samples(values)));
    }

    // The bytes in a heap block of exactly their size, so a read past the end is caught by the
    // address sanitizer instead of landing in a string's spare capacity.
    static std::vector<std::byte> exactBytes(const std::string& text)
    {
        std::vector<std::byte> bytes(text.size());
        for (size_t i = 0; i < text.size(); ++i)
            bytes[i] = std::byte(uint8_t(text[i]));
        return bytes;
    }
};

}
