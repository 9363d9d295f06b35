// A camera frame made ready to be shown. Sections:
//   [SECTION] Formats and buffers  what each format's planes hold, the thread's work buffers
//   [SECTION] YUV                  planar pictures, their colours, turned and scaled
//   [SECTION] RGB and MJPEG        32-bit frames, and JPEG pictures decoded into them
//   [SECTION] Layouts              names, packings and the checks of what a buffer holds

#include "platform/qt/cameras/CameraFrame.h"

#include "platform/qt/cameras/JpegFrame.h"

#include <libyuv/convert.h>
#include <libyuv/convert_argb.h>
#include <libyuv/planar_functions.h>
#include <libyuv/rotate.h>
#include <libyuv/rotate_argb.h>
#include <libyuv/scale_argb.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace qtplatform {
namespace {

    // [SECTION] Formats and buffers

    constexpr int MAX_SIDE = 16384;

    struct Plane {
        uint64_t rowBytes;
        uint64_t rows;
    };

    // Decides which path prepareFrame takes. A YUV format missing from this list would go to
    // prepareRgb, where toArgb has no case for it and would leave the pixels unwritten.
    bool isYuv(FrameFormat format)
    {
        switch (format) {
        case FrameFormat::YUYV:
        case FrameFormat::UYVY:
        case FrameFormat::NV12:
        case FrameFormat::NV21:
        case FrameFormat::I420:
        case FrameFormat::YV12:
            return true;
        default:
            return false;
        }
    }

    // The X formats have a fourth byte too, but its value means nothing, so they count as opaque.
    bool hasAlpha(FrameFormat format)
    {
        return format == FrameFormat::BGRA || format == FrameFormat::RGBA || format == FrameFormat::ARGB || format == FrameFormat::ABGR;
    }

    // The bytes each plane's rows need and how many rows it has.
    std::array<Plane, 3> planesOf(FrameFormat format, uint64_t w, uint64_t h)
    {
        // Chroma is rounded up so that an odd last column or row still has its sample. A YUYV row
        // 5 pixels wide holds 3 pairs of 4 bytes, so 12 bytes and not 10. Planes a format does not
        // have stay at zero rows.
        const uint64_t cw = (w + 1) / 2, chh = (h + 1) / 2;
        switch (format) {
        case FrameFormat::YUYV:
        case FrameFormat::UYVY:
            return { Plane { cw * 4, h } };
        case FrameFormat::NV12:
        case FrameFormat::NV21:
            return { Plane { w, h }, Plane { cw * 2, chh } };
        case FrameFormat::I420:
        case FrameFormat::YV12:
            return { Plane { w, h }, Plane { cw, chh }, Plane { cw, chh } };
        default:
            return { Plane { w * 4, h } };
        }
    }

    // The calling thread's work buffers, kept from frame to frame: fresh ones every frame would
    // cost as much in page faults as the conversion itself.
    struct WorkBuffers {
        std::vector<uint8_t> a;
        std::vector<uint8_t> b;
        std::vector<uint8_t> c;
    };

    // One set for each thread, so frames prepared on different threads never share memory. Pixels
    // left in here last only until the same thread prepares its next frame, so no pointer into
    // them may be handed out.
    WorkBuffers& workBuffers()
    {
        thread_local WorkBuffers buffers;
        return buffers;
    }

    // A frame of `w` x `h` pixels left as the allocator gives them, for a writer that sets every one.
    VideoFrame unsetFrame(int w, int h, FramePixels format)
    {
        VideoFrame frame;
        frame.pixels = std::shared_ptr<uint32_t>(static_cast<uint32_t*>(std::malloc(size_t(w) * size_t(h) * 4)), std::free);
        if (!frame.pixels)
            return {};
        frame.width = w;
        frame.height = h;
        frame.stride = w * 4;
        frame.format = format;
        return frame;
    }

    // Grows the buffer but never shrinks it, so after the largest frame no more memory is asked
    // for. Old contents are not cleared, and growing invalidates pointers taken earlier from the
    // same buffer.
    uint8_t* sized(std::vector<uint8_t>& buffer, size_t bytes)
    {
        if (buffer.size() < bytes)
            buffer.resize(bytes);
        return buffer.data();
    }

    // [SECTION] YUV

