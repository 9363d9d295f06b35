#pragma once

// Text from outside (file names, script lines) as it may be written into a message: printable
// ASCII and well-formed UTF-8 characters stay, a backslash is doubled, and every other byte
// (control bytes, escape sequences, bytes of a name that is not UTF-8) is written as \xHH, so a
// message stays on its line, cannot drive the terminal that shows it, and still tells which bytes
// were meant.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

namespace detail {

    // The length of the well-formed UTF-8 character of a printable code point at the start of
    // `text`, or 0 (too short, overlong, a surrogate, beyond U+10FFFF, a C1 control or a
    // direction override that would reorder the rest of the line).
    inline size_t printableUtf8Length(std::string_view text)
    {
        const auto byte = [&text](size_t i) { return static_cast<unsigned char>(text[i]); };
        const unsigned char lead = byte(0);
        size_t length = 0;
        uint32_t code = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            code = lead & 0x07;
        } else {
            return 0;
        }
        if (text.size() < length)
            return 0;
        for (size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80)
                return 0;
            code = (code << 6) | (byte(i) & 0x3F);
        }
        const uint32_t least[] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return 0;
        if (code < 0xA0 || (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069))
            return 0;
        return length;
    }

}

inline std::string printableText(std::string_view text)
{
    static const char HEX[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\') {
            out += "\\\\";
            ++i;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += char(byte);
            ++i;
        } else if (const size_t length = detail::printableUtf8Length(text.substr(i)); length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out += "\\x";
            out += HEX[byte >> 4];
            out += HEX[byte & 0xF];
            ++i;
        }
    }
    return out;
}

}
