// The camera frame path (libyuv) against Qt Multimedia's own conversion, which serves here only as
// the reference; the program does not use it for cameras.

#include "platform/qt/cameras/CameraFrame.h"
#include "platform/qt/media/FedCameras.h"

#include <QBuffer>
#include <QImage>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <array>
#include <optional>
#include <random>
#include <vector>

namespace qtplatform::test {
namespace {

    using PixelFormat = QVideoFrameFormat::PixelFormat;

    // Straight and premultiplied variants share one FrameFormat, because only the byte order is
    // told here; prepared() carries the difference in layout.premultiplied. A format outside the
    // list gives nullopt, which prepared() turns into an empty picture.
    std::optional<FrameFormat> ourFormat(PixelFormat format)
    {
        switch (format) {
        case PixelFormat::Format_YUYV:
            return FrameFormat::YUYV;
        case PixelFormat::Format_UYVY:
            return FrameFormat::UYVY;
        case PixelFormat::Format_NV12:
            return FrameFormat::NV12;
        case PixelFormat::Format_NV21:
            return FrameFormat::NV21;
        case PixelFormat::Format_YUV420P:
            return FrameFormat::I420;
        case PixelFormat::Format_YV12:
            return FrameFormat::YV12;
        case PixelFormat::Format_BGRA8888:
        case PixelFormat::Format_BGRA8888_Premultiplied:
            return FrameFormat::BGRA;
        case PixelFormat::Format_BGRX8888:
            return FrameFormat::BGRX;
        case PixelFormat::Format_RGBA8888:
            return FrameFormat::RGBA;
        case PixelFormat::Format_RGBX8888:
            return FrameFormat::RGBX;
        case PixelFormat::Format_ARGB8888:
        case PixelFormat::Format_ARGB8888_Premultiplied:
            return FrameFormat::ARGB;
        case PixelFormat::Format_XRGB8888:
            return FrameFormat::XRGB;
        case PixelFormat::Format_ABGR8888:
            return FrameFormat::ABGR;
        case PixelFormat::Format_XBGR8888:
            return FrameFormat::XBGR;
        default:
            return std::nullopt;
        }
    }

    // A Qt frame's planes read in place, as a camera's buffer would be, and prepared for `target`.
    display::Picture prepared(const QVideoFrame& input, FrameTarget target = {})
    {
        // map() is not const, so it is called on a copy of the handle, which shares the frame's
        // data with the input.
        QVideoFrame frame = input;
        const std::optional<FrameFormat> format = ourFormat(frame.pixelFormat());
        if (!format || !frame.map(QVideoFrame::ReadOnly))
            return {};
        FrameLayout layout;
        layout.format = *format;
        layout.width = frame.width();
        layout.height = frame.height();
        const uchar* base = frame.bits(0);
        for (int plane = 0; plane < frame.planeCount(); ++plane) {
            // prepareFrame takes one base pointer and one size, so each plane is described by its
            // distance from the start of plane 0. This needs all planes to lie in one block with
            // plane 0 first.
            layout.offsets[size_t(plane)] = size_t(frame.bits(plane) - base);
            layout.strides[size_t(plane)] = frame.bytesPerLine(plane);
        }
        const int last = frame.planeCount() - 1;
        // The size reaches from the start of plane 0 to the end of the last plane, so padding
        // between planes is counted too. It is right only while the last plane is also the
        // farthest in memory.
        const size_t size = size_t(frame.bits(last) - base) + size_t(frame.mappedBytes(last));
        // Any colour space but BT.709 is read as BT.601, an undefined one included, and below any
        // range but full is read as limited.
        layout.matrix = frame.surfaceFormat().colorSpace() == QVideoFrameFormat::ColorSpace_BT709 ? ColourMatrix::BT709 : ColourMatrix::BT601;
        layout.fullRange = frame.surfaceFormat().colorRange() == QVideoFrameFormat::ColorRange_Full;
        layout.premultiplied = frame.pixelFormat() == PixelFormat::Format_BGRA8888_Premultiplied
            || frame.pixelFormat() == PixelFormat::Format_ARGB8888_Premultiplied;
        // The conversion has to finish before unmap(), since base points into the mapped memory
        // and is not valid afterwards.
        display::Picture picture = pictureOf(prepareFrame(base, size, layout, target));
        frame.unmap();
        return picture;
    }

