#pragma once

#include <cstdint>
#include <string>

namespace display {

// The system's faces that draw what the artwork's bundled faces have no glyph for (Chinese), first
// found first: the package depends on the first (fonts-droid-fallback), and a phone that has the
// second draws with it instead. The program's font set-up must leave them reachable.
inline constexpr const char* FALLBACK_FAMILIES[] = { "Noto Sans CJK SC", "Droid Sans Fallback" };

// Words the artwork places on a frame, drawn through Qt's glyph cache where the SVG renderer would
// put a <text> of the same attributes. The renderer fills every glyph's outline on every drawing,
// about 10 us a glyph (the gender screen's two lines were half of its background's raster); through
// the glyph cache a line takes a few microseconds.
struct TextRun {
    enum class Anchor { Start, Middle, End };

    std::string words; // UTF-8; lines apart by '\n'
    double x = 0, y = 0; // the first line's baseline at its anchor, in the frame's SVG units
    double size = 0; // the font's pixel size in SVG units
    double lineStep = 0; // from one baseline to the next
    std::string family;
    bool bold = false;
    Anchor anchor = Anchor::Start;
    uint32_t fill = 0xFF000000; // ARGB
    // The room the artwork gives the words, 0 for none: the widest a line may be, and how many
    // lines they may take. Words that do not fit are broken into as few of those lines as fit, where
    // their language allows a break (in Chinese only at the zero-width spaces its translator set
    // between words, and never before closing punctuation), then drawn smaller only if the widest
    // line still does not fit; words with lines of their own keep them. Never cut.
    double room = 0;
    int maxLines = 1;
};

}
