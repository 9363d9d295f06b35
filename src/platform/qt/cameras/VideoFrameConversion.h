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

#include <array>
#include <cstdint>

class QVideoFrame;

namespace qtplatform {

// Whether convertFrame reads frames of this format itself.
bool convertibleFormat(QVideoFrameFormat::PixelFormat format);

// A frame's planes as whatever source mapped them: where each begins, its row stride and how many
// bytes are mapped from there. The sizes are the frame's claims, trusted by nothing.
struct MappedPlane {
    const uchar* bits = nullptr;
    int64_t stride = 0;
    int64_t bytes = 0;
};

struct MappedFrame {
    QVideoFrameFormat::PixelFormat format = QVideoFrameFormat::Format_Invalid;
    int width = 0;
    int height = 0;
    QVideoFrameFormat::ColorSpace colorSpace = QVideoFrameFormat::ColorSpace_Undefined;
    QVideoFrameFormat::ColorRange colorRange = QVideoFrameFormat::ColorRange_Unknown;
    int planeCount = 0;
    std::array<MappedPlane, 3> planes {};
};

// Whether the mapped planes hold every row the format and size claim; counted in 64 bits, so a
// frame claiming a width of 2^31 - 1 with a few bytes is refused rather than read past its end.
bool planesHold(const MappedFrame& frame);

// The mapped frame as a picture of its size; empty when its planes do not hold what it claims or
// its format is not one convertibleFormat accepts.
display::Picture convertMapped(const MappedFrame& frame);

// The frame as a picture of the same size; an empty picture when the frame cannot be mapped or its
// format is not one convertibleFormat accepts.
display::Picture convertFrame(const QVideoFrame& frame);

}
