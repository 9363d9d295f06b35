/*
 * Builds the test pictures in memory, either by encoding a drawn QImage through Qt or by
 * assembling and patching raw bytes. The JPEG helpers take an encoded file and return a changed
 * copy, so they can be chained on the output of encode(). The PNG helpers splice hand-made chunks
 * into a Qt-written file, cutting it right after the header chunk at byte 33. FixtureDir then puts
 * such bytes on disk in a temporary folder. Failures to encode, patch or write throw, so a test
 * never goes on with a half-made fixture.
 */
#include "PictureFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace pictures::test {

namespace {

    // Each char cast keeps only the low eight bits, so no masking is needed: 0x00000102 becomes 00
    // 00 01 02. PNG fields and the Exif block written below use this order, BMP the opposite one.
    void appendBigEndian32(QByteArray& out, uint32_t value)
    {
        out.append(char(value >> 24)).append(char(value >> 16)).append(char(value >> 8)).append(char(value));
    }

    void appendLittleEndian32(QByteArray& out, uint32_t value)
    {
        out.append(char(value)).append(char(value >> 8)).append(char(value >> 16)).append(char(value >> 24));
    }

    void appendLittleEndian16(QByteArray& out, uint16_t value) { out.append(char(value)).append(char(value >> 8)); }

    // The CRC-32 that PNG requires, in its bit-reversed form. The table of all 256 byte remainders
    // is computed once, on the first call.
    uint32_t crc32(const QByteArray& bytes)
    {
        static const std::array<uint32_t, 256> table = [] {
            std::array<uint32_t, 256> t {};
            for (uint32_t n = 0; n < 256; ++n) {
                uint32_t c = n;
                for (int k = 0; k < 8; ++k)
                    c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[n] = c;
            }
            return t;
        }();
        // Starting from all ones and inverting at the end both belong to the checksum's
        // definition; without either, PNG readers would see a mismatch.
        uint32_t c = 0xFFFFFFFFu;
        for (char byte : bytes)
            c = table[(c ^ uint8_t(byte)) & 0xFF] ^ (c >> 8);
        return c ^ 0xFFFFFFFFu;
    }

    // The data is 13 bytes: two sizes of four and five single-byte fields. The other functions
    // rely on that when they cut at 8 + 25.
    QByteArray pngHeaderChunk(uint32_t width, uint32_t height)
    {
        QByteArray ihdr;
        appendBigEndian32(ihdr, width);
        appendBigEndian32(ihdr, height);
        ihdr.append(char(8)).append(char(6)).append(char(0)).append(char(0)).append(char(0)); // 8-bit RGBA
        return pngChunk("IHDR", ihdr);
    }

    // The chunks of a Qt-written 1x1 PNG after its header chunk.
    QByteArray onePixelPngBody()
    {
        // ARGB32 makes Qt write RGBA pixels, which agrees with the colour type in pngHeaderChunk.
        QImage pixel(1, 1, QImage::Format_ARGB32);
        pixel.fill(Qt::red);
        const QByteArray png = encode(pixel, "png");
        // Signature (8) and header chunk (8 + 13 + 4).
        return png.mid(8 + 25);
    }

}

QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    // Halves round down and the right and bottom parts take the rest, so a width of 5 splits into
    // 2 and 3. The four rectangles must cover the image, because a new QImage holds uninitialised
    // pixels.
    const int halfW = width / 2;
    const int halfH = height / 2;
    painter.fillRect(0, 0, halfW, halfH, TOP_LEFT);
    painter.fillRect(halfW, 0, width - halfW, halfH, TOP_RIGHT);
    painter.fillRect(0, halfH, halfW, height - halfH, BOTTOM_LEFT);
    painter.fillRect(halfW, halfH, width - halfW, height - halfH, BOTTOM_RIGHT);
    return image;
}

QByteArray encode(const QImage& image, const char* format, EncodeOptions options)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(options.quality);
    writer.setProgressiveScanWrite(options.progressive);
    if (!writer.write(image))
        throw std::runtime_error("cannot encode the fixture as " + std::string(format) + ": " + writer.errorString().toStdString());
    return bytes;
}

QByteArray withExifOrientation(const QByteArray& jpeg, int orientation) { return withExif(jpeg, orientation, {}); }