    // A planar picture, 4:2:0 or 4:2:2 (the packed formats' own subsampling, kept so their colours
    // stay as sharp as the camera gave them where the picture is not given a quarter turn), in a
    // work buffer or in the frame itself.
    struct Planar {
        const uint8_t* y = nullptr;
        const uint8_t* u = nullptr;
        const uint8_t* v = nullptr;
        int strideY = 0;
        int strideU = 0;
        int strideV = 0;
        int width = 0;
        int height = 0;
        bool fullHeightChroma = false; // 4:2:2
    };

    // Lays Y, U and V one after another without row padding. At 5 by 3 in 4:2:0 the luma takes 15
    // bytes and each chroma plane 3 * 2 = 6, so U starts at 15, V at 21, and 27 bytes are needed;
    // in 4:2:2 each chroma plane takes 3 * 3 = 9.
    Planar planarIn(std::vector<uint8_t>& buffer, int w, int h, bool fullHeightChroma)
    {
        const int cw = (w + 1) / 2, ch = fullHeightChroma ? h : (h + 1) / 2;
        const size_t luma = size_t(w) * size_t(h), chroma = size_t(cw) * size_t(ch);
        uint8_t* base = sized(buffer, luma + 2 * chroma);
        return { base, base + luma, base + luma + chroma, w, cw, cw, w, h, fullHeightChroma };
    }

    // Only for planes that planarIn laid out in a work buffer. A Planar may also point into the
    // camera's frame, which must not be written to.
    uint8_t* writable(const uint8_t* plane)
    {
        return const_cast<uint8_t*>(plane);
    }

    // The frame as planar pixels at its own size: read in place where it is planar already. The
    // packed formats become 4:2:2 unless `halfHeightChroma`.
    Planar asPlanar(const uint8_t* data, const FrameLayout& l, std::vector<uint8_t>& work, bool halfHeightChroma)
    {
        const uint8_t* p0 = data + l.offsets[0];
        const uint8_t* p1 = data + l.offsets[1];
        const uint8_t* p2 = data + l.offsets[2];
        if (l.format == FrameFormat::I420)
            return { p0, p1, p2, l.strides[0], l.strides[1], l.strides[2], l.width, l.height, false };
        // The second plane in memory is V here, so offsets and strides are both swapped to keep u
        // and v right for the later steps.
        if (l.format == FrameFormat::YV12)
            return { p0, p2, p1, l.strides[0], l.strides[2], l.strides[1], l.width, l.height, false };
        const bool packed = l.format == FrameFormat::YUYV || l.format == FrameFormat::UYVY;
        const bool full = packed && !halfHeightChroma;
        const Planar out = planarIn(work, l.width, l.height, full);
        uint8_t* y = writable(out.y);
        uint8_t* u = writable(out.u);
        uint8_t* v = writable(out.v);
        switch (l.format) {
        case FrameFormat::YUYV:
            (full ? libyuv::YUY2ToI422 : libyuv::YUY2ToI420)(p0, l.strides[0], y, out.strideY, u, out.strideU, v, out.strideV, l.width,
                l.height);
            break;
        case FrameFormat::UYVY:
            (full ? libyuv::UYVYToI422 : libyuv::UYVYToI420)(p0, l.strides[0], y, out.strideY, u, out.strideU, v, out.strideV, l.width,
                l.height);
            break;
        case FrameFormat::NV12:
            libyuv::NV12ToI420(p0, l.strides[0], p1, l.strides[1], y, out.strideY, u, out.strideU, v, out.strideV, l.width, l.height);
            break;
        case FrameFormat::NV21:
            libyuv::NV21ToI420(p0, l.strides[0], p1, l.strides[1], y, out.strideY, u, out.strideU, v, out.strideV, l.width, l.height);
            break;
        default:
            break;
        }
        return out;
    }

    // The arguments are pixel counts, not side lengths. From 1920x1080 (2073600) to 1440x810
    // (1166400) the doubled target is larger than the source, so bilinear is used; to 960x540
    // (518400) the double is only 1036800, so the box filter is.
    libyuv::FilterMode filterFor(int from, int to)
    {
        // Bilinear reads two source rows a target row; shrinking past half would skip rows, which
        // the box filter averages instead.
        return to * 2 < from ? libyuv::kFilterBox : libyuv::kFilterBilinear;
    }

    // Degrees are clockwise. prepareFrame has already refused anything but quarter turns, so the
    // default case stands for 0.
    libyuv::RotationMode rotationOf(int turn)
    {
        switch (turn) {
        case 90:
            return libyuv::kRotate90;
        case 180:
            return libyuv::kRotate180;
        case 270:
            return libyuv::kRotate270;
        default:
            return libyuv::kRotate0;
        }
    }

