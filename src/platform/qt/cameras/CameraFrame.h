#pragma once

// A camera frame made ready to be shown, in one go on the camera's own thread: converted into the
// display's premultiplied pixels, turned by a quarter turn and scaled to the size it is drawn at,
// all by libyuv (SSE/AVX2 on amd64, NEON on arm64).
//   Supported   packed YUYV and UYVY, semi-planar NV12 and NV21, planar I420 and YV12, 32-bit RGB in
//               every byte order with or without alpha (straight or premultiplied), MJPEG; BT.601, BT.709
//               and BT.2020 colours, limited and full range; any row padding and plane offsets; odd sizes;
//               turns of 0, 90, 180 and 270 degrees clockwise; any target size (bilinear, a box
//               filter where it shrinks to less than half)
//   Refused     (an empty picture) a frame whose layout claims more than its buffer holds, a stride
//               shorter than its row, sizes of zero or past 16384 pixels a side, other formats
// Touches nothing but the frame and the picture it returns, so it runs on any thread; its work
// buffers are the calling thread's own and are reused from frame to frame.

#include "platform/qt/media/MediaBackend.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qtplatform {

// MJPG is a JPEG picture a frame (JpegFrame.h), its layout's planes unused.
enum class FrameFormat { YUYV, UYVY, NV12, NV21, I420, YV12, BGRA, BGRX, RGBA, RGBX, ARGB, XRGB, ABGR, XBGR, MJPG };

// The format GStreamer names so ("YUY2", "NV12", "BGRx"...; "MJPG" for image/jpeg), none for one
// not read here.
std::optional<FrameFormat> frameFormatNamed(std::string_view name);
// The number of memory planes frames of the format have.
int planeCount(FrameFormat format);

enum class ColourMatrix { BT601, BT709, BT2020 };

// Where a frame's bytes are: each plane's offset from the start of the buffer and its row stride, in
// memory order (YV12's second plane is V).
struct FrameLayout {
    FrameFormat format = FrameFormat::YUYV;
    int width = 0;
    int height = 0;
    std::array<size_t, 3> offsets {};
    std::array<int, 3> strides {};
    ColourMatrix matrix = ColourMatrix::BT601;
    bool fullRange = false;
    bool premultiplied = false; // for the RGB orders with alpha
};

// The layout of a frame packed without padding, rows rounded up to four bytes as GStreamer packs
// them by default.
FrameLayout packedLayout(FrameFormat format, int width, int height);

// The same planes with the same strides, each right after the rows of the one before.
FrameLayout packedAfterOneAnother(const FrameLayout& layout);

// Whether `size` bytes hold every row of every plane the layout claims; counted in 64 bits, so no
// layout can wrap its way past the check.
bool layoutFits(const FrameLayout& layout, size_t size);

// The frame as the target asks for it (FrameTarget, MediaBackend.h), in rows without padding; empty
// when the layout does not fit the buffer or the target is not a quarter turn.
VideoFrame prepareFrame(const uint8_t* data, size_t size, const FrameLayout& layout, const FrameTarget& target);

}
