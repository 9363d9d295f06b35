/*
 * Renders numbered frames of a test pattern and reads single pixels back to check the corner
 * marks, border, opacity, moving band and buffer handling. The mark tests take the layout from the
 * pattern, sample each glyph cell and compare the text with glyphs drawn here by hand. Two
 * parameterised groups share the Size type: one for frames large enough to carry marks, one for
 * awkward sizes that must still be filled. The last tests hold pictures while rendering more,
 * since a pattern reuses a buffer only after its picture is let go.
 */
#include "platform/sim/TestPattern.h"

#include <gtest/gtest.h>

#include <string>

namespace sim::test {
namespace {

    // The marks as they must read on screen, written out here rather than taken from the pattern, so
    // a glyph drawn turned or mirrored fails.
    constexpr const char* F_MARK[TestPattern::GLYPH_ROWS] = {
        "#####",
        "#....",
        "#....",
        "####.",
        "#....",
        "#....",
        "#....",
    };
    // The arrow shows up and down but looks the same when mirrored left to right. The F has no
    // such symmetry, so it is the mark that exposes a mirrored glyph.
    constexpr const char* UP_ARROW[TestPattern::GLYPH_ROWS] = {
        "..#..",
        ".###.",
        "#.#.#",
        "..#..",
        "..#..",
        "..#..",
        "..#..",
    };

    // The glyph read back from the picture, one character a cell sampled at its centre: '#' for ink,
    // '.' for plate, '?' for anything else.
    std::string readGlyph(const display::Picture& picture, const TestPattern::MarkLayout& mark)
    {
        // Sampling the centre keeps clear of cell edges. With left 10 and a cell of 4, column 2 is
        // read at 10 + 8 + 2 = 20, the middle of the cell covering 18 to 21.
        std::string text;
        for (int row = 0; row < TestPattern::GLYPH_ROWS; ++row) {
            for (int column = 0; column < TestPattern::GLYPH_COLUMNS; ++column) {
                const int x = mark.left + column * mark.cell + mark.cell / 2;
                const int y = mark.top + row * mark.cell + mark.cell / 2;
                const uint32_t pixel = picture.pixel(x, y);
                text += pixel == TestPattern::INK ? '#' : pixel == TestPattern::PLATE ? '.' : '?';
            }
            text += '\n';
        }
        return text;
    }

    // Joins the rows with a newline after each, as readGlyph does, so the two strings can be
    // compared directly and a failure prints both glyphs as pictures. The array must have
    // GLYPH_ROWS entries.
    std::string glyphText(const char* const* rows)
    {
        std::string text;
        for (int row = 0; row < TestPattern::GLYPH_ROWS; ++row)
            text += std::string(rows[row]) + '\n';
        return text;
    }

    struct Size {
        int width, height;
    };

    // For sizes at which both marks are expected to be shown. The tests assert this before they
    // read a glyph, because the layout is of use only then.
    class MarkedPattern : public ::testing::TestWithParam<Size> { };

    TEST_P(MarkedPattern, ShowsAnUprightFInTheTopLeftCorner)
    {
        TestPattern pattern(GetParam().width, GetParam().height);
        const display::Picture picture = pattern.render(0);
        const TestPattern::MarkLayout& mark = pattern.topLeftMark();
        ASSERT_TRUE(mark.shown);
        EXPECT_EQ(readGlyph(picture, mark), glyphText(F_MARK));
        // The right and bottom edges of the mark must stop short of the middle, which keeps the
        // whole glyph in the top left quarter.
        EXPECT_LT(mark.left + TestPattern::GLYPH_COLUMNS * mark.cell, GetParam().width / 2);
        EXPECT_LT(mark.top + TestPattern::GLYPH_ROWS * mark.cell, GetParam().height / 2);
    }