    const libyuv::YuvConstants* coloursOf(const FrameLayout& l)
    {
        switch (l.matrix) {
        case ColourMatrix::BT709:
            return l.fullRange ? &libyuv::kYuvF709Constants : &libyuv::kYuvH709Constants;
        case ColourMatrix::BT2020:
            return l.fullRange ? &libyuv::kYuvV2020Constants : &libyuv::kYuv2020Constants;
        default:
            return l.fullRange ? &libyuv::kYuvJPEGConstants : &libyuv::kYuvI601Constants;
        }
    }

    // libyuv holds each chroma coefficient in a signed byte of 1/64ths, so it takes the blue one of
    // BT.709 and BT.2020 in limited range (2.112 and 2.141) as 2.0: a strong blue or yellow came
    // out up to 16 levels off. The rest is added here, in 1/256ths, from the same chroma sample
    // libyuv used for each pixel.
    void mendBlue(const Planar& picture, const FrameLayout& l, uint8_t* pixels, int w, int h)
    {
        if (l.fullRange || l.matrix == ColourMatrix::BT601)
            return;
        const int rest = l.matrix == ColourMatrix::BT709 ? 29 : 36; // (2.112 - 2) * 256, (2.141 - 2) * 256
        for (int y = 0; y < h; ++y) {
            const uint8_t* u = picture.u + size_t(picture.fullHeightChroma ? y : y / 2) * size_t(picture.strideU);
            uint8_t* row = pixels + size_t(y) * size_t(w) * 4;
            for (int x = 0; x < w; ++x) {
                const int blue = row[4 * x] + (((u[x / 2] - 128) * rest + 128) >> 8);
                row[4 * x] = uint8_t(std::clamp(blue, 0, 255));
            }
        }
    }

    // Turned as planes at the camera's own size, where a turn moves the fewest bytes; converted
    // there, each pixel from its own chroma sample; then scaled as 32-bit pixels. Scaling the three
    // planes and converting at the size shown, as this did, cost up to twice as long: libyuv's
    // filter for single bytes is slow, and a frame shown larger was converted at the larger size.
    VideoFrame prepareYuv(const uint8_t* data, const FrameLayout& l, int turn, int outW, int outH)
    {
        WorkBuffers& work = workBuffers();
        const bool quarter = turn == 90 || turn == 270;
        // A quarter turn makes the rows of 4:2:2 chroma its columns, which libyuv then resamples back
        // into rows at every frame; turned, 4:2:2 keeps no sharper colours than 4:2:0, whose planes
        // turn as they are, in less than half the time.
        Planar picture = asPlanar(data, l, work.a, quarter);
        const bool full = picture.fullHeightChroma;
        if (turn != 0) {
            const Planar out = planarIn(work.c, quarter ? picture.height : picture.width, quarter ? picture.width : picture.height, full);
            const auto rotate = full ? libyuv::I422Rotate : libyuv::I420Rotate;
            rotate(picture.y, picture.strideY, picture.u, picture.strideU, picture.v, picture.strideV, writable(out.y), out.strideY,
                writable(out.u), out.strideU, writable(out.v), out.strideV, picture.width, picture.height, rotationOf(turn));
            picture = out;
        }
        VideoFrame result = unsetFrame(outW, outH, FramePixels::Opaque);
        uint8_t* pixels = reinterpret_cast<uint8_t*>(result.pixels.get());
        if (!pixels)
            return {};
        const int w = picture.width, h = picture.height;
        const bool scales = w != outW || h != outH;
        uint8_t* argb = scales ? sized(work.b, size_t(w) * size_t(h) * 4) : pixels;
        const auto toArgb = full ? libyuv::I422ToARGBMatrix : libyuv::I420ToARGBMatrix;
        toArgb(picture.y, picture.strideY, picture.u, picture.strideU, picture.v, picture.strideV, argb, w * 4, coloursOf(l), w, h);
        mendBlue(picture, l, argb, w, h);
        if (scales)
            libyuv::ARGBScale(argb, w * 4, w, h, pixels, outW * 4, outW, outH, filterFor(w * h, outW * outH));
        return result;
    }

    // [SECTION] RGB and MJPEG

