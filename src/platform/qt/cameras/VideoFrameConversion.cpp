/*
 * Turns the mapped bytes of a camera frame into 32-bit premultiplied pixels, alpha in the top byte
 * and blue in the lowest. convertFrame maps a Qt frame and describes its planes, convertMapped
 * checks that description and makes the picture, and convertInto picks the loop that fills it. The
 * loops check no bounds themselves, so planesHold has to accept a frame before any of them runs.
 * Each result depends on the arguments alone, with no state kept between calls.
 */
#include "platform/qt/cameras/VideoFrameConversion.h"

#include <QVideoFrame>

#include <algorithm>
#include <cstdint>

namespace qtplatform {
namespace {

    using PixelFormat = QVideoFrameFormat::PixelFormat;

    // The integer form of a YUV to RGB matrix, scaled by 256: R = y(Y - yOffset) + rv V',
    // G = y(Y - yOffset) - gu U' - gv V', B = y(Y - yOffset) + bu U', with U' and V' centred on 128.
    struct YuvMatrix {
        // Factors are in 256ths, so 256 stands for 1.0 and 409 for about 1.6; gu and gv are kept
        // positive and subtracted in yuvPixel.
        int y;
        int yOffset;
        int rv;
        int gu;
        int gv;
        int bu;
    };

    // Cameras rarely say which colours they mean; an unnamed space is taken as BT.601, the one
    // webcams and phone sensors deliver at these sizes, and an unnamed range as limited.
    YuvMatrix matrixOf(const MappedFrame& frame)
    {
        // Any space other than BT.709, named or not, ends up with the BT.601 numbers, and any
        // range other than full counts as limited.
        const bool bt709 = frame.colorSpace == QVideoFrameFormat::ColorSpace_BT709;
        const bool full = frame.colorRange == QVideoFrameFormat::ColorRange_Full;
        // The limited range has 219 steps from black at 16 to white at 235, and 298 is 256 * 255 /
        // 219, which stretches them over 0 to 255. The chroma factors of the limited rows are
        // stretched in the same manner.
        if (bt709)
            return full ? YuvMatrix { 256, 0, 403, 48, 120, 475 } : YuvMatrix { 298, 16, 459, 55, 136, 541 };
        return full ? YuvMatrix { 256, 0, 359, 88, 183, 454 } : YuvMatrix { 298, 16, 409, 100, 208, 516 };
    }

    inline uint32_t clampByte(int value)
    {
        return static_cast<uint32_t>(std::clamp(value, 0, 255));
    }

    // The 128 added to the luma is half of 256, so the shift by 8 rounds to nearest in all three
    // channels. With limited BT.601 and neutral chroma, y = 235 gives 298 * 219 + 128 = 65390,
    // which shifts down to 255, and y = 16 gives 0. Values outside the nominal range overshoot: y
    // = 255 gives 278, and a strong chroma can go below zero, so each channel is clamped before it
    // is packed; unclamped it would spill into its neighbours.
    inline uint32_t yuvPixel(const YuvMatrix& m, int y, int u, int v)
    {
        const int luma = m.y * (y - m.yOffset) + 128;
        const int cu = u - 128;
        const int cv = v - 128;
        const uint32_t r = clampByte((luma + m.rv * cv) >> 8);
        const uint32_t g = clampByte((luma - m.gu * cu - m.gv * cv) >> 8);
        const uint32_t b = clampByte((luma + m.bu * cu) >> 8);
        return 0xFF000000u | (r << 16) | (g << 8) | b;
    }

    // Where each channel sits in a packed 32-bit pixel's four bytes, in memory order; alpha -1 for
    // none.
    struct PackedLayout {
        int r;
        int g;
        int b;
        int a;
        // Only looked at when there is an alpha byte.
        bool premultiplied;
    };

