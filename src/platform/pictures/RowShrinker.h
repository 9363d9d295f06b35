#pragma once

// Shrinks a picture that arrives one row at a time into a smaller one, averaging each box of source
// pixels that falls on an output pixel, so a decoder never holds more than one source row.
//   Supports  rows of 8-bit blue, green, red, alpha (the byte order of Qt's ARGB32 on little-endian
//             machines) with straight alpha; any output size up to the source's own on each side
//   Not       enlarging

#include <QImage>

#include <cstdint>
#include <vector>

namespace pictures {

class RowShrinker {
public:
    // `output`: a premultiplied ARGB32 picture of the wanted size, filled row by row.
    RowShrinker(int sourceWidth, int sourceHeight, QImage* output);

    // The next source row of `sourceWidth` pixels; `opaque` skips the alpha arithmetic.
    void addRow(const uint8_t* bgra, bool opaque);
    // Writes the last output row; every source row must have been added.
    void finish();
    int rowsAdded() const { return _sourceRow; }

private:
    int outputRowOf(int sourceRow) const;
    void flush();

    int _sourceWidth;
    int _sourceHeight;
    QImage* _output;
    std::vector<uint32_t> _columnOf; // the output column each source column falls on
    std::vector<uint32_t> _columnsIn; // how many source columns each output column averages
    std::vector<uint64_t> _sums; // blue, green, red, alpha (premultiplied) per output column
    int _sourceRow = 0;
    int _rowsInSums = 0;
    int _pendingOutputRow = 0;
};

}