    // A frame whose bytes are random but repeatable, so every channel takes many values and the
    // comparison covers the whole conversion rather than a few colours. The width is odd where the
    // format allows, to cover the last, unpaired column.
    QVideoFrame randomFrame(PixelFormat format, int width, int height, QVideoFrameFormat::ColorSpace space,
        QVideoFrameFormat::ColorRange range, unsigned seed)
    {
        // The space and range are set on the format before the frame is made from it, and
        // prepared() reads them back from the frame's surface format. If mapping fails the
        // returned frame is invalid, which the caller has to check.
        QVideoFrameFormat surface(QSize(width, height), format);
        surface.setColorSpace(space);
        surface.setColorRange(range);
        QVideoFrame frame(surface);
        if (!frame.map(QVideoFrame::WriteOnly))
            return {};
        // The standard fixes the output sequence of mt19937, so one seed gives the same bytes on
        // every platform and a failure can be repeated.
        std::mt19937 random(seed);
        for (int plane = 0; plane < frame.planeCount(); ++plane) {
            uchar* bits = frame.bits(plane);
            for (int i = 0; i < frame.mappedBytes(plane); ++i)
                bits[i] = static_cast<uchar>(random() & 0xFF);
            // Opaque alpha where a format has it: Qt's conversion and ours agree on colours, not on
            // how they round premultiplication.
            if (format == PixelFormat::Format_BGRA8888 || format == PixelFormat::Format_RGBA8888) {
                // In these two formats alpha is the fourth byte of a pixel, so the walk starts at
                // 3. The X formats are left out on purpose of the check on alpha: their spare byte
                // stays random, and the picture must come out opaque all the same.
                for (int i = 3; i < frame.mappedBytes(plane); i += 4)
                    bits[i] = 0xFF;
            }
            if (format == PixelFormat::Format_ARGB8888 || format == PixelFormat::Format_ABGR8888) {
                // Here alpha leads the pixel, so the walk starts at byte 0.
                for (int i = 0; i < frame.mappedBytes(plane); i += 4)
                    bits[i] = 0xFF;
            }
        }
        frame.unmap();
        return frame;
    }

    // The name ends up in the name of the generated test, so it may hold only letters and digits
    // and has to be unique in the table.
    struct Case {
        const char* name;
        PixelFormat format;
        QVideoFrameFormat::ColorSpace space;
        QVideoFrameFormat::ColorRange range;
    };

    class MatchesQtsConversion : public ::testing::TestWithParam<Case> { };