    // Answers false for a format that is not packed 32-bit RGB and then leaves `layout` as it was;
    // convertInto and convertibleFormat both use that answer to tell packed RGB from YUV.
    bool packedLayoutOf(PixelFormat format, PackedLayout& layout)
    {
        switch (format) {
        case PixelFormat::Format_ARGB8888:
            layout = { 1, 2, 3, 0, false };
            return true;
        case PixelFormat::Format_ARGB8888_Premultiplied:
            layout = { 1, 2, 3, 0, true };
            return true;
        case PixelFormat::Format_XRGB8888:
            layout = { 1, 2, 3, -1, false };
            return true;
        case PixelFormat::Format_BGRA8888:
            layout = { 2, 1, 0, 3, false };
            return true;
        case PixelFormat::Format_BGRA8888_Premultiplied:
            layout = { 2, 1, 0, 3, true };
            return true;
        case PixelFormat::Format_BGRX8888:
            layout = { 2, 1, 0, -1, false };
            return true;
        case PixelFormat::Format_ABGR8888:
            layout = { 3, 2, 1, 0, false };
            return true;
        case PixelFormat::Format_XBGR8888:
            layout = { 3, 2, 1, -1, false };
            return true;
        case PixelFormat::Format_RGBA8888:
            layout = { 0, 1, 2, 3, false };
            return true;
        case PixelFormat::Format_RGBX8888:
            layout = { 0, 1, 2, -1, false };
            return true;
        default:
            return false;
        }
    }

    // Adding 127 before the division rounds to nearest: c = 255 with a = 128 gives 32767 / 255 =
    // 128. An alpha of 255 leaves a channel unchanged, 0 clears it, and no channel comes out above
    // its alpha.
    inline uint32_t premultiplied(uint32_t a, uint32_t r, uint32_t g, uint32_t b)
    {
        const auto scale = [a](uint32_t c) { return (c * a + 127) / 255; };
        return (a << 24) | (scale(r) << 16) | (scale(g) << 8) | scale(b);
    }

    void convertPacked(const MappedFrame& frame, const PackedLayout& l, uint32_t* out, int width, int height)
    {
        const uchar* bits = frame.planes[0].bits;
        const int64_t stride = frame.planes[0].stride;
        for (int y = 0; y < height; ++y) {
            // Each row starts afresh from the stride, so padding after the last pixel is skipped;
            // the output rows have no padding.
            const uchar* row = bits + static_cast<ptrdiff_t>(y) * stride;
            uint32_t* dst = out + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x, row += 4) {
                const uint32_t r = row[l.r];
                const uint32_t g = row[l.g];
                const uint32_t b = row[l.b];
                // A format without alpha has its fourth byte ignored and is written opaque.
                // Colours said to be premultiplied are still capped at their alpha, so a source
                // pixel with red 200 and alpha 100 is stored with red 100, as a premultiplied
                // channel may not exceed its alpha.
                if (l.a < 0)
                    dst[x] = 0xFF000000u | (r << 16) | (g << 8) | b;
                else if (l.premultiplied)
                    dst[x] = (uint32_t(row[l.a]) << 24) | (std::min(r, uint32_t(row[l.a])) << 16)
                        | (std::min(g, uint32_t(row[l.a])) << 8) | std::min(b, uint32_t(row[l.a]));
                else
                    dst[x] = premultiplied(row[l.a], r, g, b);
            }
        }
    }

    // Two pixels in four bytes; `y0` is the offset of the first luma byte, `u` of the U byte.
    void convertPacked422(const MappedFrame& frame, const YuvMatrix& m, int y0, int u, uint32_t* out, int width, int height)
    {
        // V lies two bytes after U and the second luma two after the first, in both orders: YUYV
        // passes 0 and 1, giving V at 3 and the second luma at 2; UYVY passes 1 and 0, giving 2
        // and 3.
        const int v = u + 2;
        const int y1 = y0 + 2;
        const uchar* bits = frame.planes[0].bits;
        const int64_t stride = frame.planes[0].stride;
        for (int y = 0; y < height; ++y) {
            const uchar* row = bits + static_cast<ptrdiff_t>(y) * stride;
            uint32_t* dst = out + static_cast<size_t>(y) * width;
            int x = 0;
            for (; x + 1 < width; x += 2, row += 4) {
                dst[x] = yuvPixel(m, row[y0], row[u], row[v]);
                dst[x + 1] = yuvPixel(m, row[y1], row[u], row[v]);
            }
            // An odd width leaves one pixel, which takes the first luma of a last group.
            // planesHold counts that group in full: a width of 5 needs 12 bytes a row.
            if (x < width)
                dst[x] = yuvPixel(m, row[y0], row[u], row[v]);
        }
    }

