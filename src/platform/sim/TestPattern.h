#pragma once

// What a simulated camera shows: a test pattern of the capture size, drawn straight into the
// picture's pixels without Qt.
//   Supported   colour bars across the width, a grey band that moves down one step a frame, a thin
//               border, a large "F" on a black plate in the top-left corner and an upward arrow on a
//               black plate in the bottom-right corner, so a turned or mirrored video is obvious
//   Not         text or frame numbers, noise, anything that depends on the time of day; marks are
//               left out of frames too small to hold them

#include "platform/display/drawing/Picture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace sim {

class TestPattern {
public:
    // Glyphs are drawn on a grid of cells; each is GLYPH_COLUMNS by GLYPH_ROWS cells, on a plate one
    // cell wider on every side.
    static constexpr int GLYPH_COLUMNS = 5;
    static constexpr int GLYPH_ROWS = 7;
    static constexpr uint32_t INK = 0xFFFFFFFF;
    static constexpr uint32_t PLATE = 0xFF000000;
    static constexpr uint32_t BORDER = 0xFFFF8000;
    static constexpr uint32_t BAND = 0xFF808080;

    // Where a corner mark's glyph (not its plate) starts, and the side of one cell, in pixels.
    struct MarkLayout {
        int left = 0;
        int top = 0;
        int cell = 0;
        bool shown = false;
    };

    TestPattern(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    const MarkLayout& topLeftMark() const { return _topLeft; }
    const MarkLayout& bottomRightMark() const { return _bottomRight; }
    // The first row of the moving band in frame `frame`.
    int bandTop(int64_t frame) const;
    int bandHeight() const { return _bandHeight; }

    // Frame number `frame` of the pattern; the same number always gives the same pixels.
    // Reuses the buffer of a frame that nobody holds any more, so a running camera does not allocate
    // a new frame thirty times a second.
    display::Picture render(int64_t frame) const;

private:
    void layOutMarks();
    void fillRows(uint32_t* pixels, int64_t frame) const;
    void blitMark(uint32_t* pixels, const MarkLayout& layout, const std::vector<uint32_t>& stamp) const;
    std::vector<uint32_t> stampOf(const char* const* rows, int cell) const;

    int _width;
    int _height;
    int _border;
    int _bandHeight;
    int _bandStep;
    std::vector<uint32_t> _barRow; // one row of colour bars with the border at both ends
    MarkLayout _topLeft;
    MarkLayout _bottomRight;
    std::vector<uint32_t> _fStamp; // the plate with its glyph, ready to copy row by row
    std::vector<uint32_t> _arrowStamp;
    // Writes every pixel of `picture` and hands it back.
    display::Picture renderInto(display::Picture picture, int64_t frame) const;
    mutable std::array<display::Picture, 3> _buffers; // frames handed out, recycled once let go
};

}