    TEST_P(MarkedPattern, ShowsAnUpwardArrowInTheBottomRightCorner)
    {
        TestPattern pattern(GetParam().width, GetParam().height);
        const display::Picture picture = pattern.render(0);
        const TestPattern::MarkLayout& mark = pattern.bottomRightMark();
        ASSERT_TRUE(mark.shown);
        EXPECT_EQ(readGlyph(picture, mark), glyphText(UP_ARROW));
        // Here the mark's own left and top edges are tested: if they lie past the middle, so does
        // the rest of it.
        EXPECT_GT(mark.left, GetParam().width / 2);
        EXPECT_GT(mark.top, GetParam().height / 2);
    }

    // A video shown mirrored or turned would put a plate in one of these corners instead.
    TEST_P(MarkedPattern, LeavesTheOtherTwoCornersUnmarked)
    {
        TestPattern pattern(GetParam().width, GetParam().height);
        const display::Picture picture = pattern.render(0);
        const TestPattern::MarkLayout& mark = pattern.topLeftMark();
        const int w = GetParam().width;
        const int h = GetParam().height;
        for (int row = 0; row < TestPattern::GLYPH_ROWS; ++row) {
            for (int column = 0; column < TestPattern::GLYPH_COLUMNS; ++column) {
                const int x = mark.left + column * mark.cell + mark.cell / 2;
                const int y = mark.top + row * mark.cell + mark.cell / 2;
                // Reflects each sampled point of the top left mark into the other corners. In a
                // frame 640 wide, x = 20 becomes 640 - 1 - 20 = 619; the 1 is needed because
                // columns run from 0 to 639.
                EXPECT_NE(picture.pixel(w - 1 - x, y), TestPattern::PLATE) << "top right " << x << "," << y;
                EXPECT_NE(picture.pixel(x, h - 1 - y), TestPattern::PLATE) << "bottom left " << x << "," << y;
            }
        }
    }

    TEST_P(MarkedPattern, HasAThinBorderAllRound)
    {
        TestPattern pattern(GetParam().width, GetParam().height);
        const display::Picture picture = pattern.render(7);
        const int w = GetParam().width;
        const int h = GetParam().height;
        // The four corners and the middle of each side. The last column and row are w - 1 and h -
        // 1, so a border drawn one pixel short on the right or bottom fails.
        const std::pair<int, int> edges[] = { { 0, 0 }, { w - 1, 0 }, { 0, h - 1 }, { w - 1, h - 1 }, { w / 2, 0 }, { 0, h / 2 },
            { w - 1, h / 2 }, { w / 2, h - 1 } };
        for (auto [x, y] : edges)
            EXPECT_EQ(picture.pixel(x, y), TestPattern::BORDER) << x << "," << y;
    }

