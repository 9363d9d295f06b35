#include "platform/qt/cameras/VideoFrameConversion.h"

#include <QImage>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

namespace qtplatform::test {
namespace {

    using PixelFormat = QVideoFrameFormat::PixelFormat;

    // A frame whose bytes are random but repeatable, so every channel takes many values and the
    // comparison covers the whole conversion rather than a few colours. The width is odd where the
    // format allows, to cover the last, unpaired column.
    QVideoFrame randomFrame(PixelFormat format, int width, int height, QVideoFrameFormat::ColorSpace space,
        QVideoFrameFormat::ColorRange range, unsigned seed)
    {
        QVideoFrameFormat surface(QSize(width, height), format);
        surface.setColorSpace(space);
        surface.setColorRange(range);
        QVideoFrame frame(surface);
        if (!frame.map(QVideoFrame::WriteOnly))
            return {};
        std::mt19937 random(seed);
        for (int plane = 0; plane < frame.planeCount(); ++plane) {
            uchar* bits = frame.bits(plane);
            for (int i = 0; i < frame.mappedBytes(plane); ++i)
                bits[i] = static_cast<uchar>(random() & 0xFF);
            // Opaque alpha where a format has it: Qt's conversion and ours agree on colours, not on
            // how they round premultiplication.
            if (format == PixelFormat::Format_BGRA8888 || format == PixelFormat::Format_RGBA8888) {
                for (int i = 3; i < frame.mappedBytes(plane); i += 4)
                    bits[i] = 0xFF;
            }
            if (format == PixelFormat::Format_ARGB8888) {
                for (int i = 0; i < frame.mappedBytes(plane); i += 4)
                    bits[i] = 0xFF;
            }
        }
        frame.unmap();
        return frame;
    }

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
        const QVideoFrame frame = randomFrame(c.format, 64, 48, c.space, c.range, 7);
        ASSERT_TRUE(frame.isValid());
        ASSERT_TRUE(convertibleFormat(c.format));
        const display::Picture ours = convertFrame(frame);
        const QImage theirs = frame.toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(ours.width(), 64);
        ASSERT_EQ(ours.height(), 48);
        ASSERT_EQ(theirs.size(), QSize(64, 48));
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

    constexpr auto BT601 = QVideoFrameFormat::ColorSpace_BT601;
    constexpr auto BT709 = QVideoFrameFormat::ColorSpace_BT709;
    constexpr auto LIMITED = QVideoFrameFormat::ColorRange_Video;
    constexpr auto FULL = QVideoFrameFormat::ColorRange_Full;

    INSTANTIATE_TEST_SUITE_P(VideoFrameConversion, MatchesQtsConversion,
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
            Case { "Xrgb", PixelFormat::Format_XRGB8888, BT601, LIMITED }),
        [](const auto& info) { return std::string(info.param.name); });

    // Colours whose RGB the standards give: white, black and pure red in each space and range.
    struct KnownColour {
        const char* name;
        QVideoFrameFormat::ColorSpace space;
        QVideoFrameFormat::ColorRange range;
        uint8_t y, u, v;
        QRgb expected;
    };

    class ConvertsKnownColour : public ::testing::TestWithParam<KnownColour> { };

    TEST_P(ConvertsKnownColour, AsTheStandardSays)
    {
        const KnownColour& c = GetParam();
        QVideoFrameFormat surface(QSize(2, 1), PixelFormat::Format_YUYV);
        surface.setColorSpace(c.space);
        surface.setColorRange(c.range);
        QVideoFrame frame(surface);
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        const uchar bytes[4] = { c.y, c.u, c.y, c.v };
        std::memcpy(frame.bits(0), bytes, 4);
        frame.unmap();
        const display::Picture picture = convertFrame(frame);
        ASSERT_FALSE(picture.empty());
        const QRgb got = picture.pixel(1, 0);
        EXPECT_NEAR(qRed(got), qRed(c.expected), 3) << c.name;
        EXPECT_NEAR(qGreen(got), qGreen(c.expected), 3) << c.name;
        EXPECT_NEAR(qBlue(got), qBlue(c.expected), 3) << c.name;
        EXPECT_TRUE(picture.knownOpaque());
    }

