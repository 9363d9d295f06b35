#pragma once

// JPEG straight through libjpeg-turbo, for what Qt's reader cannot give: the decoder's own warnings
// and a hand in its memory and time.
//   Supports  baseline and progressive JPEG in grey, YCbCr, RGB and (Adobe) CMYK; DCT scaling to
//             1/8 .. 8/8 of the size, then a box average down to the exact size wanted, one row at
//             a time; refusing, from the header alone, a decode whose buffers (a progressive
//             picture keeps all its coefficients) would not fit the memory budget; stopping within
//             one row of output (or of input, for a progressive picture) when the watch says so;
//             the work charged as the blocks each scan covers, and the blocks turned into pixels
//   Refuses   data that ends before the size the frame header declares, and corrupt entropy data,
//             which libjpeg reports only as warnings and would otherwise paint as flat grey
//   Not       the EXIF orientation (the caller turns the result), arithmetic-coded files beyond what
//             libjpeg-turbo reads, or enlarging

#include "platform/pictures/StreamedDecode.h"

#include <QImageIOHandler>
#include <QSize>

#include <string>

namespace pictures {

// What a JPEG's markers say before its first scan, read in place: nothing of the file is copied
// or kept. A segment is at most 64 KiB, so the EXIF orientation costs no more than that to find
// however many segments come before it; comments and every other segment are stepped over, and
// stray bytes between markers as libjpeg steps over them.
struct JpegHeader {
    QSize size; // of the first frame header
    QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone; // of the first EXIF segment
    // Where the first EXIF segment's thumbnail lies in the bytes, when it names one; a JPEG of
    // its own, unchecked.
    qsizetype thumbnailAt = 0;
    qsizetype thumbnailSize = 0;
    std::string error; // empty when the markers lead to a frame header
};

// Whether libjpeg reads the bytes: it takes any that begin with the start-of-image marker, and
// steps over stray bytes between markers, so nothing else may be asked of them here either.
bool isJpeg(const QByteArray& bytes);

JpegHeader readJpegHeader(const QByteArray& bytes);

StreamedPicture decodeJpeg(const StreamedDecode& request);

}
