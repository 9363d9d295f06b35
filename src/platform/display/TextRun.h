#pragma once

#include <cstdint>
#include <string>

namespace display {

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
};

}