    // Into libyuv's ARGB (B, G, R, A in memory: the display's own order on these little-endian
    // machines), premultiplied, at the frame's own size.
    void toArgb(const uint8_t* data, const FrameLayout& l, uint8_t* out, int outStride)
    {
        const uint8_t* in = data + l.offsets[0];
        const int stride = l.strides[0];
        switch (l.format) {
        case FrameFormat::BGRA:
        case FrameFormat::BGRX:
            libyuv::ARGBCopy(in, stride, out, outStride, l.width, l.height);
            break;
        case FrameFormat::RGBA: // R, G, B, A in memory: libyuv's ABGR
        case FrameFormat::RGBX:
            libyuv::ABGRToARGB(in, stride, out, outStride, l.width, l.height);
            break;
        case FrameFormat::ARGB: // A, R, G, B in memory: libyuv's BGRA
        case FrameFormat::XRGB:
            libyuv::BGRAToARGB(in, stride, out, outStride, l.width, l.height);
            break;
        case FrameFormat::ABGR: // A, B, G, R in memory: libyuv's RGBA
        case FrameFormat::XBGR:
            libyuv::RGBAToARGB(in, stride, out, outStride, l.width, l.height);
            break;
        default:
            break;
        }
        // The unused byte was copied along as the camera left it, so it is overwritten with full
        // alpha. For straight alpha the colours are multiplied by it in place: 200 at alpha 128
        // becomes about 100. Both need the alpha already moved to the fourth byte, so they come
        // after the reordering.
        if (!hasAlpha(l.format)) {
            for (int y = 0; y < l.height; ++y) {
                uint8_t* row = out + size_t(y) * size_t(outStride);
                for (int x = 0; x < l.width; ++x)
                    row[4 * x + 3] = 0xFF;
            }
        } else if (!l.premultiplied) {
            libyuv::ARGBAttenuate(out, outStride, out, outStride, l.width, l.height);
        }
    }

    VideoFrame prepareRgb(const uint8_t* data, const FrameLayout& l, int turn, int outW, int outH)
    {
        WorkBuffers& work = workBuffers();
        const bool quarter = turn == 90 || turn == 270;
        const int scaledW = quarter ? outH : outW, scaledH = quarter ? outW : outH;
        const bool scales = scaledW != l.width || scaledH != l.height;
        VideoFrame result = unsetFrame(outW, outH, hasAlpha(l.format) ? FramePixels::Premultiplied : FramePixels::Opaque);
        uint8_t* pixels = reinterpret_cast<uint8_t*>(result.pixels.get());
        if (!pixels)
            return {};
        // Straight into the picture where nothing else is to be done to it.
        uint8_t* argb = !scales && turn == 0 ? pixels : sized(work.a, size_t(l.width) * size_t(l.height) * 4);
        toArgb(data, l, argb, l.width * 4);
        const uint8_t* current = argb;
        if (scales) {
            uint8_t* out = turn == 0 ? pixels : sized(work.b, size_t(scaledW) * size_t(scaledH) * 4);
            libyuv::ARGBScale(current, l.width * 4, l.width, l.height, out, scaledW * 4, scaledW, scaledH,
                filterFor(l.width * l.height, scaledW * scaledH));
            current = out;
        }
        if (turn != 0)
            libyuv::ARGBRotate(current, scaledW * 4, pixels, outW * 4, scaledW, scaledH, rotationOf(turn));
        return result;
    }

    // Decoded at the smallest scale that still covers the size wanted (the turned target's sides
    // along the picture's own), then turned and scaled as a 32-bit frame.
    VideoFrame prepareJpeg(const uint8_t* data, size_t size, int turn, int outW, int outH)
    {
        const bool quarter = turn == 90 || turn == 270;
        DecodedJpeg decoded;
        if (!decodeJpegFrame(data, size, quarter ? outH : outW, quarter ? outW : outH, decoded))
            return {};
        const FrameLayout rgb = packedLayout(FrameFormat::BGRX, decoded.width, decoded.height);
        const int w = outW > 0 ? outW : (quarter ? decoded.height : decoded.width);
        const int h = outH > 0 ? outH : (quarter ? decoded.width : decoded.height);
        return prepareRgb(decoded.pixels, rgb, turn, w, h);
    }

}

// [SECTION] Layouts

