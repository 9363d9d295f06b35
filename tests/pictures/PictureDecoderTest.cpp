/*
 * Checks a picture decoder from outside: it hands over files and byte arrays built on the spot,
 * then looks at the error text, or at the image, its full size and the work charged. Much of it is
 * tables of cases, where a struct is one row, a TEST_P body runs it and INSTANTIATE_TEST_SUITE_P
 * supplies the rows. The good pictures have a colour for each corner, so a few pixels tell whether
 * an image was scaled, turned or cut. The row shrinker and the PNG structure check are also called
 * directly. Qt's allocation limit is shared by the whole process, so tests that change it put it
 * back.
 */
#include "platform/pictures/PictureDecoder.h"
#include "platform/pictures/RowShrinker.h"

#include "BigPictures.h"
#include "DecodeChecks.h"
#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <QImageReader>
#include <QRandomGenerator>

#include <functional>
#include <vector>

namespace pictures::test {
namespace {

    using pictures::DecodedPicture;
    using pictures::PictureDecoder;

    // Must stay at or above 800, the longest side in the Formats table below, or those pictures
    // would no longer decode whole.
    constexpr int BOUND = 1024;

    // Sizes below the bound decode whole, at exactly their own size.

    struct SizeCase {
        const char* format;
        int width;
        int height;
    };

    class DecodedSize : public testing::TestWithParam<SizeCase> { };

    TEST_P(DecodedSize, KeepsTheFullSizeAndPixels)
    {
        const SizeCase c = GetParam();
        FixtureDir dir;
        // The format name doubles as the file's extension, so here the name and the content agree.
        const std::string path = dir.write(std::string("picture.") + c.format, encode(quadrants(c.width, c.height), c.format));
        const DecodedPicture result = PictureDecoder(BOUND).decodeFile(path);
        // ASSERT rather than EXPECT: the test stops here, so no later line reads a picture out of
        // a failed decode.
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result->fullWidth, c.width);
        EXPECT_EQ(result->fullHeight, c.height);
        EXPECT_EQ(result->image.size(), QSize(c.width, c.height));
        // The same pixel format is expected from JPEG, PNG, BMP and WebP alike, whether or not the
        // source can hold alpha.
        EXPECT_EQ(result->image.format(), QImage::Format_ARGB32_Premultiplied);
        EXPECT_TRUE(near(colourAt(result->image, 2, 2), TOP_LEFT));
        // The opposite corner, two pixels in from each edge, shows that the decode reached the
        // last rows and columns.
        EXPECT_TRUE(near(colourAt(result->image, c.width - 3, c.height - 3), BOTTOM_RIGHT));
    }

    INSTANTIATE_TEST_SUITE_P(Formats, DecodedSize,
        testing::Values(SizeCase { "jpeg", 800, 600 }, SizeCase { "jpeg", 600, 800 }, SizeCase { "jpeg", 500, 500 },
            SizeCase { "jpeg", 230, 115 }, SizeCase { "png", 800, 600 }, SizeCase { "png", 600, 800 },
            SizeCase { "png", 500, 500 }, SizeCase { "png", 230, 115 }, SizeCase { "bmp", 230, 115 }, SizeCase { "webp", 230, 115 },
            SizeCase { "webp", 600, 800 }));

    // Sizes above the bound decode reduced, while the full size stays the picture's own.

    struct BoundCase {
        const char* format;
        bool progressive;
        int width;
        int height;
        int bound;
        // The long side becomes the bound and the other follows in proportion: 4000 x 3000 under
        // 1024 gives 3000 * 1024 / 4000 = 768, and 800 x 600 under 400 gives 300.
        QSize decoded;
    };

    class DecodedUnderBound : public testing::TestWithParam<BoundCase> { };

