#pragma once

// JPEG straight through libjpeg-turbo, for what Qt's reader cannot give: the decoder's own warnings
// and a hand in its memory and time.
//   Supports  baseline and progressive JPEG in grey, YCbCr, RGB and (Adobe) CMYK; DCT scaling to
//             1/8 .. 8/8 of the size, then a box average down to the exact size wanted, one row at
//             a time; refusing, from the header alone, a decode whose buffers (a progressive
//             picture keeps all its coefficients) would not fit the memory budget; stopping within
//             one row of output (or of input, for a progressive picture) when the watch says so
//   Refuses   data that ends before the size the frame header declares, and corrupt entropy data,
//             which libjpeg reports only as warnings and would otherwise paint as flat grey
//   Not       the EXIF orientation (the caller turns the result), arithmetic-coded files beyond what
//             libjpeg-turbo reads, or enlarging

#include "platform/qt/DecodeWatch.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>

namespace qtplatform {

struct JpegResult {
    QImage image; // premultiplied ARGB32 of the size asked for; null on failure
    QSize stored; // the size the frame header declares
    std::string error; // empty on success
};

// `target(stored)` is asked for the output size once the header is read; it must be no larger than
// the stored size on either side. `memoryAvailable`: what the decoder may hold at once.
using TargetSize = QSize (*)(QSize stored, int bound);
JpegResult decodeJpeg(const QByteArray& bytes, int bound, TargetSize target, int64_t memoryAvailable, const DecodeWatch& watch);

}