    INSTANTIATE_TEST_SUITE_P(VideoFrameConversion, ConvertsKnownColour,
        ::testing::Values(KnownColour { "White601", BT601, LIMITED, 235, 128, 128, 0xFFFFFFFF },
            KnownColour { "Black601", BT601, LIMITED, 16, 128, 128, 0xFF000000 },
            KnownColour { "Red601", BT601, LIMITED, 81, 90, 240, 0xFFFF0000 },
            KnownColour { "WhiteFull", BT601, FULL, 255, 128, 128, 0xFFFFFFFF },
            KnownColour { "RedFull601", BT601, FULL, 76, 85, 255, 0xFFFF0000 },
            KnownColour { "Red709", BT709, LIMITED, 63, 102, 240, 0xFFFF0000 },
            KnownColour { "RedFull709", BT709, FULL, 54, 99, 255, 0xFFFF0000 }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST(VideoFrameConversion, LeavesOtherFormatsAndBadFramesAlone)
    {
        EXPECT_FALSE(convertibleFormat(PixelFormat::Format_P010));
        EXPECT_FALSE(convertibleFormat(PixelFormat::Format_Jpeg));
        EXPECT_TRUE(convertFrame(QVideoFrame {}).empty());
        QVideoFrame p010(QVideoFrameFormat(QSize(8, 8), PixelFormat::Format_P010));
        EXPECT_TRUE(convertFrame(p010).empty());
    }

    TEST(VideoFrameConversion, KeepsTranslucentPixelsPremultiplied)
    {
        QVideoFrame frame(QVideoFrameFormat(QSize(2, 1), PixelFormat::Format_BGRA8888));
        ASSERT_TRUE(frame.map(QVideoFrame::WriteOnly));
        const uchar bytes[8] = { 0x00, 0x00, 0xFF, 0x80, 0x10, 0x20, 0x30, 0x00 };
        std::memcpy(frame.bits(0), bytes, 8);
        frame.unmap();
        const display::Picture picture = convertFrame(frame);
        ASSERT_FALSE(picture.empty());
        EXPECT_FALSE(picture.knownOpaque());
        EXPECT_EQ(picture.premultipliedData()[0], 0x80800000u);
        EXPECT_EQ(qAlpha(picture.pixel(1, 0)), 0);
    }

}
}

namespace qtplatform::test {
namespace {

    // Frames claiming sides no buffer here holds, each plane eight bytes: every claim is refused
    // before anything is allocated or read. Under the sanitizer build a read past a buffer or a
    // wrapped size is an error of its own.
    TEST(VideoFrameConversion, refusesFramesClaimingMoreThanTheirBuffersHoldWhateverTheirWidth)
    {
        const PixelFormat formats[] = { PixelFormat::Format_BGRA8888, PixelFormat::Format_XRGB8888, PixelFormat::Format_YUYV,
            PixelFormat::Format_UYVY, PixelFormat::Format_NV12, PixelFormat::Format_NV21, PixelFormat::Format_YUV420P,
            PixelFormat::Format_YV12 };
        const int widths[] = { 1 << 29, 1 << 30, 0x7FFFFFFF };
        uchar bytes[3][8] = {};
        for (PixelFormat format : formats) {
            for (int width : widths) {
                for (int height : { 1, 2, 0x7FFFFFFF }) {
                    // Strides a backend might report: what fits the buffer, what the row needs as a
                    // 32-bit product wraps to, and the whole row.
                    const int64_t row = int64_t(width) * 4;
                    for (int64_t stride : { int64_t(8), int64_t(int32_t(uint32_t(row))), row }) {
                        SCOPED_TRACE(std::to_string(int(format)) + " " + std::to_string(width) + "x" + std::to_string(height) + " stride "
                            + std::to_string(stride));
                        MappedFrame frame { format, width, height, QVideoFrameFormat::ColorSpace_BT601, QVideoFrameFormat::ColorRange_Video, 3, {} };
                        for (auto& plane : bytes)
                            frame.planes[size_t(&plane - bytes)] = { plane, stride, 8 };
                        EXPECT_FALSE(planesHold(frame));
                        EXPECT_TRUE(convertMapped(frame).empty());
                    }
                }
            }
        }
    }

    // The other side of the same check: planes that hold exactly what the frame needs are
    // converted, one byte less is refused.
    TEST(VideoFrameConversion, convertsPlanesThatHoldExactlyWhatTheFrameNeeds)
    {
        struct Exact {
            PixelFormat format;
            int planes;
            int64_t stride[3];
            int64_t bytes[3]; // for a 5 by 3 frame
        };
        const Exact cases[] = {
            { PixelFormat::Format_BGRA8888, 1, { 20, 0, 0 }, { 60, 0, 0 } },
            { PixelFormat::Format_YUYV, 1, { 12, 0, 0 }, { 36, 0, 0 } },
            { PixelFormat::Format_NV12, 2, { 5, 6, 0 }, { 15, 12, 0 } },
            { PixelFormat::Format_YUV420P, 3, { 5, 3, 3 }, { 15, 6, 6 } },
        };
        std::vector<uchar> memory(64, 0x80);
        for (const Exact& c : cases) {
            SCOPED_TRACE(int(c.format));
            MappedFrame frame { c.format, 5, 3, QVideoFrameFormat::ColorSpace_BT601, QVideoFrameFormat::ColorRange_Video, c.planes, {} };
            for (int plane = 0; plane < c.planes; ++plane)
                frame.planes[size_t(plane)] = { memory.data(), c.stride[plane], c.bytes[plane] };
            const display::Picture picture = convertMapped(frame);
            ASSERT_FALSE(picture.empty());
            EXPECT_EQ(picture.width(), 5);
            EXPECT_EQ(picture.height(), 3);
            for (int plane = 0; plane < c.planes; ++plane) {
                MappedFrame shorter = frame;
                --shorter.planes[size_t(plane)].bytes;
                EXPECT_TRUE(convertMapped(shorter).empty()) << "plane " << plane << " one byte short";
            }
        }
    }

}
}
