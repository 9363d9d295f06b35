#pragma once

// WebP straight through libwebp, for what Qt's reader cannot give: a decode at the reduced size
// (libwebp scales while it decodes, so an 8000 x 8000 photo never exists whole) and a decode fed a
// piece at a time, so the watch is asked between pieces; its work is charged from the header, by
// the stored pixels.
//   Supports  still WebP, lossy and lossless, with or without alpha; data ending before the picture
//             does is a failure, not a part-grey picture
//   Not       animation (an animated file is left to Qt's reader, which shows its first frame)

#include "platform/pictures/StreamedDecode.h"

namespace pictures {

// Whether the bytes are a still WebP this decoder takes.
bool isStillWebp(const QByteArray& bytes);
// The size its header states, or an invalid size. A WebP carries no orientation Qt's readers apply.
QSize webpSize(const QByteArray& bytes);

StreamedPicture decodeWebp(const StreamedDecode& request);

}