    // Full-size luma, chroma at half size both ways: interleaved in plane 1 (`interleaved`, U first
    // unless `vFirst`), or in planes 1 and 2 (swapped when `vFirst`).
    void convert420(const MappedFrame& frame, const YuvMatrix& m, bool interleaved, bool vFirst, uint32_t* out, int width, int height)
    {
        const uchar* luma = frame.planes[0].bits;
        const int64_t lumaStride = frame.planes[0].stride;
        const uchar* chromaA = frame.planes[1].bits;
        const int64_t strideA = frame.planes[1].stride;
        // With interleaved chroma the second pointer repeats the first, so the row arithmetic
        // below never starts from a plane the frame lacks; bRow is then not read.
        const uchar* chromaB = interleaved ? chromaA : frame.planes[2].bits;
        const int64_t strideB = interleaved ? strideA : frame.planes[2].stride;
        for (int y = 0; y < height; ++y) {
            const uchar* yRow = luma + static_cast<ptrdiff_t>(y) * lumaStride;
            // Two luma rows share a chroma row: rows 0 and 1 use chroma row 0, and the last row of
            // a height of 5 uses row 2, hence the rounding up in planesHold.
            const uchar* aRow = chromaA + static_cast<ptrdiff_t>(y / 2) * strideA;
            const uchar* bRow = chromaB + static_cast<ptrdiff_t>(y / 2) * strideB;
            uint32_t* dst = out + static_cast<size_t>(y) * width;
            for (int x = 0; x < width; ++x) {
                int first;
                int second;
                if (interleaved) {
                    // Dividing and multiplying by 2 finds the start of the pair: x = 4 and x = 5
                    // both read bytes 4 and 5.
                    first = aRow[(x / 2) * 2];
                    second = aRow[(x / 2) * 2 + 1];
                } else {
                    first = aRow[x / 2];
                    second = bRow[x / 2];
                }
                const int u = vFirst ? second : first;
                const int v = vFirst ? first : second;
                dst[x] = yuvPixel(m, yRow[x], u, v);
            }
        }
    }

    // What one plane's rows need: the bytes of a row and the number of rows. In 64 bits, so no
    // size a frame may claim (up to 2^31 - 1 a side) wraps past the check.
    struct PlaneNeed {
        int64_t rowBytes;
        int64_t rows;
    };

    // `need` must ask for at least one byte and one row, which planesHold sees to. The stride test
    // then also refuses zero and negative strides, so the division at the end is sound.
    bool holds(const MappedFrame& frame, int plane, PlaneNeed need)
    {
        if (plane >= frame.planeCount || !frame.planes[size_t(plane)].bits)
            return false;
        const MappedPlane& p = frame.planes[size_t(plane)];
        if (p.stride < need.rowBytes || p.bytes < 0)
            return false;
        // The last row begins (rows - 1) strides in and needs rowBytes more: checked without a
        // product that could pass 63 bits.
        if (need.rowBytes > p.bytes)
            return false;
        // The last row may come without its padding. Three rows of 8 bytes at a stride of 10 fit
        // in 28 bytes: room is 20, which allows 2 strides; with 27 bytes it allows only 1 and the
        // plane is refused.
        const int64_t room = p.bytes - need.rowBytes;
        return need.rows - 1 <= room / p.stride;
    }

    // Returns whether the format guarantees every pixel opaque. A format with alpha answers false,
    // even if all its pixels happen to be opaque.
    bool convertInto(const MappedFrame& frame, PixelFormat format, uint32_t* out, int width, int height)
    {
        const YuvMatrix m = matrixOf(frame);
        PackedLayout layout {};
        if (packedLayoutOf(format, layout)) {
            convertPacked(frame, layout, out, width, height);
            return layout.a < 0;
        }
        switch (format) {
        case PixelFormat::Format_YUYV:
            convertPacked422(frame, m, 0, 1, out, width, height);
            break;
        case PixelFormat::Format_UYVY:
            convertPacked422(frame, m, 1, 0, out, width, height);
            break;
        case PixelFormat::Format_NV12:
            convert420(frame, m, true, false, out, width, height);
            break;
        case PixelFormat::Format_NV21:
            convert420(frame, m, true, true, out, width, height);
            break;
        case PixelFormat::Format_YUV420P:
            convert420(frame, m, false, false, out, width, height);
            break;
        case PixelFormat::Format_YV12:
            convert420(frame, m, false, true, out, width, height);
            break;
        default:
            break;
        }
        return true;
    }

}