std::optional<FrameFormat> frameFormatNamed(std::string_view name)
{
    static constexpr std::pair<std::string_view, FrameFormat> NAMES[] = {
        { "YUY2", FrameFormat::YUYV },
        { "UYVY", FrameFormat::UYVY },
        { "NV12", FrameFormat::NV12 },
        { "NV21", FrameFormat::NV21 },
        { "I420", FrameFormat::I420 },
        { "YV12", FrameFormat::YV12 },
        { "BGRA", FrameFormat::BGRA },
        { "BGRx", FrameFormat::BGRX },
        { "RGBA", FrameFormat::RGBA },
        { "RGBx", FrameFormat::RGBX },
        { "ARGB", FrameFormat::ARGB },
        { "xRGB", FrameFormat::XRGB },
        { "ABGR", FrameFormat::ABGR },
        { "xBGR", FrameFormat::XBGR },
        { "MJPG", FrameFormat::MJPG },
    };
    for (const auto& [text, format] : NAMES) {
        if (text == name)
            return format;
    }
    return std::nullopt;
}

// Must agree with the number of planes planesOf fills in, since packedLayout and layoutFits loop
// up to this count.
int planeCount(FrameFormat format)
{
    switch (format) {
    case FrameFormat::NV12:
    case FrameFormat::NV21:
        return 2;
    case FrameFormat::I420:
    case FrameFormat::YV12:
        return 3;
    default:
        return 1;
    }
}

FrameLayout packedLayout(FrameFormat format, int width, int height)
{
    FrameLayout layout;
    layout.format = format;
    layout.width = width;
    layout.height = height;
    // Offsets and strides stay zero, and layoutFits refuses such a layout later.
    if (width <= 0 || height <= 0)
        return layout;
    const std::array<Plane, 3> planes = planesOf(format, uint64_t(width), uint64_t(height));
    size_t offset = 0;
    // For I420 at 6 by 4 the rows of 6 and 3 bytes become strides of 8 and 4, which puts the
    // planes at offsets 0, 32 and 40.
    for (int i = 0; i < planeCount(format); ++i) {
        const uint64_t stride = (planes[size_t(i)].rowBytes + 3) / 4 * 4;
        layout.offsets[size_t(i)] = offset;
        layout.strides[size_t(i)] = int(stride);
        offset += size_t(stride * planes[size_t(i)].rows);
    }
    return layout;
}

FrameLayout packedAfterOneAnother(const FrameLayout& layout)
{
    FrameLayout packed = layout;
    if (layout.width <= 0 || layout.height <= 0)
        return packed;
    const std::array<Plane, 3> planes = planesOf(layout.format, uint64_t(layout.width), uint64_t(layout.height));
    size_t offset = 0;
    for (int i = 0; i < planeCount(layout.format); ++i) {
        packed.offsets[size_t(i)] = offset;
        offset += size_t(uint64_t(std::max(layout.strides[size_t(i)], 0)) * planes[size_t(i)].rows);
    }
    return packed;
}

bool layoutFits(const FrameLayout& layout, size_t size)
{
    if (layout.format == FrameFormat::MJPG)
        return size > 0;
    if (layout.width <= 0 || layout.height <= 0 || layout.width > MAX_SIDE || layout.height > MAX_SIDE)
        return false;
    const std::array<Plane, 3> planes = planesOf(layout.format, uint64_t(layout.width), uint64_t(layout.height));
    for (int i = 0; i < planeCount(layout.format); ++i) {
        const Plane& plane = planes[size_t(i)];
        const int stride = layout.strides[size_t(i)];
        if (stride < 0 || uint64_t(stride) < plane.rowBytes)
            return false;
        const uint64_t end = uint64_t(layout.offsets[size_t(i)]) + uint64_t(stride) * (plane.rows - 1) + plane.rowBytes;
        if (layout.offsets[size_t(i)] > size || end > uint64_t(size))
            return false;
    }
    return true;
}

VideoFrame prepareFrame(const uint8_t* data, size_t size, const FrameLayout& layout, const FrameTarget& target)
{
    if (!data || !layoutFits(layout, size))
        return {};
    const int turn = target.turn;
    if (turn != 0 && turn != 90 && turn != 180 && turn != 270)
        return {};
    const bool quarter = turn == 90 || turn == 270;
    int outW = target.width > 0 ? target.width : (quarter ? layout.height : layout.width);
    int outH = target.height > 0 ? target.height : (quarter ? layout.width : layout.height);
    if (outW > MAX_SIDE || outH > MAX_SIDE)
        return {};
    if (layout.format == FrameFormat::MJPG)
        return prepareJpeg(data, size, turn, target.width > 0 ? outW : 0, target.height > 0 ? outH : 0);
    return isYuv(layout.format) ? prepareYuv(data, layout, turn, outW, outH) : prepareRgb(data, layout, turn, outW, outH);
}

}