    // Covers landscape, portrait and square frames, as the marks must fit both sides. The suffix
    // is built from the size, such as 640x480, so a size listed twice would give a duplicate test
    // name.
    INSTANTIATE_TEST_SUITE_P(TestPattern, MarkedPattern,
        ::testing::Values(Size { 640, 480 }, Size { 1920, 1080 }, Size { 480, 640 }, Size { 120, 120 }, Size { 960, 540 }),
        [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

    // For sizes where only filling is promised, down to a single pixel; nothing here expects
    // marks.
    class AnySizePattern : public ::testing::TestWithParam<Size> { };

    TEST_P(AnySizePattern, FillsAnOpaquePictureOfItsSize)
    {
        TestPattern pattern(GetParam().width, GetParam().height);
        const display::Picture picture = pattern.render(3);
        ASSERT_EQ(picture.width(), GetParam().width);
        ASSERT_EQ(picture.height(), GetParam().height);
        for (int y = 0; y < picture.height(); ++y) {
            // The top byte of a pixel is its alpha, so the shift leaves 0xFF for an opaque one.
            // ASSERT stops at the first bad pixel; at 641x479 a failure on each would print over
            // 300,000 messages.
            for (int x = 0; x < picture.width(); ++x)
                ASSERT_EQ(picture.pixel(x, y) >> 24, 0xFFu) << x << "," << y;
        }
    }

    INSTANTIATE_TEST_SUITE_P(TestPattern, AnySizePattern,
        ::testing::Values(Size { 1, 1 }, Size { 3, 2 }, Size { 59, 40 }, Size { 640, 1 }, Size { 1, 480 }, Size { 33, 33 },
            Size { 641, 479 }),
        [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

    // Callers have to look at shown before using a layout, since a small frame is still rendered
    // but carries neither mark.
    TEST(TestPattern, LeavesMarksOutOfAFrameTooSmallForThem)
    {
        TestPattern pattern(40, 30);
        EXPECT_FALSE(pattern.topLeftMark().shown);
        EXPECT_FALSE(pattern.bottomRightMark().shown);
    }

    TEST(TestPattern, TheBandMovesDownAFrameAtATimeAndWraps)
    {
        TestPattern pattern(640, 480);
        const int x = 320;
        // Frame 10 must have its band lower than frame 0. Row top + 1 then lies inside the band in
        // frame 10 and outside it in frame 0, which ties bandTop to the pixels drawn.
        const int top = pattern.bandTop(10);
        ASSERT_LT(pattern.bandTop(0), top);
        const display::Picture now = pattern.render(10);
        const display::Picture before = pattern.render(0);
        EXPECT_EQ(now.pixel(x, top + 1), TestPattern::BAND);
        EXPECT_NE(before.pixel(x, top + 1), TestPattern::BAND);
        int64_t frame = 0;
        // Steps on for as long as the next frame puts the band lower. The loop ends at the last
        // frame before the wrap, and the frame after it must start within one band height of the
        // top.
        while (pattern.bandTop(frame + 1) > pattern.bandTop(frame))
            ++frame;
        EXPECT_LT(pattern.bandTop(frame + 1), pattern.bandHeight());
    }

    // A frame depends on its number alone. The first picture is still held while the second is
    // drawn, so the pixels must match although they lie in separate buffers.
    TEST(TestPattern, TheSameFrameNumberGivesTheSamePixels)
    {
        TestPattern pattern(160, 120);
        const display::Picture first = pattern.render(42);
        const display::Picture second = pattern.render(42);
        for (int y = 0; y < 120; ++y) {
            for (int x = 0; x < 160; ++x)
                ASSERT_EQ(first.pixel(x, y), second.pixel(x, y)) << x << "," << y;
        }
    }

    // Compares the addresses of the pixel data, not the colours: two pictures held at once must
    // not share memory.
    TEST(TestPattern, EachFrameIsAPictureOfItsOwn)
    {
        TestPattern pattern(160, 120);
        const display::Picture first = pattern.render(0);
        const display::Picture second = pattern.render(30);
        EXPECT_NE(first.premultipliedData(), second.premultipliedData());
    }

}
}

namespace {

TEST(TestPatternBuffers, aFrameStillHeldIsNeverWrittenOverByTheNext)
{
    sim::TestPattern pattern(64, 48);
    sim::TestPattern reference(64, 48);
    std::vector<display::Picture> held;
    for (int64_t frame = 0; frame < 8; ++frame)
        held.push_back(pattern.render(frame)); // every frame kept: no buffer may be reused
    // Checking starts only after all eight frames are drawn, so a buffer reused too early would by
    // now show a later frame. The reference pattern's pictures are dropped on each pass, leaving
    // it free to reuse its own. The comparison runs over 64 * 48 = 3072 pixels in one stretch, so
    // rows must follow each other without padding.
    for (int64_t frame = 0; frame < 8; ++frame) {
        display::Picture expected = reference.render(frame);
        EXPECT_TRUE(std::equal(expected.premultipliedData(), expected.premultipliedData() + 64 * 48, held[frame].premultipliedData()))
            << "frame " << frame;
    }
    // Once let go, a frame's buffer comes back for a later one.
    const uint32_t* first = held[0].premultipliedData();
    // The address taken above outlives its picture and is only compared, not read through. All
    // eight buffers are free after this, and the one that held frame 0 is expected back first.
    held.clear();
    EXPECT_EQ(pattern.render(9).premultipliedData(), first);
}

}