bool convertibleFormat(QVideoFrameFormat::PixelFormat format)
{
    PackedLayout layout {};
    if (packedLayoutOf(format, layout))
        return true;
    // This list and the switch in convertInto have to agree: a format accepted here but absent
    // there would leave the picture unfilled and still be reported opaque. One that is not four
    // bytes a pixel needs its own case in planesHold too.
    switch (format) {
    case PixelFormat::Format_YUYV:
    case PixelFormat::Format_UYVY:
    case PixelFormat::Format_NV12:
    case PixelFormat::Format_NV21:
    case PixelFormat::Format_YUV420P:
    case PixelFormat::Format_YV12:
        return true;
    default:
        return false;
    }
}

bool planesHold(const MappedFrame& frame)
{
    const int64_t width = frame.width;
    const int64_t height = frame.height;
    if (width < 1 || height < 1)
        return false;
    // Halves round up, so an odd edge keeps its chroma sample: a 5 by 3 NV12 frame needs 3 luma
    // rows of 5 bytes and 2 chroma rows of 6.
    const int64_t halfWidth = (width + 1) / 2;
    const int64_t halfHeight = (height + 1) / 2;
    switch (frame.format) {
    case PixelFormat::Format_YUYV:
    case PixelFormat::Format_UYVY:
        return holds(frame, 0, { halfWidth * 4, height });
    case PixelFormat::Format_NV12:
    case PixelFormat::Format_NV21:
        return holds(frame, 0, { width, height }) && holds(frame, 1, { halfWidth * 2, halfHeight });
    case PixelFormat::Format_YUV420P:
    case PixelFormat::Format_YV12:
        return holds(frame, 0, { width, height }) && holds(frame, 1, { halfWidth, halfHeight }) && holds(frame, 2, { halfWidth, halfHeight });
    // Everything else is measured as four bytes a pixel, which holds for packed RGB only;
    // convertMapped therefore asks convertibleFormat first.
    default:
        return holds(frame, 0, { width * 4, height });
    }
}

display::Picture convertMapped(const MappedFrame& frame)
{
    if (!convertibleFormat(frame.format) || !planesHold(frame))
        return {};
    display::Picture picture = display::Picture::unset(frame.width, frame.height);
    // Without pixel memory to write to, the picture is returned as it is.
    if (uint32_t* out = picture.premultipliedData()) {
        if (convertInto(frame, frame.format, out, frame.width, frame.height))
            picture.keepOpaque();
    }
    return picture;
}

display::Picture convertFrame(const QVideoFrame& frame)
{
    // Tested before mapping, so a frame that would be refused anyway is never mapped.
    if (!convertibleFormat(frame.pixelFormat()) || frame.width() < 1 || frame.height() < 1)
        return {};
    // The frame is a handle; mapping a copy leaves the caller's frame as it was.
    QVideoFrame mapped = frame;
    if (!mapped.map(QVideoFrame::ReadOnly))
        return {};
    // The plane count is capped at the three entries MappedFrame has room for; no format converted
    // here reads a fourth.
    MappedFrame planes { mapped.pixelFormat(), mapped.width(), mapped.height(), mapped.surfaceFormat().colorSpace(),
        mapped.surfaceFormat().colorRange(), std::min(mapped.planeCount(), 3), {} };
    for (int plane = 0; plane < planes.planeCount; ++plane)
        planes.planes[size_t(plane)] = { mapped.bits(plane), mapped.bytesPerLine(plane), mapped.mappedBytes(plane) };
    display::Picture picture = convertMapped(planes);
    // The plane pointers are valid only while the frame is mapped, so this comes after the
    // conversion, and it is reached also when convertMapped refused the frame.
    mapped.unmap();
    return picture;
}

}