    TEST_P(DecodedUnderBound, ShrinksOnlyTheDecodedPixels)
    {
        const BoundCase c = GetParam();
        // Only the encoder is told about progressive; the decoder gets bare bytes with neither a
        // file name nor a format, so it has to recognise them by content.
        const QByteArray bytes = encode(quadrants(c.width, c.height), c.format, { .progressive = c.progressive });
        const DecodedPicture result = PictureDecoder(c.bound).decodeBytes(bytes);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result->fullWidth, c.width);
        EXPECT_EQ(result->fullHeight, c.height);
        EXPECT_EQ(result->image.size(), c.decoded);
        EXPECT_TRUE(near(colourAt(result->image, 2, 2), TOP_LEFT));
        // Tells scaling from cropping: the left 1024 columns of a 4000 wide picture all lie in its
        // left half, so a cropped result would show the left colour here.
        EXPECT_TRUE(near(colourAt(result->image, c.decoded.width() - 3, 2), TOP_RIGHT));
    }

    INSTANTIATE_TEST_SUITE_P(Bounds, DecodedUnderBound,
        testing::Values(BoundCase { "jpeg", false, 4000, 3000, 1024, { 1024, 768 } },
            BoundCase { "jpeg", true, 4000, 3000, 1024, { 1024, 768 } },
            BoundCase { "jpeg", false, 3000, 4000, 1024, { 768, 1024 } },
            BoundCase { "png", false, 4000, 3000, 1024, { 1024, 768 } },
            BoundCase { "bmp", false, 2000, 1500, 1024, { 1024, 768 } },
            BoundCase { "webp", false, 4000, 3000, 1024, { 1024, 768 } },
            BoundCase { "jpeg", false, 800, 600, 400, { 400, 300 } }));

    // The EXIF orientation turns the picture as shown: its full size and where its corners land.

    struct OrientationCase {
        int orientation;
        // True for the quarter turns, 6 and 8, where the stored 80 x 40 is shown as 40 x 80; a
        // half turn keeps the sides as they are.
        bool swapsSides;
        QColor shownTopLeft;
        QColor shownTopRight;
    };

    class ExifOrientation : public testing::TestWithParam<OrientationCase> { };

    TEST_P(ExifOrientation, TurnsThePictureAsShown)
    {
        const OrientationCase c = GetParam();
        // The sides are unequal on purpose: with a square picture a missing swap of width and
        // height would go unnoticed.
        const QByteArray jpeg = withExifOrientation(encode(quadrants(80, 40), "jpeg"), c.orientation);
        const DecodedPicture result = PictureDecoder(BOUND).decodeBytes(jpeg);
        ASSERT_TRUE(result.ok()) << result.error();
        const QSize shown = c.swapsSides ? QSize(40, 80) : QSize(80, 40);
        // The full size is expected as shown, after the turn, and not as the JPEG's frame header
        // stores it.
        EXPECT_EQ(QSize(result->fullWidth, result->fullHeight), shown);
        EXPECT_EQ(result->image.size(), shown);
        EXPECT_TRUE(near(colourAt(result->image, 3, 3), c.shownTopLeft));
        EXPECT_TRUE(near(colourAt(result->image, shown.width() - 4, 3), c.shownTopRight));
    }

    // Orientation 6 is shown turned a quarter clockwise, so the stored bottom left lands at the
    // top left and the stored top left at the top right. Orientation 8 turns the other way, which
    // brings the stored top right to the top left. Two neighbouring corners are enough to tell
    // these turns apart.
    INSTANTIATE_TEST_SUITE_P(Orientations, ExifOrientation,
        testing::Values(OrientationCase { 1, false, TOP_LEFT, TOP_RIGHT },
            OrientationCase { 3, false, BOTTOM_RIGHT, BOTTOM_LEFT },
            OrientationCase { 6, true, BOTTOM_LEFT, TOP_LEFT },
            OrientationCase { 8, true, TOP_RIGHT, BOTTOM_RIGHT }));

    TEST(PictureDecoder, ATurnedLargePhotoIsReducedOnItsShownLongSide)
    {
        const QByteArray jpeg = withExifOrientation(encode(quadrants(4000, 3000), "jpeg"), 6);
        const DecodedPicture result = PictureDecoder(BOUND).decodeBytes(jpeg);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(QSize(result->fullWidth, result->fullHeight), QSize(3000, 4000));
        // The stored 4000 x 3000 is shown as 3000 x 4000, so the bound applies to the height: 3000
        // * 1024 / 4000 = 768 wide.
        EXPECT_EQ(result->image.size(), QSize(768, 1024));
        // After the clockwise turn the stored top left sits at the right end of the top row, whose
        // last column is 767.
        EXPECT_TRUE(near(colourAt(result->image, 767 - 3, 3), TOP_LEFT));
    }

    // Bytes a phone may put after the end of a picture do not make it look damaged.

    struct TrailerCase {
        const char* name;
        const char* format;
        QByteArray trailer;
    };

    class Trailer : public testing::TestWithParam<TrailerCase> { };

    TEST_P(Trailer, IsIgnored)
    {
        const TrailerCase c = GetParam();
        // The trailer follows a complete picture, so a reader that expects the end marker in the
        // very last bytes would wrongly refuse it.
        const QByteArray bytes = encode(quadrants(64, 48), c.format) + c.trailer;
        const DecodedPicture result = PictureDecoder(BOUND).decodeBytes(bytes);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(QSize(result->fullWidth, result->fullHeight), QSize(64, 48));
    }

    // The video bytes need their length, 30, spelled out, since a QByteArray made from a plain
    // literal would stop at the first zero. The literal is split after \x18 because the f that
    // follows is a hex digit and would be read as part of the escape. It ends with the bytes that
    // start a JPEG, which must not be taken for another picture.
    INSTANTIATE_TEST_SUITE_P(Trailers, Trailer,
        testing::Values(TrailerCase { "JpegZeros", "jpeg", QByteArray(512, '\0') },
            TrailerCase { "JpegVideo", "jpeg", QByteArray("\x00\x00\x00\x18" "ftypmp42 video follows \xFF\xD8\xFF", 30) },
            TrailerCase { "PngBytes", "png", QByteArray("after the end") }),
        [](const testing::TestParamInfo<TrailerCase>& info) { return std::string(info.param.name); });

    // Files that are not a whole, readable picture of a sensible size fail cleanly.

    struct BadFileCase {
        const char* name;
        // Makes the file inside the test's own folder and returns the path to decode. It runs in
        // the test body, so the table itself touches no disk.
        std::function<std::string(const FixtureDir&)> make;
        // Part of the reason, where it tells which check must stop the file; empty when any may.
        const char* reason = "";
    };

    class BadFile : public testing::TestWithParam<BadFileCase> { };

    TEST_P(BadFile, FailsWithAReason)
    {
        // Lives to the end of the test, so the folder is still there while the decoder reads from
        // it.
        FixtureDir dir;
        const std::string path = GetParam().make(dir);
        const DecodedPicture result = PictureDecoder(BOUND).decodeFile(path);
        EXPECT_TRUE(refusedWith(result, GetParam().reason));
    }

    QByteArray randomBytes(int size)
    {
        QByteArray bytes(size, '\0');
        // The fixed seed gives the same bytes on each run, so a failure on the noise file can be
        // repeated.
        QRandomGenerator generator(7);
        for (char& byte : bytes)
            byte = char(generator.bounded(256));
        return bytes;
    }

    // Rounds down for an odd size. The start of the file stays intact, so the format is still
    // recognised and the missing data is what has to be noticed.
    QByteArray firstHalf(const QByteArray& bytes) { return bytes.left(bytes.size() / 2); }

    // The sizes are chosen so that one check at a time can be the one that refuses. 40000 x 10 is
    // only 400,000 pixels, so its side must stop it, while 20000 x 20000 has shorter sides but 400
    // million pixels. The BMP's 6000 x 5000 at four bytes a pixel is about 114 MB, above the 85 MB
    // a whole decode may take by default. Rows with a reason fail if a different check gets there
    // first.
    const BadFileCase BAD_FILES[] = {
        { "Empty", [](const FixtureDir& d) { return d.write("empty.jpg", {}); } },
        { "RandomBytes", [](const FixtureDir& d) { return d.write("noise.jpg", randomBytes(4096)); } },
        { "TruncatedJpeg", [](const FixtureDir& d) { return d.write("cut.jpg", firstHalf(encode(quadrants(400, 300), "jpeg"))); },
            "ends before its declared size" },
        { "TruncatedProgressiveJpeg",
            [](const FixtureDir& d) { return d.write("cut.jpg", firstHalf(encode(quadrants(400, 300), "jpeg", { .progressive = true }))); } },
        { "JpegWithoutItsEndMarker",
            [](const FixtureDir& d) {
                const QByteArray jpeg = encode(quadrants(400, 300), "jpeg");
                // Drops the two bytes of the end marker and nothing else: even with its scan data
                // complete, the file is expected to be refused.
                return d.write("no-end.jpg", jpeg.left(jpeg.size() - 2));
            } },
        { "TruncatedWebp", [](const FixtureDir& d) { return d.write("cut.webp", firstHalf(encode(quadrants(400, 300), "webp"))); } },
        { "TruncatedPng", [](const FixtureDir& d) { return d.write("cut.png", firstHalf(encode(quadrants(400, 300), "png"))); } },
        { "PngChunkClaimingAGigabyte", [](const FixtureDir& d) { return d.write("lie.png", pngWithLyingTextChunk(1u << 30)); },
            "more than the file holds" },
        { "PngClaimingNoSize", [](const FixtureDir& d) { return d.write("zero.png", pngClaimingSize(0, 0)); } },
        { "PngClaimingAHugeSide", [](const FixtureDir& d) { return d.write("wide.png", pngClaimingSize(40000, 10)); }, "too large (" },
        { "PngClaimingTooManyPixels", [](const FixtureDir& d) { return d.write("many.png", pngClaimingSize(20000, 20000)); }, "too many pixels" },
        { "BmpTooLargeToDecodeWhole", [](const FixtureDir& d) { return d.write("big.bmp", bmpHeaderClaimingSize(6000, 5000)); }, "too large to decode" },
        { "JpegCutInsideItsHeader", [](const FixtureDir& d) { return d.write("head.jpg", encode(quadrants(40, 30), "jpeg").left(40)); } },
        { "JpegWithAnEmbeddedEndBeforeItsScan",
            [](const FixtureDir& d) {
                // An APP segment holding a thumbnail's end marker must not count as the end.
                QByteArray jpeg = encode(quadrants(400, 300), "jpeg");
                // Goes in right after the two-byte start marker. The segment length of 6 counts
                // its own two bytes, leaving four of payload that begin with FF D9. The explicit 8
                // keeps the zero bytes in the array.
                jpeg.insert(2, QByteArray("\xFF\xE2\x00\x06\xFF\xD9\x00\x00", 8));
                // Cutting the file in half removes the real end marker, so the one inside the
                // segment is what a plain search would find.
                return d.write("embedded.jpg", jpeg.left(jpeg.size() / 2));
            },
            "ends before its declared size" },
        { "SvgDrawing",
            [](const FixtureDir& d) {
                // Dashed shapes, the kind that takes seconds to draw, are refused before drawing.
                return d.write("drawing.svg",
                    "<svg xmlns='http://www.w3.org/2000/svg' width='4000' height='4000'>"
                    "<circle cx='2000' cy='2000' r='1900' fill='none' stroke='black' stroke-dasharray='0.01 0.01'/></svg>");
            },
            "a vector drawing, not a photo" },
        { "TextNamedJpg", [](const FixtureDir& d) { return d.write("notes.jpg", "These are not the pixels you are looking for.\n"); } },
        { "HeicContainer",
            [](const FixtureDir& d) { return d.write("photo.heic", QByteArray("\x00\x00\x00\x18" "ftypheic\x00\x00\x00\x00mif1heic", 24) + randomBytes(256)); } },
        { "Folder", [](const FixtureDir& d) { return d.makeFolder("album.jpg"); }, "folder" },
        { "MissingPath", [](const FixtureDir& d) { return d.path("never-written.jpg"); }, "no such file" },
        { "EmptyPath", [](const FixtureDir&) { return std::string(); } },
    };

    // The generator's names become part of the test names, so each must be unique in its table and
    // made of letters and digits.
    INSTANTIATE_TEST_SUITE_P(Files, BadFile, testing::ValuesIn(BAD_FILES),
        [](const testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

    // The structure walkers on their own, where the reason matters more than the outcome.

    struct StructureCase {
        const char* name;
        std::function<QByteArray()> bytes;
        // Returns the reason the structure is wrong, or an empty string when it is sound.
        std::function<std::string(const QByteArray&)> check;
        bool passes;
    };

    class Structure : public testing::TestWithParam<StructureCase> { };

    TEST_P(Structure, IsJudged)
    {
        const StructureCase& c = GetParam();
        // Both sides are booleans: a case with passes false needs a reason that is not empty, but
        // its wording is left open.
        EXPECT_EQ(c.check(c.bytes()).empty(), c.passes);
    }

    // The two chunk lengths probe different rules. 1000 is a legal length that runs past the end
    // of this small file, while 0x80000000 is one more than the 2^31 - 1 that PNG allows for a
    // chunk.
    const StructureCase STRUCTURES[] = {
        { "WholePng", [] { return encode(quadrants(40, 30), "png"); }, pictures::pngStructureError, true },
        { "PngWithoutEnd",
            [] {
                const QByteArray png = encode(quadrants(40, 30), "png");
                // The closing IEND chunk is 12 bytes: four of length, four of type, no data and
                // four of checksum. What remains is whole chunks without the last one.
                return png.left(png.size() - 12);
            },
            pictures::pngStructureError, false },
        { "PngChunkLongerThanTheFile", [] { return pngWithLyingTextChunk(1000); }, pictures::pngStructureError, false },
        { "PngChunkBeyondTheFormatsLimit", [] { return pngWithLyingTextChunk(0x80000000u); }, pictures::pngStructureError, false },
    };

    INSTANTIATE_TEST_SUITE_P(Walkers, Structure, testing::ValuesIn(STRUCTURES),
        [](const testing::TestParamInfo<StructureCase>& info) { return std::string(info.param.name); });

    // A JPEG whose frame header declares more pixels than its data hold: the decoder itself finds
    // its data ending early, where a look for the end marker alone would show a flat grey picture.

    struct DeclaredCase {
        const char* name;
        bool progressive;
        int width;
        int height;
        // The progressive ones this large would need more than the budget for their coefficients,
        // which the header alone tells, so they are refused before any data is read.
        const char* reason;
    };

    class DeclaredLargerThanItsData : public testing::TestWithParam<DeclaredCase> { };

    TEST_P(DeclaredLargerThanItsData, IsALoadFailure)
    {
        const DeclaredCase c = GetParam();
        // The scan data stay those of a 160 x 120 picture; only the size in the header changes.
        const QByteArray jpeg = withDeclaredSize(encode(quadrants(160, 120), "jpeg", { .progressive = c.progressive }), c.width, c.height);
        const DecodedPicture result = PictureDecoder(BOUND).decodeBytes(jpeg);
        EXPECT_TRUE(refusedWith(result, c.reason));
    }

    // Wide holds 99,990,000 pixels, nearly the 100 million of Square, but on a far longer side.
    // The slight cases miss only as much data as the picture has, 160 x 240 being twice the height
    // and 320 x 120 twice the width, so a small shortfall has to be caught as well.
    INSTANTIATE_TEST_SUITE_P(Jpegs, DeclaredLargerThanItsData,
        testing::Values(DeclaredCase { "Square", false, 10000, 10000, "ends before its declared size" },
            DeclaredCase { "Wide", false, 30000, 3333, "ends before its declared size" },
            DeclaredCase { "Slightly", false, 160, 240, "ends before its declared size" },
            DeclaredCase { "ProgressiveSlightly", true, 320, 120, "ends before its declared size" },
            DeclaredCase { "ProgressiveSquare", true, 10000, 10000, "memory budget" },
            DeclaredCase { "ProgressiveWide", true, 30000, 3333, "memory budget" }),
        [](const testing::TestParamInfo<DeclaredCase>& info) { return std::string(info.param.name); });

    // libjpeg steps over stray bytes between markers, so a file with them is a JPEG: read by the
    // JPEG decoder and held to its budget, never left to a reader that counts only its output.

    struct StrayCase {
        const char* name;
        QByteArray stray;
    };

    // Used by two tests, so each kind of stray bytes is tried both on a picture that must load and
    // on one that must be refused.
    class StrayBytesAfterTheStart : public testing::TestWithParam<StrayCase> { };

    TEST_P(StrayBytesAfterTheStart, AreSteppedOverAsLibjpegDoes)
    {
        // Progressive, so the picture takes the same path as the huge one in the next test, whose
        // budget check concerns coefficients held in memory.
        const QByteArray jpeg = withBytesAfterStart(encode(quadrants(64, 48), "jpeg", { .progressive = true }), GetParam().stray);
        const DecodedPicture result = PictureDecoder(BOUND).decodeBytes(jpeg);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(QSize(result->fullWidth, result->fullHeight), QSize(64, 48));
        EXPECT_TRUE(near(colourAt(result->image, 2, 2), TOP_LEFT));
    }

    TEST_P(StrayBytesAfterTheStart, LeaveAHugeDeclaredSizeToTheMemoryBudget)
    {
        // A progressive CMYK JPEG of a few hundred bytes declaring 250 megapixels, whose
        // coefficients alone would take 1.9 GB.
        const QByteArray jpeg = withBytesAfterStart(withDeclaredSize(cmykJpeg(16, 16, true), 16000, 15625), GetParam().stray);
        // 16000 x 15625 is 250 million pixels; four components of two bytes each make
        // 2,000,000,000 bytes. Any other reason would mean the stray bytes had sent the file to a
        // different reader.
        EXPECT_TRUE(refusedWith(PictureDecoder(BOUND).decodeBytes(jpeg), "memory budget"));
    }

    // None is the control, with nothing inserted. FF 00 looks like the start of a marker but is
    // not one, and needs its length of 2 because the array would otherwise end before the zero.
    INSTANTIATE_TEST_SUITE_P(Jpegs, StrayBytesAfterTheStart,
        testing::Values(StrayCase { "None", {} }, StrayCase { "OneByte", QByteArray("\x19", 1) }, StrayCase { "Zeros", QByteArray(3, '\0') },
            StrayCase { "StuffedZero", QByteArray("\xFF\x00", 2) }, StrayCase { "Text", QByteArray("not a marker") }),
        [](const testing::TestParamInfo<StrayCase>& info) { return std::string(info.param.name); });

    TEST(PictureDecoder, ACmykJpegShowsItsColours)
    {
        // The premise of the fixture above, decoded at its own size.
        const DecodedPicture result = PictureDecoder(BOUND).decodeBytes(withBytesAfterStart(cmykJpeg(64, 48, true), QByteArray("\x19", 1)));
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_TRUE(near(colourAt(result->image, 2, 2), TOP_LEFT));
        // 61 and 45 are 64 - 3 and 48 - 3, the same distance from the far corner as in the size
        // tests.
        EXPECT_TRUE(near(colourAt(result->image, 61, 45), BOTTOM_RIGHT));
    }

    // A gallery's thumbnails: a JPEG's own where it serves, else the picture DCT-scaled.

    QImage flat(int width, int height, const QColor& colour)
    {
        QImage image(width, height, QImage::Format_RGB32);
        // A QImage made from a size and format starts with undefined pixels, so the fill has to
        // cover it before it is encoded.
        image.fill(colour);
        return image;
    }

    // Must stay clearly different from TOP_LEFT and BOTTOM_LEFT, or the test could not tell the
    // embedded thumbnail from the picture itself.
    const QColor THUMBNAIL_COLOUR = Qt::cyan;

    struct ThumbnailCase {
        const char* name;
        int side;
        // An empty function stands for a photo without a thumbnail; the test checks for it before
        // calling, since calling an empty std::function throws.
        std::function<QByteArray()> thumbnail; // the EXIF thumbnail, or none
        int orientation;
        bool ownShows; // whether the JPEG's own thumbnail is what is handed on
        QSize decoded;
    };

    class Thumbnail : public testing::TestWithParam<ThumbnailCase> { };

    TEST_P(Thumbnail, IsTheJpegsOwnWhereItServes)
    {
        const ThumbnailCase& c = GetParam();
        const QByteArray photo = withExif(encode(quadrants(1600, 1200), "jpeg"), c.orientation, c.thumbnail ? c.thumbnail() : QByteArray());
        const DecodedPicture result = PictureDecoder(c.side).thumbnailOfBytes(photo);
        ASSERT_TRUE(result.ok()) << result.error();
        const bool turned = c.orientation == 6;
        // The full size comes from the photo even when the pixels come from its small thumbnail.
        EXPECT_EQ(QSize(result->fullWidth, result->fullHeight), turned ? QSize(1200, 1600) : QSize(1600, 1200));
        EXPECT_EQ(result->image.size(), c.decoded);
        // With orientation 6 the corner shown at the top left is the stored bottom left, which is
        // what a reduced picture must have there. The thumbnail is one flat colour, so turning it
        // does not change the expected value.
        EXPECT_TRUE(near(colourAt(result->image, 2, 2), c.ownShows ? THUMBNAIL_COLOUR : turned ? BOTTOM_LEFT : TOP_LEFT));
    }

    QByteArray thumbnailOf(int width, int height) { return encode(flat(width, height, THUMBNAIL_COLOUR), "jpeg"); }

    // A thumbnail serves when its long side is at least the side asked for and its shape is the
    // photo's. 160 x 120 matches 1600 x 1200 and is reduced to 128 x 96 or kept at 160, but is too
    // short for 200, where the photo itself gives 200 x 150. 160 x 90 has another shape. A broken
    // thumbnail makes the decoder fall back to the photo, not fail.
    const ThumbnailCase THUMBNAILS[] = {
        { "LongerThanAsked", 128, [] { return thumbnailOf(160, 120); }, 1, true, { 128, 96 } },
        { "AsLongAsAsked", 160, [] { return thumbnailOf(160, 120); }, 1, true, { 160, 120 } },
        { "ShorterThanAsked", 200, [] { return thumbnailOf(160, 120); }, 1, false, { 200, 150 } },
        { "OfAnotherShape", 128, [] { return thumbnailOf(160, 90); }, 1, false, { 128, 96 } },
        { "NotAJpeg", 128, [] { return QByteArray("not a thumbnail at all"); }, 1, false, { 128, 96 } },
        { "CutShort", 128, [] { return firstHalf(thumbnailOf(160, 120)); }, 1, false, { 128, 96 } },
        { "TurnedWithThePicture", 128, [] { return thumbnailOf(160, 120); }, 6, true, { 96, 128 } },
        { "None", 128, nullptr, 1, false, { 128, 96 } },
    };

    INSTANTIATE_TEST_SUITE_P(Jpegs, Thumbnail, testing::ValuesIn(THUMBNAILS),
        [](const testing::TestParamInfo<ThumbnailCase>& info) { return std::string(info.param.name); });

    TEST(PictureDecoder, AThumbnailOfAPngIsShrunkWhileRead)
    {
        const DecodedPicture result = PictureDecoder(128).thumbnailOfBytes(encode(quadrants(1600, 1200), "png"));
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result->image.size(), QSize(128, 96));
        EXPECT_EQ(QSize(result->fullWidth, result->fullHeight), QSize(1600, 1200));
        // The far corner has the right colour only if the rows were read through to the bottom.
        EXPECT_TRUE(near(colourAt(result->image, 125, 93), BOTTOM_RIGHT));
    }

    TEST(PictureDecoder, AThumbnailOfAProgressiveJpegIsMadeOfItsFirstScans)
    {
        // At 1/8 a block is its DC coefficient: the scans of AC coefficients that follow are not
        // read at all, so a file cut among them still gives the thumbnail, for less work.
        const QByteArray photo = encode(quadrants(1600, 1200), "jpeg", { .progressive = true });
        // One decoder serves both calls, so the bound and budget are equal and the two work
        // figures can be compared.
        const PictureDecoder decoder(128);
        const DecodedPicture whole = decoder.decodeBytes(photo);
        const DecodedPicture thumbnail = decoder.thumbnailOfBytes(photo);
        ASSERT_TRUE(whole.ok()) << whole.error();
        ASSERT_TRUE(thumbnail.ok()) << thumbnail.error();
        EXPECT_EQ(thumbnail->image.size(), QSize(128, 96));
        // The thumbnail has to cost less than half of the full decode, not merely a little less.
        EXPECT_LT(thumbnail->work * 2, whole->work);
        // Both images are 128 x 96, so the same coordinates name the same spot in each.
        for (const QPoint at : { QPoint(2, 2), QPoint(125, 2), QPoint(2, 93), QPoint(125, 93) })
            EXPECT_TRUE(near(colourAt(thumbnail->image, at.x(), at.y()), colourAt(whole->image, at.x(), at.y())));

        // Multiplies before dividing, which keeps two thirds; 2 / 3 on its own would be zero.
        const QByteArray cut = photo.left(photo.size() * 2 / 3);
        // The same bytes must fail here and succeed just below: a full decode insists on complete
        // data, a thumbnail only on the scans it uses.
        EXPECT_TRUE(refusedWith(decoder.decodeBytes(cut), "ends before its declared size"));
        const DecodedPicture fromTheCut = decoder.thumbnailOfBytes(cut);
        ASSERT_TRUE(fromTheCut.ok()) << fromTheCut.error();
        EXPECT_TRUE(near(colourAt(fromTheCut->image, 125, 93), BOTTOM_RIGHT));
    }

    // The shrinker's averages are the rounded quotients of each box's sums, whatever the box holds:
    // one pixel, a few, or more than its reciprocals are kept for.

    class Shrunk : public testing::TestWithParam<QSize> { };

    TEST_P(Shrunk, AveragesEachBoxExactly)
    {
        // At 1 x 1 a single box takes all 16,810,000 pixels, and a channel's sum can reach
        // 4,286,550,000. That is beyond a signed 32-bit integer, so the sums below are 64 bits
        // wide.
        constexpr int WIDTH = 4100, HEIGHT = 4100;
        const QSize out = GetParam();
        QImage shrunk(out, QImage::Format_ARGB32_Premultiplied);
        pictures::RowShrinker shrinker(WIDTH, HEIGHT, &shrunk);
        // Four bytes a pixel, of which the loop fills three. The fourth stays 0, yet the expected
        // pixels are opaque, so with true passed to addRow the alpha must not come from the row.
        std::vector<uint8_t> row(size_t(WIDTH) * 4);
        std::vector<uint64_t> sums(size_t(out.width()) * out.height() * 4), counts(size_t(out.width()) * out.height());
        QRandomGenerator generator(11);
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                // Maps a source pixel to its box by rounding down. With 7 columns, x = 585 gives
                // 4095 / 4100 = 0 and x = 586 gives 4102 / 4100 = 1, so the first box is 586
                // columns wide. The shrinker must draw its borders at the same places, or the
                // averages differ.
                const size_t box = size_t(int64_t(y) * out.height() / HEIGHT) * out.width() + size_t(int64_t(x) * out.width() / WIDTH);
                for (int c = 0; c < 3; ++c) {
                    row[size_t(x) * 4 + c] = uint8_t(generator.bounded(256));
                    sums[box * 4 + c] += row[size_t(x) * 4 + c];
                }
                // Counted once per pixel, outside the channel loop, because it is the divisor for
                // each channel.
                ++counts[box];
            }
            shrinker.addRow(row.data(), true);
        }
        // Called after the last row and before any pixel of the result is read.
        shrinker.finish();
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                const size_t box = size_t(y) * out.width() + size_t(x);
                // Adding half the count rounds to the nearest value, halves upwards: a sum of 7
                // over 2 pixels gives (7 + 1) / 2 = 4. No count is zero, as no output size in the
                // table exceeds the source's.
                const auto average = [&](int c) { return int((sums[box * 4 + c] + counts[box] / 2) / counts[box]); };
                // The row holds blue, green and red in that order, while qRgb takes red first,
                // hence 2, 1, 0. ASSERT stops at the first wrong pixel instead of reporting up to
                // millions of them.
                ASSERT_EQ(shrunk.pixel(x, y), qRgb(average(2), average(1), average(0))) << x << "," << y;
            }
        }
    }

    // From nearly one pixel a box to one box for all. At 4100 x 4099 the first output row averages
    // source rows 0 and 1, and each later one takes a single row.
    INSTANTIATE_TEST_SUITE_P(Sizes, Shrunk, testing::Values(QSize(4100, 4099), QSize(3000, 2000), QSize(1104, 828), QSize(7, 3), QSize(1, 1)));

    // The work a decode is charged is the file's own: a budget of exactly that lets it through,
    // and one unit less stops it, whatever machine runs it and however busy it is.

    struct WorkCase {
        const char* name;
        std::function<QByteArray()> bytes;
    };

    class WorkBudget : public testing::TestWithParam<WorkCase> { };

    TEST_P(WorkBudget, IsCountedExactlyForTheFile)
    {
        const QByteArray bytes = GetParam().bytes();
        // A first decode with the default budget measures the work; the two that follow use that
        // figure as their limit.
        const DecodedPicture measured = PictureDecoder(BOUND).decodeBytes(bytes);
        ASSERT_TRUE(measured.ok()) << measured.error();
        const int64_t work = measured->work;
        // With a work of zero, the last check would pass a negative budget and say nothing about
        // counting.
        ASSERT_GT(work, 0);
        const DecodedPicture exact = PictureDecoder(BOUND, { .work = work }).decodeBytes(bytes);
        ASSERT_TRUE(exact.ok()) << exact.error();
        // The charge must not depend on the limit: a tight budget gives the same count as a
        // generous one.
        EXPECT_EQ(exact->work, work);
        EXPECT_TRUE(refusedWith(PictureDecoder(BOUND, { .work = work - 1 }).decodeBytes(bytes), "too much work"));
    }

    // The 1600 x 1200 pictures are above the bound and come out reduced, the 800 x 600 BMP is
    // below it and comes out whole, so the count is checked for both.
    INSTANTIATE_TEST_SUITE_P(Formats, WorkBudget,
        testing::Values(WorkCase { "Jpeg", [] { return encode(quadrants(1600, 1200), "jpeg"); } },
            WorkCase { "ProgressiveJpeg", [] { return encode(quadrants(1600, 1200), "jpeg", { .progressive = true }); } },
            WorkCase { "Png", [] { return encode(quadrants(1600, 1200), "png"); } },
            WorkCase { "Webp", [] { return encode(quadrants(1600, 1200), "webp"); } },
            WorkCase { "Bmp", [] { return encode(quadrants(800, 600), "bmp"); } }),
        [](const testing::TestParamInfo<WorkCase>& info) { return std::string(info.param.name); });

    TEST(PictureDecoder, AJpegDeclaringItsOwnSizeStillLoads)
    {
        // The premise of the cases above: only the declared size was changed.
        const QByteArray jpeg = withDeclaredSize(encode(quadrants(160, 120), "jpeg"), 160, 120);
        EXPECT_TRUE(PictureDecoder(BOUND).decodeBytes(jpeg).ok());
    }

    TEST(PictureDecoder, ABoundBelowOnePixelStillDecodesOne)
    {
        const DecodedPicture result = PictureDecoder(0).decodeBytes(encode(quadrants(30, 20), "png"));
        ASSERT_TRUE(result.ok()) << result.error();
        // Both sides have to be held at one: scaling 30 x 20 to a long side of one leaves less
        // than a pixel for the short side.
        EXPECT_EQ(result->image.size(), QSize(1, 1));
        EXPECT_EQ(QSize(result->fullWidth, result->fullHeight), QSize(30, 20));
    }

    // Restores Qt's process-wide allocation limit when a test that sets it ends.
    class AllocationLimit {
    public:
        // The member _saved is initialised before this body runs, so it holds the limit from
        // before the change.
        explicit AllocationLimit(int mb) { QImageReader::setAllocationLimit(mb); }
        // Also runs when a failed ASSERT returns from the test early, so the limit does not leak
        // into later tests.
        ~AllocationLimit() { QImageReader::setAllocationLimit(_saved); }

    private:
        int _saved = QImageReader::allocationLimit();
    };

    TEST(PictureDecoder, DecodesALargeJpegWithinTheLimitItSets)
    {
        // 6400 x 4800 at four bytes a pixel needs 117 MB whole, beyond the 64 MB limit: only a decode
        // straight to the reduced size gets through.
        const PictureDecoder decoder(BOUND);
        // Has to come before applyAllocationLimit, or it would save the decoder's limit as the one
        // to restore. In Qt 0 means no limit, so the check after the call can only pass if the
        // decoder set its own.
        AllocationLimit restore(0);
        decoder.applyAllocationLimit();
        EXPECT_EQ(QImageReader::allocationLimit(), decoder.wholeDecodeLimitMb());
        const DecodedPicture result = decoder.decodeBytes(encode(quadrants(6400, 4800), "jpeg"));
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(result->image.size(), QSize(1024, 768));
        EXPECT_EQ(QSize(result->fullWidth, result->fullHeight), QSize(6400, 4800));
    }

    TEST(PictureDecoder, RefusesAWholeDecodeBeyondItsBudget)
    {
        // A BMP cannot be decoded at a reduced size; 2000 x 2000 at four bytes a pixel needs 16 MB,
        // more than a third of a 30 MB budget. Qt's own limit is lifted so only the decoder's check
        // stands in the way.
        AllocationLimit restore(0);
        // 30 << 20 is 31,457,280 bytes, a third of which is 10,485,760, against the 16,000,000 the
        // picture needs. Members not named in the braces keep their defaults.
        const PictureDecoder decoder(BOUND, { .memoryBytes = int64_t(30) << 20 });
        const DecodedPicture result = decoder.decodeBytes(encode(quadrants(2000, 2000), "bmp"));
        EXPECT_TRUE(refusedWith(result, "too large to decode in this format"));
        // The same picture loads under the default budget, so it was the size against the budget
        // that stopped it, not the format.
        EXPECT_TRUE(PictureDecoder(BOUND).decodeBytes(encode(quadrants(2000, 2000), "bmp")).ok());
    }

    TEST(PictureDecoder, AWholeDecodeMayTakeAThirdOfTheBudget)
    {
        // A third in whole megabytes, rounded down: 64 / 3 gives 21, and 85 means a default budget
        // of at least 255 MB and less than 258.
        EXPECT_EQ(PictureDecoder(BOUND).wholeDecodeLimitMb(), 85);
        EXPECT_EQ(PictureDecoder(BOUND, { .memoryBytes = int64_t(64) << 20 }).wholeDecodeLimitMb(), 21);
    }

}
}
