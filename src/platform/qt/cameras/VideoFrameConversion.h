#pragma once

// Camera frames into the display's own pixels, in one pass over the mapped frame.
//   Supported   packed 32-bit RGB in every byte order (with or without alpha, premultiplied or
//               not), packed YUYV and UYVY, semi-planar NV12 and NV21, planar I420 and YV12; BT.601
//               and BT.709 colours, limited and full range; any row padding
//   Not         other pixel formats (convertibleFormat answers false; such frames are left to Qt's
//               own conversion), frames held in GPU textures, high bit depths, BT.2020
// Runs on whatever thread calls it; it touches nothing but the frame and the picture it returns.

#include "platform/display/Picture.h"

#include <QVideoFrameFormat>

class QVideoFrame;

namespace qtplatform {

// Whether convertFrame reads frames of this format itself.
bool convertibleFormat(QVideoFrameFormat::PixelFormat format);

// The frame as a picture of the same size; an empty picture when the frame cannot be mapped or its
// format is not one convertibleFormat accepts.
display::Picture convertFrame(const QVideoFrame& frame);

}