QByteArray withExif(const QByteArray& jpeg, int orientation, const QByteArray& thumbnail)
{
    // A big-endian TIFF header, then the first IFD with one entry: tag 0x0112 (Orientation), type
    // SHORT, count 1, the value left-aligned in its four bytes; then, for a thumbnail, a second IFD
    // with its offset (0x0201) and length (0x0202) as LONGs, and the thumbnail's bytes.
    const bool thumbnailed = !thumbnail.isEmpty();
    // The explicit length is needed because the literal contains zero bytes. Its last four bytes,
    // 00 00 00 08, place the first directory right after this header.
    QByteArray tiff("MM\x00\x2A\x00\x00\x00\x08", 8);
    tiff.append(char(0)).append(char(1));
    tiff.append("\x01\x12\x00\x03\x00\x00\x00\x01", 8);
    tiff.append(char(0)).append(char(orientation)).append(char(0)).append(char(0));
    // The link to the next directory. The size here is 8 + 2 + 12 = 22, and the link takes four
    // bytes, so the second directory starts at 26. Zero ends the chain.
    appendBigEndian32(tiff, thumbnailed ? uint32_t(tiff.size() + 4) : 0);
    if (thumbnailed) {
        // Skips the second directory's entry count, its two 12-byte entries and its closing link:
        // 26 + 2 + 24 + 4 = 56. Adding an entry there means changing this sum.
        const uint32_t thumbnailAt = uint32_t(tiff.size() + 2 + 2 * 12 + 4);
        tiff.append(char(0)).append(char(2));
        tiff.append("\x02\x01\x00\x04\x00\x00\x00\x01", 8);
        appendBigEndian32(tiff, thumbnailAt);
        tiff.append("\x02\x02\x00\x04\x00\x00\x00\x01", 8);
        appendBigEndian32(tiff, uint32_t(thumbnail.size()));
        tiff.append(QByteArray(4, '\0'));
        tiff.append(thumbnail);
    }
    // The offsets above count from the start of the TIFF header, so the Exif prefix goes on only
    // after they are computed.
    const QByteArray payload = QByteArray("Exif\x00\x00", 6) + tiff;
    QByteArray segment("\xFF\xE1", 2);
    // A JPEG segment length counts its own two bytes but not the marker. Without a thumbnail the
    // payload is 6 + 26 = 32 bytes and the length 34. Two bytes hold at most 65535, which limits
    // the thumbnail's size.
    const int length = int(payload.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF));
    segment.append(payload);

    qsizetype at = 2; // after the start-of-image marker
    // The JFIF length is counted from byte 4, so a usual length of 16 puts the new segment at 20.
    if (uint8_t(jpeg[2]) == 0xFF && uint8_t(jpeg[3]) == 0xE0) // after a JFIF header
        at = 4 + ((uint8_t(jpeg[4]) << 8) | uint8_t(jpeg[5]));
    QByteArray out = jpeg;
    out.insert(at, segment);
    return out;
}

QByteArray withDeclaredSize(QByteArray jpeg, int width, int height)
{
    // Looks for the first baseline, extended or progressive frame marker. After the marker come
    // two length bytes and one precision byte, then the height before the width, each big-endian:
    // a width of 4000 is stored as 0F A0.
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = uint8_t(jpeg[i + 1]);
        if (uint8_t(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)) {
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 0xFF);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 0xFF);
            return jpeg;
        }
    }
    throw std::runtime_error("no frame header");
}

QByteArray withBytesAfterStart(const QByteArray& jpeg, const QByteArray& stray)
{
    QByteArray out = jpeg;
    out.insert(2, stray);
    return out;
}

QByteArray pngChunk(const char type[4], const QByteArray& data)
{
    QByteArray out;
    appendBigEndian32(out, uint32_t(data.size()));
    // The checksum covers the type and the data but not the length, while the length counts the
    // data alone. Empty data therefore gives a 12-byte chunk.
    const QByteArray typed = QByteArray(type, 4) + data;
    out.append(typed);
    appendBigEndian32(out, crc32(typed));
    return out;
}

QByteArray pngClaimingSize(uint32_t width, uint32_t height)
{
    // The header chunk gets a correct checksum for the claimed size, so a reader can reject the
    // file only for its size or its missing pixels.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngHeaderChunk(width, height) + onePixelPngBody();
}

QByteArray pngWithLyingTextChunk(uint32_t length)
{
    const QByteArray png = encode(QImage(1, 1, QImage::Format_RGB32), "png");
    QByteArray lie;
    appendBigEndian32(lie, length);
    // Four bytes of type and 13 of data, "Comment", a zero and "hello", with no checksum after
    // them. A larger stated length reaches into the chunks that follow.
    lie.append("tEXtComment\0hello", 17);
    return png.left(8 + 25) + lie + png.mid(8 + 25);
}

QByteArray bmpHeaderClaimingSize(int32_t width, int32_t height)
{
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    // The arithmetic is unsigned, so very large sizes wrap around.
    const uint32_t rowBytes = (uint32_t(width) * 3 + 3) & ~3u;
    QByteArray out("BM", 2);
    appendLittleEndian32(out, 54 + rowBytes * uint32_t(height));
    appendLittleEndian32(out, 0);
    // The pixels would start after the 14-byte file header and the 40-byte info header, which is
    // also where the returned bytes end.
    appendLittleEndian32(out, 54);
    appendLittleEndian32(out, 40);
    appendLittleEndian32(out, uint32_t(width));
    appendLittleEndian32(out, uint32_t(height));
    appendLittleEndian16(out, 1); // planes
    appendLittleEndian16(out, 24); // bits per pixel
    for (int i = 0; i < 6; ++i)
        appendLittleEndian32(out, 0); // no compression, sizes and palette left to the reader
    return out;
}

QColor colourAt(const QImage& image, int x, int y) { return QColor::fromRgba(image.pixel(x, y)); }

bool near(const QColor& actual, const QColor& expected)
{
    // Applies to each channel separately and leaves alpha out: a red of 215 still matches 255, 214
    // does not.
    constexpr int TOLERANCE = 40;
    return std::abs(actual.red() - expected.red()) <= TOLERANCE && std::abs(actual.green() - expected.green()) <= TOLERANCE
        && std::abs(actual.blue() - expected.blue()) <= TOLERANCE;
}

FixtureDir::FixtureDir()
{
    if (!_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
}

std::string FixtureDir::path(const std::string& name) const { return _dir.filePath(QString::fromStdString(name)).toStdString(); }

// Replaces a file of the same name. The QFile closes on return, so the caller gets the path of a
// complete file. A subfolder in the name must exist already, for instance through makeFolder().
std::string FixtureDir::write(const std::string& name, const QByteArray& bytes) const
{
    const std::string target = path(name);
    QFile file(QString::fromStdString(target));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the fixture " + target);
    return target;
}

std::string FixtureDir::makeFolder(const std::string& name) const
{
    // mkpath also creates missing parents and succeeds when the folder is already there.
    const std::string target = path(name);
    if (!QDir().mkpath(QString::fromStdString(target)))
        throw std::runtime_error("cannot make the folder " + target);
    return target;
}

}
