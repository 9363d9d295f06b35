#pragma once

// PNG straight through libpng, one row at a time, so a large screenshot or a 16-bit photo is
// shrunk while it is read instead of being decoded whole first.
//   Supports  every colour type and bit depth (16-bit samples are reduced to 8, palettes and
//             transparency expanded), interlaced pictures (those are read whole, so the memory
//             budget is checked for the whole picture first); a box average down to the exact size
//             wanted; the work charged from the header, by its pixels and passes; stopping within
//             one row when the watch says so
//   Refuses   anything libpng reports as an error, including the faults it would otherwise only
//             warn about ("benign" errors such as too much image data); chunks that would need more
//             than a few MB of memory
//   Keeps     nothing but the pixels: texts, profiles, EXIF and unknown chunks are stepped over
//   Not       gamma or colour-profile conversion (neither does Qt's reader), animation (APNG shows
//             its default image), or enlarging

#include "platform/pictures/StreamedDecode.h"

#include <QSize>

#include <string>

namespace pictures {

StreamedPicture decodePng(const StreamedDecode& request);

// The size in the PNG's header (its first chunk), or why there is none; read in place. A PNG
// carries no orientation Qt's readers apply.
struct PngHeader {
    QSize size;
    std::string error;
};
PngHeader readPngHeader(const QByteArray& bytes);

}
