#pragma once

// What the decoders that shrink a picture while they read it (JpegDecoder.h, PngDecoder.h) are
// asked, and what they answer.

#include "platform/Result.h"
#include "platform/pictures/DecodeWatch.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>

namespace pictures {

// The output size for a stored size under a bound on the longer side; never larger than the
// stored size on either side.
using TargetSize = QSize (*)(QSize stored, int bound);

struct StreamedDecode {
    const QByteArray& bytes;
    int bound;
    TargetSize target;
    int64_t memoryAvailable; // what the decoder may hold at once
    DecodeWatch& watch; // asked between rows, and charged with the work done
    // For a thumbnail: a progressive JPEG decoded at 1/8 may be made of its first scans alone.
    bool firstScansServe = false;
};

// Premultiplied ARGB32 of the target size, or why there is none.
using StreamedPicture = platform::Result<QImage>;

}
