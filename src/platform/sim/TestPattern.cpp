#include "platform/sim/TestPattern.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace sim {
namespace {

    // Opaque colours, so their premultiplied form is the plain one and rows can be copied as they are.
    // There is no black bar, so the black plates of the corner marks stand out on every bar.
    constexpr std::array<uint32_t, 7> BARS = {
        0xFFFFFFFF, 0xFFFFFF00, 0xFF00FFFF, 0xFF00FF00, 0xFFFF00FF, 0xFFFF0000, 0xFF0000FF,
    };

    // "F" reads wrongly under every turn and mirror, which is why it marks the top-left corner.
    constexpr const char* F_GLYPH[TestPattern::GLYPH_ROWS] = {
        "#####",
        "#....",
        "#....",
        "####.",
        "#....",
        "#....",
        "#....",
    };

    // An arrow pointing up, so the bottom-right corner also tells which way is up.
    constexpr const char* ARROW_GLYPH[TestPattern::GLYPH_ROWS] = {
        "..#..",
        ".###.",
        "#.#.#",
        "..#..",
        "..#..",
        "..#..",
        "..#..",
    };

    // The plate is one cell wider than the glyph on every side.
    constexpr int PLATE_COLUMNS = TestPattern::GLYPH_COLUMNS + 2;
    constexpr int PLATE_ROWS = TestPattern::GLYPH_ROWS + 2;

}

TestPattern::TestPattern(int width, int height)
    : _width(std::max(1, width))
    , _height(std::max(1, height))
    , _border(std::max(1, std::min(_width, _height) / 160))
    , _bandHeight(std::max(1, _height / 12))
    , _bandStep(std::max(1, _height / 90))
{
    _barRow.resize(static_cast<size_t>(_width));
    for (int x = 0; x < _width; ++x) {
        const bool edge = x < _border || x >= _width - _border;
        _barRow[static_cast<size_t>(x)] = edge ? BORDER : BARS[static_cast<size_t>(x) * BARS.size() / static_cast<size_t>(_width)];
    }
    layOutMarks();
}

void TestPattern::layOutMarks()
{
    const int cell = std::min(_width, _height) / 60;
    const int plateWidth = PLATE_COLUMNS * cell;
    const int plateHeight = PLATE_ROWS * cell;
    // Both plates, a cell of bar between each and the border, and the border itself must fit across
    // and down, or the marks would overlap each other and say nothing.
    const int needWidth = 2 * (_border + cell + plateWidth);
    const int needHeight = 2 * (_border + cell + plateHeight);
    if (cell < 1 || needWidth > _width || needHeight > _height)
        return;
    const int inset = _border + cell;
    _topLeft = { inset + cell, inset + cell, cell, true };
    _bottomRight = { _width - inset - plateWidth + cell, _height - inset - plateHeight + cell, cell, true };
    _fStamp = stampOf(F_GLYPH, cell);
    _arrowStamp = stampOf(ARROW_GLYPH, cell);
}

std::vector<uint32_t> TestPattern::stampOf(const char* const* rows, int cell) const
{
    const int stampWidth = PLATE_COLUMNS * cell;
    const int stampHeight = PLATE_ROWS * cell;
    std::vector<uint32_t> stamp(static_cast<size_t>(stampWidth) * stampHeight, PLATE);
    for (int y = 0; y < stampHeight; ++y) {
        for (int x = 0; x < stampWidth; ++x) {
            const int column = x / cell - 1;
            const int row = y / cell - 1;
            const bool inGlyph = column >= 0 && column < GLYPH_COLUMNS && row >= 0 && row < GLYPH_ROWS;
            if (inGlyph && rows[row][column] == '#')
                stamp[static_cast<size_t>(y) * stampWidth + x] = INK;
        }
    }
    return stamp;
}

int TestPattern::bandTop(int64_t frame) const
{
    const int64_t top = (frame * _bandStep) % _height;
    return static_cast<int>(top < 0 ? top + _height : top);
}

display::Picture TestPattern::render(int64_t frame) const
{
    display::Picture* free = nullptr;
    for (display::Picture& buffer : _buffers) {
        if (buffer.empty() || buffer.soleHandle()) {
            free = &buffer;
            break;
        }
    }
    if (!free)
        return renderInto(display::Picture(_width, _height, 0), frame);
    if (free->empty())
        *free = display::Picture(_width, _height, 0);
    return renderInto(*free, frame);
}

display::Picture TestPattern::renderInto(display::Picture picture, int64_t frame) const
{
    uint32_t* pixels = picture.premultipliedData();
    fillRows(pixels, frame);
    if (_topLeft.shown) {
        blitMark(pixels, _topLeft, _fStamp);
        blitMark(pixels, _bottomRight, _arrowStamp);
    }
    // Every colour of the pattern is opaque, as a camera's frames are.
    picture.keepOpaque();
    return picture;
}

void TestPattern::fillRows(uint32_t* pixels, int64_t frame) const
{
    const int top = bandTop(frame);
    const size_t rowBytes = static_cast<size_t>(_width) * sizeof(uint32_t);
    for (int y = 0; y < _height; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * _width;
        if (y < _border || y >= _height - _border) {
            std::fill(row, row + _width, BORDER);
            continue;
        }
        std::memcpy(row, _barRow.data(), rowBytes);
        // The band wraps from the bottom back to the top, so it never vanishes between frames.
        const int intoBand = (y - top + _height) % _height;
        if (intoBand < _bandHeight && _width > 2 * _border)
            std::fill(row + _border, row + _width - _border, BAND);
    }
}

void TestPattern::blitMark(uint32_t* pixels, const MarkLayout& layout, const std::vector<uint32_t>& stamp) const
{
    const int stampWidth = PLATE_COLUMNS * layout.cell;
    const int stampHeight = PLATE_ROWS * layout.cell;
    const int left = layout.left - layout.cell;
    const int top = layout.top - layout.cell;
    for (int y = 0; y < stampHeight; ++y) {
        std::memcpy(pixels + static_cast<size_t>(top + y) * _width + left, stamp.data() + static_cast<size_t>(y) * stampWidth,
            static_cast<size_t>(stampWidth) * sizeof(uint32_t));
    }
}

}
