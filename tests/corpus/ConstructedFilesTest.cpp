// Files made here for dangers the packaged corpora lack: a PNG whose text chunk claims about a
// gigabyte, which libpng would allocate while reading the header, a tiny JPEG declaring gigabytes
// of coefficients behind a stray byte, and HEIC photos, which no Qt 6 reader on Debian decodes.

#include "BigPictures.h"
#include "CorpusApp.h"
#include "HeapMeter.h"
#include "PictureFixtures.h"

#include "platform/pictures/PictureDecoder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace corpus {
namespace {

    constexpr uint32_t GIGABYTE_CLAIM = 0x3FFFFFF0;
    // Enough to tell apart from anything a 218-byte file needs, small enough not to burden a test
    // run: libpng fills what it allocates for a chunk.
    constexpr uint32_t MODEST_CLAIM = 48u << 20;
    constexpr int LIAR_FILE_SIZE = 218;

    uint32_t crc32(const QByteArray& bytes)
    {
        uint32_t crc = 0xFFFFFFFF;
        for (char byte : bytes) {
            crc ^= uint8_t(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
        return ~crc;
    }

    QByteArray bigEndian(uint32_t value)
    {
        const char bytes[] = { char(value >> 24), char(value >> 16), char(value >> 8), char(value) };
        return QByteArray(bytes, 4);
    }

    // A chunk with a correct checksum, so libpng trusts it as far as its length.
    QByteArray chunk(const char* type, const QByteArray& data, uint32_t claimedLength)
    {
        const QByteArray typed = QByteArray(type) + data;
        return bigEndian(claimedLength) + typed + bigEndian(crc32(typed));
    }

    QByteArray ihdr(uint32_t width, uint32_t height)
    {
        const QByteArray data = bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
        return chunk("IHDR", data, 13);
    }

    // A small PNG header followed by a chunk of `type` that claims about a gigabyte and holds only
    // what is left of the 218 bytes.
    QByteArray pngWithLyingChunk(const char* type, uint32_t claim = GIGABYTE_CLAIM)
    {
        QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8) + ihdr(64, 48);
        bytes += bigEndian(claim) + type;
        bytes += QByteArray(LIAR_FILE_SIZE - bytes.size(), 'a');
        return bytes;
    }

    // An ISO media file as phones write HEIC photos: a file-type box naming the brand, then the
    // start of the metadata box that would describe the image items.
    QByteArray heifFile(const char* brand)
    {
        QByteArray ftyp = QByteArray("ftyp") + brand + QByteArray(4, '\0') + "mif1" + brand;
        QByteArray meta = QByteArray("meta") + QByteArray(4, '\0') + bigEndian(33) + "hdlr" + QByteArray(8, '\0') + "pict"
            + QByteArray(13, '\0');
        return bigEndian(uint32_t(ftyp.size() + 4)) + ftyp + bigEndian(uint32_t(meta.size() + 4)) + meta;
    }

    std::string writeFile(const QTemporaryDir& folder, const std::string& name, const QByteArray& bytes)
    {
        const std::string path = folder.filePath(QString::fromStdString(name)).toStdString();
        std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
        return path;
    }

    struct Made {
        const char* name;
        QByteArray bytes;
        const char* reasonContains;
    };

    TEST(ConstructedFiles, areRefusedBeforeDecodingAndChangeNothing)
    {
        const Made files[] = {
            { "text-claims-a-gigabyte.png", pngWithLyingChunk("tEXt"), "claims" },
            { "profile-claims-a-gigabyte.png", pngWithLyingChunk("iCCP"), "claims" },
            { "compressed-text-claims-a-gigabyte.png", pngWithLyingChunk("zTXt"), "claims" },
            { "photo.heic", heifFile("heic"), "not a picture in a readable format" },
            { "photo.heif", heifFile("heix"), "not a picture in a readable format" },
            // A progressive CMYK JPEG of a few hundred bytes declaring 250 megapixels (1.9 GB of
            // coefficients), with a stray byte after its start marker that libjpeg steps over.
            { "stray-byte-cmyk.jpg",
                pictures::test::withBytesAfterStart(pictures::test::withDeclaredSize(pictures::test::cmykJpeg(16, 16, true), 16000, 15625),
                    QByteArray("\x19", 1)),
                "memory budget" },
        };
        QTemporaryDir folder;
        qtplatform::QtPictureLoader loader;
        for (const Made& made : files) {
            SCOPED_TRACE(made.name);
            const std::string path = writeFile(folder, made.name, made.bytes);
            for (bool async : { false, true }) {
                CorpusApp app(loader);
                app.press("maleBtn");
                app.press("insertBtn");
                HeapMeter::restart();
                app.cameraRoll.simulateSelect(path, async);
                loader.waitForDecodes();
                QCoreApplication::processEvents();
                app.advance(10);
                ASSERT_NE(app.pictures.latest(), nullptr);
                EXPECT_NE(app.pictures.latest()->error().find(made.reasonContains), std::string::npos) << app.pictures.latest()->error();
                EXPECT_EQ(app.placedPicture(), nullptr);
                EXPECT_TRUE(app.shown("insertBtn"));
                EXPECT_TRUE(app.shown("makeBtn"));
                EXPECT_FALSE(app.shown("scanBtn"));
                if (HeapMeter::available()) {
                    EXPECT_LT(HeapMeter::largestRequest(), 16 << 20) << "something allocated for the lie";
                }
            }
        }
    }

    // The premise of the test above: the made PNG is the dangerous kind, and without the decoder's
    // walk over the chunks the reader asks for whatever the chunk claims (here a smaller lie, since
    // a gigabyte would really be taken).
    TEST(ConstructedFiles, withoutTheWalkTheReaderAllocatesWhatTheChunkClaims)
    {
        if (!HeapMeter::available())
            GTEST_SKIP() << "the heap cannot be measured in this build";
        const QByteArray bytes = pngWithLyingChunk("tEXt", MODEST_CLAIM);
        ASSERT_EQ(bytes.size(), LIAR_FILE_SIZE);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        HeapMeter::restart();
        QImage image;
        EXPECT_FALSE(reader.read(&image));
        EXPECT_GE(HeapMeter::largestRequest(), int64_t(MODEST_CLAIM));
    }
    // About 99 MB of segments a JPEG may carry as many of as it likes (each at most 64 KiB), put
    // right after its start: `first` opens the first of them, the rest is filler.
    QByteArray jpegBehindSegments(const QByteArray& jpeg, unsigned char marker, const QByteArray& first = {})
    {
        constexpr int SEGMENT = 65533;
        constexpr int64_t TOTAL = int64_t(99) << 20;
        QByteArray out = jpeg.left(2);
        out.reserve(qsizetype(TOTAL + jpeg.size() + SEGMENT));
        for (int64_t held = 0; held < TOTAL; held += SEGMENT + 4) {
            const QByteArray payload = (held == 0 ? first : QByteArray()) + QByteArray(SEGMENT - (held == 0 ? first.size() : 0), 'x');
            out += char(0xFF);
            out += char(marker);
            out += char((payload.size() + 2) >> 8);
            out += char((payload.size() + 2) & 0xFF);
            out += payload;
        }
        return out + jpeg.mid(2);
    }

    // About 99 MB of text chunks of a megabyte each, after the PNG's header.
    QByteArray pngBehindTexts(const QByteArray& png, const char* type, const QByteArray& keyword)
    {
        const qsizetype afterHeader = 8 + 12 + 13;
        QByteArray out = png.left(afterHeader);
        const QByteArray text = pictures::test::pngChunk(type, keyword + QByteArray(1 << 20, 'y'));
        for (int i = 0; i < 99; ++i)
            out += text;
        return out + png.mid(afterHeader);
    }

    // Pictures that carry far more metadata than pixels are placed, and what their decode holds at
    // its peak is the file's own bytes and not much more: comments, EXIF and texts are stepped
    // over, never kept. The orientation is still found behind all of them.
    TEST(ConstructedFiles, metadataHeavyPicturesArePlacedWithinTheBudget)
    {
        struct Heavy {
            const char* name;
            std::function<QByteArray()> make;
            QSize shown; // the full size as the app places it
        };
        const QByteArray jpeg = pictures::test::encode(pictures::test::quadrants(64, 48), "jpeg");
        const QByteArray png = pictures::test::encode(pictures::test::quadrants(64, 48), "png");
        const Heavy files[] = {
            { "comments.jpg", [&] { return jpegBehindSegments(jpeg, 0xFE); }, { 64, 48 } },
            { "exif-filler.jpg", [&] { return jpegBehindSegments(jpeg, 0xE1, QByteArray("Exif\0\0", 6)); }, { 64, 48 } },
            { "turned-behind-comments.jpg", [&] { return jpegBehindSegments(pictures::test::withExifOrientation(jpeg, 6), 0xFE); }, { 48, 64 } },
            { "texts.png", [&] { return pngBehindTexts(png, "tEXt", QByteArray("Comment\0", 8)); }, { 64, 48 } },
            { "international-texts.png", [&] { return pngBehindTexts(png, "iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22)); }, { 64, 48 } },
        };
        QTemporaryDir folder;
        qtplatform::QtPictureLoader loader;
        for (const Heavy& heavy : files) {
            SCOPED_TRACE(heavy.name);
            const std::string path = writeFile(folder, heavy.name, heavy.make());
            for (bool async : { false, true }) {
                CorpusApp app(loader);
                app.press("maleBtn");
                app.press("insertBtn");
                HeapMeter::restart();
                app.cameraRoll.simulateSelect(path, async);
                loader.waitForDecodes();
                QCoreApplication::processEvents();
                app.advance(10);
                const qtplatform::QtPictureLoad* placed = app.placedPicture();
                ASSERT_NE(placed, nullptr) << (app.pictures.latest() ? app.pictures.latest()->error() : "no load");
                EXPECT_NEAR(placed->width() / placed->scaleX(), heavy.shown.width(), 1e-6);
                EXPECT_NEAR(placed->height() / placed->scaleY(), heavy.shown.height(), 1e-6);
                if (HeapMeter::available()) {
                    std::printf("%s: the heap grew by %lld MB at its peak\n", heavy.name, static_cast<long long>(HeapMeter::peakGrowth() >> 20));
                    EXPECT_LT(HeapMeter::peakGrowth(), int64_t(256) << 20) << "more than the decode budget";
                    EXPECT_LT(HeapMeter::peakGrowth(), int64_t(120) << 20) << "more than the file and its pixels";
                }
            }
            std::remove(path.c_str());
        }
    }

    // A new pick while a large photo decodes discards the earlier pick's element, which calls its
    // decode off: the worker stops within a row instead of finishing a picture nobody will see.
    TEST(ConstructedFiles, aNewPickCallsTheRunningDecodeOff)
    {
        QTemporaryDir folder;
        const std::string large = folder.filePath("large.jpg").toStdString();
        pictures::test::writeBigJpeg(large, { 9248, 6936, true });
        const std::string small = writeFile(folder, "small.png", pictures::test::encode(pictures::test::quadrants(64, 48), "png"));
        qtplatform::QtPictureLoader loader;
        CorpusApp app(loader);
        app.press("maleBtn");
        app.press("insertBtn");
        app.cameraRoll.simulateSelect(large, true);
        app.press("insertBtn");
        QElapsedTimer sinceThePick;
        sinceThePick.start();
        app.cameraRoll.simulateSelect(small, true);
        loader.waitForDecodes();
        std::printf("a decode called off by a new pick ended %.1f ms after it\n", double(sinceThePick.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
        app.advance(10);
        EXPECT_EQ(loader.decodesCalledOff(), 1);
        ASSERT_NE(app.placedPicture(), nullptr);
        EXPECT_EQ(app.placedPicture()->width() / app.placedPicture()->scaleX(), 64);
    }

    // A decode that ends after the photo screen was left places nothing.
    TEST(ConstructedFiles, aDecodeEndingAfterAScreenChangePlacesNothing)
    {
        QTemporaryDir folder;
        const std::string large = folder.filePath("large.jpg").toStdString();
        pictures::test::writeBigJpeg(large, { 9248, 6936, true });
        qtplatform::QtPictureLoader loader;
        CorpusApp app(loader);
        app.press("maleBtn");
        app.press("insertBtn");
        app.press("makeBtn");
        app.press("scanBtn");
        app.advance(9000);
        ASSERT_TRUE(app.shown("sexBtn"));
        app.cameraRoll.simulateSelect(large, true);
        app.press("sexBtn");
        loader.waitForDecodes();
        QCoreApplication::processEvents();
        app.advance(10);
        EXPECT_EQ(app.placedPicture(), nullptr);
        EXPECT_FALSE(app.shown("scanBtn"));
    }

}
}
