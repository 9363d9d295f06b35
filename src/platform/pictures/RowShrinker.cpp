/*
 * Averages boxes of source pixels into output pixels while holding only one output row of running
 * sums. The constructor fixes which output column each source column falls on; addRow then adds
 * each row into those sums, and flush divides them into a finished line once a row belonging to
 * the next output row arrives. Rows must come top to bottom, and finish must follow the last one.
 */
#include "platform/pictures/RowShrinker.h"

#include <algorithm>

namespace pictures {

// Only the pointer to the picture is kept, so the picture must outlive the last flush.
RowShrinker::RowShrinker(int sourceWidth, int sourceHeight, QImage* output)
    : _sourceWidth(sourceWidth)
    , _sourceHeight(sourceHeight)
    , _output(output)
{
    const int outWidth = output->width();
    _columnOf.resize(size_t(sourceWidth));
    _columnsIn.assign(size_t(outWidth), 0);
    for (int x = 0; x < sourceWidth; ++x) {
        // Shrinking 5 columns to 2 sends columns 0 to 2 to output 0 and 3 to 4 to output 1, so the
        // counts become 3 and 2.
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
    // Must run before the pending row changes, since flush writes to that row.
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
            // Weighting by alpha keeps transparent pixels from tinting the average: 200 at alpha
            // 128 adds 100.
            sum[0] += (bgra[0] * alpha + 127) / 255;
            sum[1] += (bgra[1] * alpha + 127) / 255;
            sum[2] += (bgra[2] * alpha + 127) / 255;
            sum[3] += alpha;
        }
    }
    ++_rowsInSums;
    ++_sourceRow;
}

namespace {

    // Sums of at most 255 a pixel over up to 2^24 pixels are divided by multiplying by the count's
    // reciprocal, ceil(2^64 / count): exact (the same rounded quotient as a division, since sum x
    // count stays below 2^64) and a fraction of a division's time, four of which each output
    // pixel took.
    constexpr uint64_t RECIPROCAL_COUNT_LIMIT = uint64_t(1) << 24;
    __extension__ typedef unsigned __int128 Wide;

    class RoundedDivision {
    public:
        void setCount(uint64_t count)
        {
            if (count == _count)
                return;
            _count = count;
            // Zero makes of() fall back to plain division.
            _reciprocal = count > 1 && count < RECIPROCAL_COUNT_LIMIT ? UINT64_MAX / count + 1 : 0;
        }
        int of(uint64_t total) const
        {
            if (_count <= 1)
                return _count ? int(total) : 0;
            // Half the count rounds to nearest: 10 over 4 gives 12 / 4 = 3.
            const uint64_t rounded = total + _count / 2;
            return int(_reciprocal ? uint64_t(Wide(rounded) * _reciprocal >> 64) : rounded / _count);
        }

    private:
        uint64_t _count = 0;
        uint64_t _reciprocal = 0;
    };

}

void RowShrinker::flush()
{
    auto* line = reinterpret_cast<QRgb*>(_output->scanLine(_pendingOutputRow));
    const int outWidth = _output->width();
    RoundedDivision average;
    for (int x = 0; x < outWidth; ++x) {
        uint64_t* sum = _sums.data() + size_t(x) * 4;
        average.setCount(uint64_t(_columnsIn[size_t(x)]) * uint64_t(_rowsInSums));
        line[x] = qRgba(average.of(sum[2]), average.of(sum[1]), average.of(sum[0]), average.of(sum[3]));
        sum[0] = sum[1] = sum[2] = sum[3] = 0;
    }
    _rowsInSums = 0;
}

void RowShrinker::finish()
{
    // No later row arrives to push out the last sums.
    if (_rowsInSums > 0)
        flush();
}

}