    // Qt's own conversion is the reference; it works on these frames, which come from memory and
    // not from a camera's buffer pool. Qt 6.4 reads every YUV frame as BT.601 of limited range, so
    // it is the reference for those only.
    TEST_P(MatchesQtsConversion, OnRandomFrames)
    {
        const Case& c = GetParam();
        // With 64 by 48 pixels both sides are even, so every pixel has a full chroma block in the
        // 4:2:0 formats.
        const QVideoFrame frame = randomFrame(c.format, 64, 48, c.space, c.range, 7);
        ASSERT_TRUE(frame.isValid());
        const display::Picture ours = prepared(frame);
        const QImage theirs = frame.toImage().convertToFormat(QImage::Format_ARGB32);
        // The sizes are asserted before the loops, because a failed conversion gives an empty
        // picture and the pixel reads below would then run outside it.
        ASSERT_EQ(ours.width(), 64);
        ASSERT_EQ(ours.height(), 48);
        ASSERT_EQ(theirs.size(), QSize(64, 48));
        // Colour differences are gathered into one maximum, so a wrong matrix is reported once
        // with its size and not for each of the 3072 pixels. Alpha is held to exactly 255 and
        // checked pixel by pixel.
        int worst = 0;
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                const QRgb a = ours.pixel(x, y);
                const QRgb b = theirs.pixel(x, y);
                EXPECT_EQ(qAlpha(a), 255);
                worst = std::max({ worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b)) });
            }
        }
        // Qt converts YUV in floating point on the shader's matrix; a few steps of rounding apart
        // is the same colour.
        EXPECT_LE(worst, 4) << c.name;
    }

    // Short names for the tables below; ColorRange_Video is what Qt calls limited range, where
    // luma runs from 16 to 235.
    constexpr auto BT601 = QVideoFrameFormat::ColorSpace_BT601;
    constexpr auto BT709 = QVideoFrameFormat::ColorSpace_BT709;
    constexpr auto LIMITED = QVideoFrameFormat::ColorRange_Video;
    constexpr auto FULL = QVideoFrameFormat::ColorRange_Full;

    INSTANTIATE_TEST_SUITE_P(CameraFrame, MatchesQtsConversion,
        ::testing::Values(Case { "Yuyv", PixelFormat::Format_YUYV, BT601, LIMITED },
            Case { "Uyvy", PixelFormat::Format_UYVY, BT601, LIMITED },
            Case { "Nv12", PixelFormat::Format_NV12, BT601, LIMITED },
            Case { "Nv21", PixelFormat::Format_NV21, BT601, LIMITED },
            Case { "I420", PixelFormat::Format_YUV420P, BT601, LIMITED },
            Case { "Yv12", PixelFormat::Format_YV12, BT601, LIMITED },
            Case { "Bgra", PixelFormat::Format_BGRA8888, BT601, LIMITED },
            Case { "Bgrx", PixelFormat::Format_BGRX8888, BT601, LIMITED },
            Case { "Rgba", PixelFormat::Format_RGBA8888, BT601, LIMITED },
            Case { "Argb", PixelFormat::Format_ARGB8888, BT601, LIMITED },
            Case { "Xrgb", PixelFormat::Format_XRGB8888, BT601, LIMITED },
            Case { "Abgr", PixelFormat::Format_ABGR8888, BT601, LIMITED },
            Case { "Xbgr", PixelFormat::Format_XBGR8888, BT601, LIMITED },
            Case { "Rgbx", PixelFormat::Format_RGBX8888, BT601, LIMITED }),
        [](const auto& info) { return std::string(info.param.name); });

    // Colours whose RGB the standards give: white, black and pure red in each space and range.
    struct KnownColour {
        // One colour given as its coded bytes and as the opaque RGB they stand for. The bytes y, u
        // and v belong to the given space and range, so the same red has different bytes in each
        // row of the table.
        const char* name;
        QVideoFrameFormat::ColorSpace space;
        QVideoFrameFormat::ColorRange range;
        uint8_t y, u, v;
        QRgb expected;
    };

    class ConvertsKnownColour : public ::testing::TestWithParam<KnownColour> { };

    // Unlike the random frames, this does not lean on Qt's conversion, so it can cover BT.709 and
    // full range as well. Two pixels by one are the smallest whole YUYV group: two luma samples
    // sharing one U and one V.
    TEST_P(ConvertsKnownColour, AsTheStandardSays)
    {
        const KnownColour& c = GetParam();
        QVideoFrameFormat surface(QSize(2, 1), PixelFormat::Format_YUYV);
        surface.setColorSpace(c.space);
        surface.setColorRange(c.range);
        QVideoFrame frame(surface);
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        // The order in memory is Y, U, Y, V, so Red601 is written as 81, 90, 81, 240.
        const uchar bytes[4] = { c.y, c.u, c.y, c.v };
        std::memcpy(frame.bits(0), bytes, 4);
        frame.unmap();
        const display::Picture picture = prepared(frame);
        ASSERT_FALSE(picture.empty());
        // The second pixel is read: its luma is the third byte of the group, and its chroma is
        // shared with the first.
        const QRgb got = picture.pixel(1, 0);
        // The coded bytes are whole numbers, so the result lands only near the exact colour.
        // Red601 gives 1.164 * (81 - 16) + 1.596 * (240 - 128) = 254.4 for red, while green and
        // blue come out slightly below zero and are clamped.
        EXPECT_NEAR(qRed(got), qRed(c.expected), 3) << c.name;
        EXPECT_NEAR(qGreen(got), qGreen(c.expected), 3) << c.name;
        EXPECT_NEAR(qBlue(got), qBlue(c.expected), 3) << c.name;
        EXPECT_TRUE(picture.knownOpaque());
    }

    // The rows are far enough apart to show a mixed-up matrix or range. The bytes of Red709 read
    // as BT.601 would give a red of 1.164 * 47 + 1.596 * 112, about 233, well outside the
    // tolerance of 3.
    INSTANTIATE_TEST_SUITE_P(CameraFrame, ConvertsKnownColour,
        ::testing::Values(KnownColour { "White601", BT601, LIMITED, 235, 128, 128, 0xFFFFFFFF },
            KnownColour { "Black601", BT601, LIMITED, 16, 128, 128, 0xFF000000 },
            KnownColour { "Red601", BT601, LIMITED, 81, 90, 240, 0xFFFF0000 },
            KnownColour { "WhiteFull", BT601, FULL, 255, 128, 128, 0xFFFFFFFF },
            KnownColour { "RedFull601", BT601, FULL, 76, 85, 255, 0xFFFF0000 },
            KnownColour { "Red709", BT709, LIMITED, 63, 102, 240, 0xFFFF0000 },
            KnownColour { "RedFull709", BT709, FULL, 54, 99, 255, 0xFFFF0000 }),
        [](const auto& info) { return std::string(info.param.name); });

    // Translucent BGRA input must be multiplied by its alpha, and the picture must not claim to be
    // opaque.
    TEST(CameraFrame, KeepsTranslucentPixelsPremultiplied)
    {
        QVideoFrame frame(QVideoFrameFormat(QSize(2, 1), PixelFormat::Format_BGRA8888));
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        // Two pixels in the order blue, green, red, alpha. The first is full red at alpha 0x80, so
        // its premultiplied red is 0xFF * 0x80 / 0xFF = 0x80. The second has colour bytes but
        // alpha 0 and must come out fully transparent.
        const uchar bytes[8] = { 0x00, 0x00, 0xFF, 0x80, 0x10, 0x20, 0x30, 0x00 };
        std::memcpy(frame.bits(0), bytes, 8);
        frame.unmap();
        const display::Picture picture = prepared(frame);
        ASSERT_FALSE(picture.empty());
        EXPECT_FALSE(picture.knownOpaque());
        // The words are ARGB with alpha in the top byte, so red is found 16 bits up. It may be one
        // step off through rounding of the product, while alpha is passed on unchanged and
        // compared exactly.
        EXPECT_NEAR(double(picture.premultipliedData()[0] >> 16 & 0xFF), 0x80, 1);
        EXPECT_EQ(picture.premultipliedData()[0] >> 24, 0x80u);
        EXPECT_EQ(qAlpha(picture.pixel(1, 0)), 0);
    }

    // A smooth frame of `format`, packed as GStreamer packs it: each pixel's colour follows its
    // place, so a turned or scaled copy can be told from a wrong one while chroma subsampling
    // stays close. Written by hand (BT.601, limited range), so any size can be had, odd ones too.
    struct RawFrame {
        // The offsets and strides in layout index into these bytes, so the two have to be changed
        // together.
        std::vector<uint8_t> bytes;
        FrameLayout layout;
    };

    RawFrame gradientFrame(FrameFormat format, int width, int height)
    {
        RawFrame frame;
        frame.layout = packedLayout(format, width, height);
        const FrameLayout& l = frame.layout;
        const int last = planeCount(format) - 1;
        // The chroma planes of a 4:2:0 format have half the rows, rounded up: a height of 31 needs
        // 16, the last one serving a single luma row. A format with one plane keeps its full
        // height.
        const int lastRows = last == 0 ? height : (height + 1) / 2;
        // The buffer ends where the last plane ends, which counts the planes before it through the
        // offset. Starting from zeros matters at odd widths, where the second luma of the last
        // YUYV or UYVY group is never written below.
        frame.bytes.assign(l.offsets[size_t(last)] + size_t(l.strides[size_t(last)]) * size_t(lastRows), 0);
        // Red grows from left to right and green from top to bottom, both from 40 to 210, and blue
        // stays at 120. In a frame 41 wide, x = 20 gives 40 + 170 * 20 / 40 = 125. Every turn
        // moves the gradients differently, so a wrong direction shows. The max() keeps a side of
        // one pixel from dividing by zero.
        const auto rgb = [&](int x, int y) {
            return std::array<int, 3> { 40 + 170 * x / std::max(1, width - 1), 40 + 170 * y / std::max(1, height - 1), 120 };
        };
        // BT.601 in whole numbers: the weights are in 1/256 and the 128 rounds. They add up to
        // 220, so white would give 16 + (220 * 255 + 128) / 256 = 235, the top of limited range.
        const auto Y = [&](int x, int y) {
            const auto [r, g, b] = rgb(x, y);
            return uint8_t(16 + (66 * r + 129 * g + 25 * b + 128) / 256);
        };
        // The three weights add up to zero, so any grey gives 128. The top left pixel, 40, 40,
        // 120, gives 128 + 9088 / 256 = 163.
        const auto U = [&](int x, int y) {
            const auto [r, g, b] = rgb(x, y);
            return uint8_t(128 + (-38 * r - 74 * g + 112 * b + 128) / 256);
        };
        // For the same top left pixel the sum is negative, -1312, and the division truncates
        // towards zero: 128 - 5 = 123.
        const auto V = [&](int x, int y) {
            const auto [r, g, b] = rgb(x, y);
            return uint8_t(128 + (112 * r - 94 * g - 18 * b + 128) / 256);
        };
        uint8_t* p0 = frame.bytes.data() + l.offsets[0];
        // Only the planar formats below go through p1, and only the I420 branch through p2; the
        // packed ones keep all their bytes behind p0.
        uint8_t* p1 = frame.bytes.data() + l.offsets[1];
        uint8_t* p2 = frame.bytes.data() + l.offsets[2];
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The chroma of a block is taken from its top left pixel and not averaged, so x =
                // 5 uses column 4. Each pixel of the block writes the same value again. In a frame
                // 41 wide, column 40 is its own block start, so the unpaired column has chroma
                // from inside the frame.
                const int cx = x / 2 * 2, cy = y / 2 * 2;
                switch (format) {
                case FrameFormat::BGRX: {
                    const auto [r, g, b] = rgb(x, y);
                    uint8_t* p = p0 + y * l.strides[0] + 4 * x;
                    // The spare byte is 0, which read as alpha would be transparent; the pictures
                    // made from this frame must still be opaque.
                    p[0] = uint8_t(b), p[1] = uint8_t(g), p[2] = uint8_t(r), p[3] = 0;
                    break;
                }
                case FrameFormat::YUYV: {
                    // Two pixels share four bytes. For x = 5 the group starts at byte 8, and its
                    // luma goes to byte 10, the second luma place of the group.
                    uint8_t* p = p0 + y * l.strides[0] + x / 2 * 4;
                    p[x % 2 * 2] = Y(x, y);
                    p[1] = U(cx, y);
                    p[3] = V(cx, y);
                    break;
                }
                case FrameFormat::UYVY: {
                    uint8_t* p = p0 + y * l.strides[0] + x / 2 * 4;
                    // In this order luma takes the odd bytes, 1 and 3, and U and V the even ones.
                    p[x % 2 * 2 + 1] = Y(x, y);
                    p[0] = U(cx, y);
                    p[2] = V(cx, y);
                    break;
                }
                case FrameFormat::NV12:
                    p0[y * l.strides[0] + x] = Y(x, y);
                    // One row of U and V pairs serves two luma rows, and a pair of bytes spans two
                    // pixels, so the byte column equals cx. The pixel at x = 5, y = 3 writes row
                    // 1, bytes 4 and 5. At width 41 the last pair fills bytes 40 and 41, so the
                    // chroma stride has to be at least 42.
                    p1[cy / 2 * l.strides[1] + cx] = U(cx, cy);
                    p1[cy / 2 * l.strides[1] + cx + 1] = V(cx, cy);
                    break;
                // Any format without a case of its own is also written this way, so a new one in
                // the tables below needs its own case first.
                default: // I420
                    p0[y * l.strides[0] + x] = Y(x, y);
                    p1[cy / 2 * l.strides[1] + cx / 2] = U(cx, cy);
                    p2[cy / 2 * l.strides[2] + cx / 2] = V(cx, cy);
                    break;
                }
            }
        }
        return frame;
    }

    // With the default target, all zeros, the frame is neither turned nor scaled; the tests use
    // that result as their starting point.
    display::Picture prepared(const RawFrame& frame, FrameTarget target = {})
    {
        return pictureOf(prepareFrame(frame.bytes.data(), frame.bytes.size(), frame.layout, target));
    }

    // The largest difference of any channel between `picture` and `reference`.
    int largestDifference(const display::Picture& picture, const QImage& reference)
    {
        // Alpha is not compared. The loops follow the picture's size, so the reference must be at
        // least as large, and a picture without rows would give 0, a perfect match. Callers
        // therefore assert the size of the picture under test first.
        int worst = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb a = picture.pixel(x, y), b = reference.pixel(x, y);
                worst = std::max({ worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)) });
            }
        }
        return worst;
    }

    QImage imageOf(const display::Picture& picture)
    {
        // A QImage built on foreign memory neither copies nor owns it, so copy() is what lets the
        // result outlive the picture. The rows are taken as tightly packed, four bytes a pixel.
        return QImage(reinterpret_cast<const uchar*>(picture.premultipliedData()), picture.width(), picture.height(), picture.width() * 4,
            QImage::Format_ARGB32_Premultiplied)
            .copy();
    }

    // Turned and scaled in one go as the plain frame turned and scaled by Qt would be, at even and
    // odd sizes, shrinking and growing (a growing frame is turned before it is scaled, a shrinking
    // one after), in 4:2:2, 4:2:0 and RGB.
    TEST(CameraFrame, IsTurnedAndScaledAsAsked)
    {
        struct Case {
            FrameFormat format;
            int width, height;
            // The target is the turn in degrees, then the width and height after the turn; a side
            // of 0 keeps the turned frame's own.
            FrameTarget target;
            int tolerance;
        };
        // Tolerance 0 is kept for turns that only move samples. Scaling blends neighbours in its
        // own way and gets 12, and so do odd sizes: turning 41x31 by 90 makes row 30, which has a
        // chroma row to itself, column 0, and the chroma pairs no longer start on even columns.
        const Case cases[] = {
            { FrameFormat::BGRX, 40, 30, { 90, 0, 0 }, 0 },
            { FrameFormat::BGRX, 40, 30, { 180, 0, 0 }, 0 },
            { FrameFormat::BGRX, 40, 30, { 270, 0, 0 }, 0 },
            { FrameFormat::YUYV, 40, 30, { 90, 0, 0 }, 6 }, // 4:2:2 chroma halved for the turn
            { FrameFormat::I420, 40, 30, { 270, 0, 0 }, 0 },
            { FrameFormat::NV12, 40, 30, { 180, 0, 0 }, 0 },
            { FrameFormat::I420, 41, 31, { 90, 0, 0 }, 12 },
            { FrameFormat::YUYV, 41, 31, { 270, 0, 0 }, 12 },
            { FrameFormat::BGRX, 40, 30, { 90, 15, 20 }, 12 },
            { FrameFormat::YUYV, 64, 48, { 90, 24, 32 }, 12 },
            { FrameFormat::YUYV, 64, 48, { 270, 96, 128 }, 12 },
            { FrameFormat::I420, 63, 47, { 0, 31, 23 }, 12 },
            { FrameFormat::NV12, 63, 47, { 180, 0, 0 }, 12 },
            { FrameFormat::UYVY, 40, 30, { 90, 0, 0 }, 6 },
            { FrameFormat::UYVY, 64, 48, { 270, 24, 32 }, 12 },
            { FrameFormat::UYVY, 64, 48, { 90, 96, 128 }, 12 },
            { FrameFormat::YUYV, 41, 31, { 90, 62, 82 }, 12 },
            { FrameFormat::YUYV, 64, 48, { 180, 128, 96 }, 12 },
            { FrameFormat::YUYV, 64, 48, { 0, 96, 72 }, 12 },
            { FrameFormat::NV12, 64, 48, { 90, 120, 160 }, 12 },
            { FrameFormat::I420, 63, 47, { 270, 94, 126 }, 12 },
            { FrameFormat::I420, 63, 47, { 90, 30, 40 }, 12 },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " turned " << c.target.turn << " to " << c.target.width << "x"
                                            << c.target.height << " from format " << int(c.format));
            const RawFrame frame = gradientFrame(c.format, c.width, c.height);
            const display::Picture plain = prepared(frame);
            // Checks that the untouched frame was converted at all before it serves as the
            // reference.
            ASSERT_EQ(plain.width(), c.width);
            const display::Picture ours = prepared(frame, c.target);
            // A turn by 90 or 270 leaves 90 after the division by 180 and swaps the sides, so
            // 40x30 becomes 30x40; 0 and 180 leave them alone.
            const bool quarter = c.target.turn % 180 != 0;
            const int w = c.target.width ? c.target.width : (quarter ? c.height : c.width);
            const int h = c.target.height ? c.target.height : (quarter ? c.width : c.height);
            ASSERT_EQ(ours.width(), w);
            ASSERT_EQ(ours.height(), h);
            EXPECT_TRUE(ours.knownOpaque());
            // The reference starts from the frame path's own unturned picture, so errors of colour
            // conversion cancel out and only turning and scaling are measured. In Qt's
            // coordinates, with y pointing down, rotate() turns clockwise, which fixes the
            // direction a target's turn must have.
            const QImage reference = imageOf(plain)
                                         .transformed(QTransform().rotate(c.target.turn))
                                         .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LE(largestDifference(ours, reference), c.tolerance);
        }
    }

    // Colour bars across a packed frame, each bar's edges on a chroma pair (as cameras' test
    // patterns are): the frame's chroma is exact, so its turned copy can be too.
    RawFrame barsFrame(FrameFormat format, int width, int height)
    {
        // White, yellow, cyan, green, magenta, red and blue, BT.601 limited range.
        constexpr uint8_t BARS[7][3] = { { 235, 128, 128 }, { 210, 16, 146 }, { 170, 166, 16 }, { 145, 54, 34 }, { 106, 202, 222 },
            { 81, 90, 240 }, { 41, 240, 110 } };
        // Handles only the two packed 4:2:2 formats: the buffer is sized from plane 0 alone, and
        // anything other than YUYV is written in the byte order of UYVY.
        RawFrame frame;
        frame.layout = packedLayout(format, width, height);
        frame.bytes.assign(size_t(frame.layout.strides[0]) * size_t(height), 0);
        const bool yFirst = format == FrameFormat::YUYV;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; x += 2) {
                // Only even x are asked, so a bar can change only between two groups. At width 64,
                // x = 8 gives 56 / 64 = 0 and x = 10 gives 70 / 64 = 1, so the first bar is ten
                // columns wide. The last group, x = 62, gives 434 / 64 = 6, still inside the
                // table.
                const uint8_t* bar = BARS[x * 7 / width];
                uint8_t* p = frame.bytes.data() + size_t(y) * size_t(frame.layout.strides[0]) + x / 2 * 4;
                // Both pixels of a group get the same luma, at bytes 0 and 2 for YUYV and 1 and 3
                // for UYVY; chroma takes the places left over, U before V.
                p[yFirst ? 0 : 1] = p[yFirst ? 2 : 3] = bar[0];
                p[yFirst ? 1 : 0] = bar[1];
                p[yFirst ? 3 : 2] = bar[2];
            }
        }
        return frame;
    }

    // A packed frame given a quarter turn keeps its colours' edges where they were: its chroma is
    // turned as it is, not resampled across the edges, which smeared each bar into the next by two
    // rows of colours that were in neither. At the frame's own size, as stills are prepared.
    TEST(CameraFrame, KeepsHardColourEdgesThroughAQuarterTurn)
    {
        struct Case {
            FrameFormat format;
            int width, height, turn;
        };
        // The frames of 42x31 have an odd height, so after the turn the width is odd and one
        // column has no partner.
        const Case cases[] = {
            { FrameFormat::YUYV, 64, 48, 90 },
            { FrameFormat::YUYV, 64, 48, 270 },
            { FrameFormat::UYVY, 64, 48, 90 },
            { FrameFormat::UYVY, 64, 48, 270 },
            { FrameFormat::YUYV, 42, 31, 90 },
            { FrameFormat::UYVY, 42, 31, 270 },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " turned " << c.turn << " from format " << int(c.format));
            const RawFrame frame = barsFrame(c.format, c.width, c.height);
            const display::Picture plain = prepared(frame);
            // The zeros ask for the frame's own size, so no scaling hides or adds a blurred edge.
            const display::Picture ours = prepared(frame, { c.turn, 0, 0 });
            ASSERT_EQ(ours.width(), c.height);
            ASSERT_EQ(ours.height(), c.width);
            // The bars do not change from row to row, so even chroma averaged over two source rows
            // would keep its value. That is why the limit can be 2 here, against 6 for the
            // gradient under the same turn.
            EXPECT_LE(largestDifference(ours, imageOf(plain).transformed(QTransform().rotate(c.turn))), 2);
        }
    }

    TEST(CameraFrame, RefusesLayoutsItsBufferCannotHold)
    {
        // 640 * 480 * 2 = 614400 bytes, just what a YUYV frame of this size takes.
        std::vector<uint8_t> bytes(640 * 480 * 2, 0x80);
        const FrameLayout fits = packedLayout(FrameFormat::YUYV, 640, 480);
        // The unchanged layout has to pass first; then each refusal below is due to the one field
        // that was altered.
        EXPECT_TRUE(layoutFits(fits, bytes.size()));
        EXPECT_FALSE(prepareFrame(bytes.data(), bytes.size(), fits, {}).empty());
        struct Case {
            const char* name;
            FrameLayout layout;
            size_t size;
        };
        FrameLayout tall = fits;
        // 481 rows of 1280 bytes make 615680, one row more than there is.
        tall.height = 481;
        FrameLayout shortStride = fits;
        // 480 rows of 1000 bytes would fit into the buffer, so only a check of the stride against
        // the 1280 bytes of a row can refuse this.
        shortStride.strides[0] = 1000;
        FrameLayout offset = fits;
        // Moved by one byte, the last row ends at 614401, a single byte too far.
        offset.offsets[0] = 1;
        FrameLayout huge = fits;
        // 480 times 2^30 is a multiple of 2^32, so a 32-bit product would be 0 and seem to fit;
        // the sum has to be made in a wider type.
        huge.strides[0] = 1 << 30;
        // This layout is tested with the 80000 bytes its row needs, so it is refused for its width
        // and not for lack of room.
        FrameLayout wide = packedLayout(FrameFormat::BGRX, 20000, 1);
        FrameLayout planes = packedLayout(FrameFormat::I420, 640, 480);
        // Adding the 320 * 240 bytes of the plane to this offset wraps a 64-bit size_t round to
        // 76789, which looks as if it lay inside the buffer.
        planes.offsets[2] = size_t(-1) - 10;
        FrameLayout empty = fits;
        empty.width = 0;
        const Case cases[] = {
            { "a row more than the buffer", tall, bytes.size() },
            { "a stride shorter than a row", shortStride, bytes.size() },
            { "moved past its end", offset, bytes.size() },
            { "a stride that wraps a 32-bit count", huge, bytes.size() },
            { "wider than any camera", wide, size_t(20000) * 4 },
            { "a plane offset that wraps", planes, bytes.size() },
            { "no pixels", empty, bytes.size() },
        };
        for (const Case& c : cases) {
            EXPECT_FALSE(layoutFits(c.layout, c.size)) << c.name;
            // prepareFrame is called without asking layoutFits first, so it has to refuse by
            // itself with an empty result.
            EXPECT_TRUE(prepareFrame(bytes.data(), c.size, c.layout, {}).empty()) << c.name;
        }
        // The layout is the one that fits, so the turn of 45 degrees is the only reason to refuse.
        EXPECT_TRUE(prepareFrame(bytes.data(), bytes.size(), fits, { 45, 0, 0 }).empty()) << "not a quarter turn";
    }

    // Frames claiming sides no buffer here holds, in an eight-byte buffer: every claim is refused
    // before anything is allocated or read, whatever stride a source reports (what fits the
    // buffer, what the row's 32-bit product wraps to, the whole row).
    TEST(CameraFrame, RefusesFramesClaimingMoreThanTheirBufferWhateverTheirWidth)
    {
        const FrameFormat formats[] = { FrameFormat::BGRA, FrameFormat::XRGB, FrameFormat::YUYV, FrameFormat::UYVY, FrameFormat::NV12,
            FrameFormat::NV21, FrameFormat::I420, FrameFormat::YV12 };
        uint8_t bytes[8] = {};
        for (FrameFormat format : formats) {
            // Four bytes a pixel take these widths to 2^31, 2^32 and 2^33 - 4. Even one row of a
            // single byte a pixel is far more than the eight bytes there are, so no combination
            // may pass.
            for (int width : { 1 << 29, 1 << 30, 0x7FFFFFFF }) {
                for (int height : { 1, 2, 0x7FFFFFFF }) {
                    // The row is computed in 64 bits so that the test itself does not overflow.
                    const int64_t row = int64_t(width) * 4;
                    // Cut to 32 signed bits, the three rows become -2^31, 0 and -4, so strides
                    // that are negative or zero are tried as well as ones that are too short.
                    for (int64_t stride : { int64_t(8), int64_t(int32_t(uint32_t(row))), int64_t(0x7FFFFFFF) }) {
                        SCOPED_TRACE(testing::Message() << int(format) << " " << width << "x" << height << " stride " << stride);
                        FrameLayout layout;
                        layout.format = format;
                        layout.width = width;
                        layout.height = height;
                        // All three planes get the same stride and start at 0, so the planar
                        // formats cannot be refused merely for an offset.
                        layout.strides = { int(stride), int(stride), int(stride) };
                        layout.offsets = { 0, 0, 0 };
                        EXPECT_FALSE(layoutFits(layout, sizeof bytes));
                        EXPECT_TRUE(prepareFrame(bytes, sizeof bytes, layout, {}).empty());
                    }
                }
            }
        }
    }

    // The other side of the same check: a buffer that holds exactly what a 5 by 3 frame needs is
    // converted, one byte less is refused.
    TEST(CameraFrame, ConvertsABufferThatHoldsExactlyWhatTheFrameNeeds)
    {
        struct Exact {
            FrameFormat format;
            // Strides and byte counts are given per plane, with zeros for planes the format lacks.
            std::array<int, 3> strides;
            std::array<size_t, 3> bytes;
        };
        // Odd sides round up to whole chroma blocks. YUYV needs three groups of four bytes a row,
        // 12 * 3 = 36. NV12 needs 15 bytes of luma and two rows of three pairs, 12 more. I420
        // splits the same 12 into two planes of 3 by 2.
        const Exact cases[] = {
            { FrameFormat::BGRA, { 20, 0, 0 }, { 60, 0, 0 } },
            { FrameFormat::YUYV, { 12, 0, 0 }, { 36, 0, 0 } },
            { FrameFormat::NV12, { 5, 6, 0 }, { 15, 12, 0 } },
            { FrameFormat::I420, { 5, 3, 3 }, { 15, 6, 6 } },
        };
        // 64 bytes hold the largest case, 60, so the sizes passed below never exceed the real
        // memory.
        std::vector<uint8_t> memory(64, 0x80);
        for (const Exact& c : cases) {
            SCOPED_TRACE(int(c.format));
            FrameLayout layout;
            layout.format = c.format;
            layout.width = 5;
            layout.height = 3;
            // The planes are laid end to end: each starts at the running total, which after the
            // loop is the exact size of the frame.
            size_t size = 0;
            for (int plane = 0; plane < planeCount(c.format); ++plane) {
                layout.offsets[size_t(plane)] = size;
                layout.strides[size_t(plane)] = c.strides[size_t(plane)];
                size += c.bytes[size_t(plane)];
            }
            const display::Picture picture = pictureOf(prepareFrame(memory.data(), size, layout, {}));
            ASSERT_FALSE(picture.empty());
            EXPECT_EQ(picture.width(), 5);
            EXPECT_EQ(picture.height(), 3);
            EXPECT_TRUE(prepareFrame(memory.data(), size - 1, layout, {}).empty()) << "a byte short";
        }
    }

    // A webcam's MJPEG frame: decoded as Qt's reader decodes it, at any size, odd ones too, turned and
    // scaled as a raw frame would be; a frame that is cut short or is not a JPEG picture is not shown.
    TEST(CameraFrame, DecodesMjpegFramesAtTheSizeTheyAreShown)
    {
        // Both sides are odd, so the picture does not end on a whole chroma block. The divisors
        // are the largest values of x, y and x + y, which keeps each channel between 0 and 255.
        QImage scene(641, 481, QImage::Format_RGB32);
        for (int y = 0; y < scene.height(); ++y) {
            for (int x = 0; x < scene.width(); ++x)
                scene.setPixel(x, y, qRgb(x * 255 / 640, y * 255 / 480, (x + y) * 255 / 1120));
        }
        QByteArray jpeg;
        QBuffer out(&jpeg);
        out.open(QIODevice::WriteOnly);
        ASSERT_TRUE(scene.save(&out, "JPEG", 95));
        // The reference is decoded from the same JPEG bytes and not taken from the scene, so what
        // compression lost does not count as a difference.
        const QImage reference = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(reference.size(), scene.size());
        // Compressed data has no rows or planes, so only the format and the size are filled in,
        // and the strides and offsets stay as they are by default.
        FrameLayout layout;
        layout.format = FrameFormat::MJPG;
        layout.width = 641;
        layout.height = 481;
        const auto* bytes = reinterpret_cast<const uint8_t*>(jpeg.constData());

        const display::Picture plain = pictureOf(prepareFrame(bytes, size_t(jpeg.size()), layout, {}));
        ASSERT_EQ(plain.width(), 641);
        ASSERT_EQ(plain.height(), 481);
        EXPECT_TRUE(plain.knownOpaque());
        EXPECT_LE(largestDifference(plain, reference), 2);

        struct Case {
            FrameTarget target;
            int tolerance;
        };
        // Shrunk to half and less, the decoder's own scaling does part of it; the rest is the frame path's.
        const Case cases[] = { { { 90, 241, 321 }, 6 }, { { 270, 120, 160 }, 6 }, { { 180, 900, 700 }, 6 }, { { 0, 641, 481 }, 2 } };
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.target.turn) + " " + std::to_string(c.target.width) + "x" + std::to_string(c.target.height));
            const display::Picture ours = pictureOf(prepareFrame(bytes, size_t(jpeg.size()), layout, c.target));
            ASSERT_EQ(ours.width(), c.target.width);
            ASSERT_EQ(ours.height(), c.target.height);
            const QImage expected = reference.transformed(QTransform().rotate(c.target.turn))
                                        .scaled(c.target.width, c.target.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            EXPECT_LE(largestDifference(ours, expected), c.tolerance);
        }

        // Half the data still begins like a JPEG, so the decoder has to notice the missing end and
        // give nothing, not a partly filled picture.
        EXPECT_TRUE(prepareFrame(bytes, size_t(jpeg.size()) / 2, layout, {}).empty()) << "cut short";
        // A run of one repeated byte has no JPEG start marker, so this is refused at the beginning
        // of the data.
        const std::vector<uint8_t> noise(4096, 0x5A);
        EXPECT_TRUE(prepareFrame(noise.data(), noise.size(), layout, {}).empty()) << "not a JPEG picture";
        EXPECT_TRUE(prepareFrame(bytes, 0, layout, {}).empty()) << "empty";
    }

    // The names are matched as spelled here, and MJPG is accepted where JPEG is not. An unknown
    // name gives nullopt, as does a known format that the frame path does not take, such as the
    // 10-bit one.
    TEST(CameraFrame, NamesGStreamersFormats)
    {
        EXPECT_EQ(frameFormatNamed("YUY2"), FrameFormat::YUYV);
        EXPECT_EQ(frameFormatNamed("BGRx"), FrameFormat::BGRX);
        EXPECT_EQ(frameFormatNamed("xBGR"), FrameFormat::XBGR);
        EXPECT_EQ(frameFormatNamed("P010_10LE"), std::nullopt);
        EXPECT_EQ(frameFormatNamed("MJPG"), FrameFormat::MJPG);
        EXPECT_EQ(frameFormatNamed("JPEG"), std::nullopt);
    }

}
}
