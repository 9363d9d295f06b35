/*
 * Adds source pixels into one line of per-column sums and turns those into an output row once the
 * source rows move past it. The constructor fixes which output column each source column feeds;
 * addRow accumulates and flushes when the output row changes, and finish flushes what is left. The
 * output image is borrowed, so it must outlive these calls and keep its size.
 */
#include "platform/pictures/RowShrinker.h"

#include <algorithm>

namespace pictures {

RowShrinker::RowShrinker(int sourceWidth, int sourceHeight, QImage* output)
    : _sourceWidth(sourceWidth)
    , _sourceHeight(sourceHeight)
    , _output(output)
{
    const int outWidth = output->width();
    _columnOf.resize(size_t(sourceWidth));
    _columnsIn.assign(size_t(outWidth), 0);
    for (int x = 0; x < sourceWidth; ++x) {
        // Widened to 64 bits before multiplying. Five columns into two map to 0, 0, 0, 1, 1, so
        // the boxes hold 3 and 2 columns.
        const auto column = uint32_t(int64_t(x) * outWidth / sourceWidth);
        _columnOf[size_t(x)] = column;
        ++_columnsIn[column];
    }
    _sums.assign(size_t(outWidth) * 4, 0);
}

int RowShrinker::outputRowOf(int sourceRow) const { return int(int64_t(sourceRow) * _output->height() / _sourceHeight); }

void RowShrinker::addRow(const uint8_t* bgra, bool opaque)
{
    if (_sourceRow >= _sourceHeight)
        return;
    const int outputRow = outputRowOf(_sourceRow);
    // Must come before this row is added, or its pixels would leak into the previous box.
    if (outputRow != _pendingOutputRow && _rowsInSums > 0)
        flush();
    _pendingOutputRow = outputRow;
    uint64_t* sums = _sums.data();
    const uint32_t* columnOf = _columnOf.data();
    if (opaque) {
        for (int x = 0; x < _sourceWidth; ++x, bgra += 4) {
            uint64_t* sum = sums + size_t(columnOf[x]) * 4;
            sum[0] += bgra[0];
            sum[1] += bgra[1];
            sum[2] += bgra[2];
            sum[3] += 255;
        }
    } else {
        for (int x = 0; x < _sourceWidth; ++x, bgra += 4) {
            uint64_t* sum = sums + size_t(columnOf[x]) * 4;
            const uint32_t alpha = bgra[3];
            // Weighted by alpha before averaging, so the hidden colour of transparent pixels does
            // not tint the result; 200 at alpha 128 adds 100.
            sum[0] += (bgra[0] * alpha + 127) / 255;
            sum[1] += (bgra[1] * alpha + 127) / 255;
            sum[2] += (bgra[2] * alpha + 127) / 255;
            sum[3] += alpha;
        }
    }
    ++_rowsInSums;
    ++_sourceRow;
}

void RowShrinker::flush()
{
    auto* line = reinterpret_cast<QRgb*>(_output->scanLine(_pendingOutputRow));
    const int outWidth = _output->width();
    for (int x = 0; x < outWidth; ++x) {
        uint64_t* sum = _sums.data() + size_t(x) * 4;
        const uint64_t count = uint64_t(_columnsIn[size_t(x)]) * uint64_t(_rowsInSums);
        // Rounds to nearest: a total of 11 over 4 pixels gives 13 / 4 = 3.
        const auto average = [count](uint64_t total) { return count ? int((total + count / 2) / count) : 0; };
        line[x] = qRgba(average(sum[2]), average(sum[1]), average(sum[0]), average(sum[3]));
        sum[0] = sum[1] = sum[2] = sum[3] = 0;
    }
    _rowsInSums = 0;
}

void RowShrinker::finish()
{
    // No later row arrives to trigger the last flush.
    if (_rowsInSums > 0)
        flush();
}

}
