// PictureDecoder, in the order of its sections (each opens with a [SECTION] line):
//   Kinds and sizes   which decoder takes a file, the sizes it is decoded at and may have
//   Qt's readers      their input watched, their whole decode counted before it starts
//   Our decoders      the headers read in place, a JPEG's own thumbnail, the two roads of a decode
//   The decoder       the public calls
#include "platform/pictures/PictureDecoder.h"

#include "platform/pictures/JpegDecoder.h"
#include "platform/pictures/PictureFile.h"
#include "platform/pictures/PngDecoder.h"
#include "platform/pictures/WebpDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace pictures {

namespace {

    // [SECTION] Kinds and sizes

    const char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n";
    constexpr int PNG_SIGNATURE_SIZE = 8;
    constexpr uint32_t PNG_MAX_CHUNK_LENGTH = 0x7FFFFFFF;
    // A whole decode by a Qt reader holds the full picture, then a reduced and a converted copy.
    constexpr int WHOLE_DECODE_SHARE = 3;

    uint32_t bigEndian32(const unsigned char* p)
    {
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    }

    const unsigned char* bytesOf(const QByteArray& bytes) { return reinterpret_cast<const unsigned char*>(bytes.constData()); }

    bool isPng(const QByteArray& bytes) { return bytes.startsWith(QByteArray(PNG_SIGNATURE, PNG_SIGNATURE_SIZE)); }

    // A Qt reader's whole decode handles each of its pixels about as a JPEG block's sample.
    constexpr int64_t WHOLE_DECODE_PIXEL_WEIGHT = 4;

    // The decoders of our own, each taking exactly the files its library reads: libjpeg reads
    // whatever begins with the start-of-image marker, libpng whatever has the signature.
    enum class Kind { Jpeg, Png, Webp, Other };

    Kind kindOf(const QByteArray& bytes)
    {
        if (isJpeg(bytes))
            return Kind::Jpeg;
        if (isPng(bytes))
            return Kind::Png;
        if (isStillWebp(bytes))
            return Kind::Webp;
        return Kind::Other;
    }

    // A format that Qt would read with the same library as one of ours is read by ours, so no file
    // reaches a Qt reader that counts only its output; an animated WebP stays with Qt's.
    Kind kindOfFormat(const QByteArray& format)
    {
        if (format == "jpeg" || format == "jpg")
            return Kind::Jpeg;
        if (format == "png")
            return Kind::Png;
        return Kind::Other;
    }

    bool isVectorFormat(const QByteArray& format) { return format == "svg" || format == "svgz"; }

    // The size to decode at: the stored size shrunk, keeping its shape, until its longer side is at
    // most `bound`. Never larger than the stored size.
    QSize boundedSize(QSize stored, int bound)
    {
        const int longer = std::max(stored.width(), stored.height());
        if (longer <= bound)
            return stored;
        const double factor = double(bound) / longer;
        return { std::max(1, int(std::lround(stored.width() * factor))), std::max(1, int(std::lround(stored.height() * factor))) };
    }

    // A quarter turn in the orientation swaps the sides as shown.
    bool turnsAQuarter(QImageIOHandler::Transformations transformation) { return transformation.testFlag(QImageIOHandler::TransformationRotate90); }

    // The orientation applied as Qt's readers apply it: mirror and flip first, then a quarter turn
    // clockwise.
    QImage oriented(QImage image, QImageIOHandler::Transformations transformation)
    {
        const bool mirror = transformation.testFlag(QImageIOHandler::TransformationMirror);
        const bool flip = transformation.testFlag(QImageIOHandler::TransformationFlip);
        if (mirror || flip)
            image = std::move(image).mirrored(mirror, flip);
        if (turnsAQuarter(transformation))
            image = image.transformed(QTransform().rotate(90));
        return image;
    }

    std::string sizeText(QSize size) { return std::to_string(size.width()) + "x" + std::to_string(size.height()); }

    std::string sizeError(QSize stored)
    {
        if (!stored.isValid() || stored.isEmpty())
            return "the picture states no size";
        if (stored.width() > PictureDecoder::MAX_SIDE || stored.height() > PictureDecoder::MAX_SIDE)
            return "the picture is too large (" + sizeText(stored) + ", at most " + std::to_string(PictureDecoder::MAX_SIDE) + " a side)";
        if (int64_t(stored.width()) * stored.height() > PictureDecoder::MAX_PIXELS)
            return "the picture has too many pixels (" + sizeText(stored) + ")";
        return {};
    }

    // [SECTION] Qt's readers

    // What a Qt reader allocates for its pixels: the whole picture at the depth of the format it
    // decodes to (16-bit TIFF takes eight bytes a pixel), whatever size it is asked to scale to,
    // and a second canvas for a format with frames, which are composed onto one.
    int64_t wholeDecodeBytes(QSize stored, QImage::Format format, bool animated)
    {
        const int bits = format == QImage::Format_Invalid ? 32 : std::max(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
        return int64_t(stored.width()) * stored.height() * (bits / 8) * (animated ? 2 : 1);
    }

    // The bytes as Qt's readers see them: a reader that reads as it decodes (TIFF strips, GIF
    // blocks, BMP rows) finds its input at its end once the watch says stop, and fails, so the budget
    // and a call-off reach readers that cannot be asked. A reader that takes all its input first
    // (WebP) runs to its end.
    class WatchedBuffer final : public QBuffer {
    public:
        explicit WatchedBuffer(const DecodeWatch& watch)
            : _watch(watch)
        {
        }
        // The header is read unwatched, so a stop shows as the decode's, not as a broken header.
        void watchFromNow() { _watching = true; }
        // Why a read was refused, or null. Some readers answer a refused read with the picture
        // they had so far, which is not the picture, so the caller must ask.
        const char* refusedBecause() const { return _refused; }

        bool atEnd() const override { return _refused || QBuffer::atEnd(); }
        qint64 bytesAvailable() const override { return _refused ? 0 : QBuffer::bytesAvailable(); }

    protected:
        // A refused read is the end of the data, not an error: libtiff answers a read error (-1)
        // by clearing one byte more than its buffer holds.
        qint64 readData(char* data, qint64 maxSize) override
        {
            if (_watching && !_refused)
                _refused = _watch.stopReason();
            if (_refused)
                return 0;
            return QBuffer::readData(data, maxSize);
        }

    private:
        const DecodeWatch& _watch;
        bool _watching = false;
        const char* _refused = nullptr;
    };

    std::string megabytes(int64_t bytes) { return std::to_string((bytes + (1 << 20) - 1) >> 20) + " MB"; }

    // Why the reader's format cannot give a photo, or nothing.
    std::string unreadableBecause(QImageReader& reader)
    {
        if (!reader.canRead())
            return "not a picture in a readable format";
        if (isVectorFormat(reader.format()))
            return "a vector drawing, not a photo";
        return {};
    }

    // [SECTION] Our decoders

    platform::Result<QImage> decodeStreamed(Kind kind, const StreamedDecode& request, QImageIOHandler::Transformations transformation)
    {
        StreamedPicture decoded = kind == Kind::Jpeg ? decodeJpeg(request) : kind == Kind::Png ? decodePng(request) : decodeWebp(request);
        if (!decoded)
            return decoded;
        return oriented(std::move(*decoded), transformation);
    }

    // What the header of a format with a decoder of our own says, read in place: Qt's readers keep
    // every comment, EXIF segment and text chunk they meet (a small photo behind 99 MB of them took
    // 600 MB).
    struct OwnHeader {
        QSize stored;
        QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone;
        QByteArray thumbnail; // a JPEG's EXIF thumbnail, unchecked, in place
        std::string error;
    };

    OwnHeader ownHeaderOf(Kind kind, const QByteArray& bytes)
    {
        OwnHeader header;
        if (kind == Kind::Jpeg) {
            const JpegHeader jpeg = readJpegHeader(bytes);
            header.stored = jpeg.size;
            header.transformation = jpeg.transformation;
            if (jpeg.thumbnailSize > 0)
                header.thumbnail = QByteArray::fromRawData(bytes.constData() + jpeg.thumbnailAt, jpeg.thumbnailSize);
            header.error = jpeg.error;
        } else if (kind == Kind::Png) {
            // A PNG chunk that lies about its length would make a reader allocate for it while it
            // reads the header, so the chunks are walked before any reader sees the bytes.
            header.error = pngStructureError(bytes);
            if (header.error.empty()) {
                const PngHeader png = readPngHeader(bytes);
                header.stored = png.size;
                header.error = png.error;
            }
        } else {
            header.stored = webpSize(bytes);
        }
        if (header.error.empty())
            header.error = sizeError(header.stored);
        return header;
    }

    // A JPEG's own thumbnail serves when it is a JPEG at least `bound` on its longer side and of the
    // picture's shape (some cameras box a wide picture's thumbnail into 4:3).
    bool thumbnailServes(const QByteArray& thumbnail, QSize stored, int bound)
    {
        if (!isJpeg(thumbnail))
            return false;
        const JpegHeader header = readJpegHeader(thumbnail);
        const QSize size = header.size;
        if (!header.error.empty() || size.isEmpty() || std::max(size.width(), size.height()) < std::min(bound, std::max(stored.width(), stored.height())))
            return false;
        const int64_t across = int64_t(size.width()) * stored.height();
        const int64_t down = int64_t(size.height()) * stored.width();
        return std::abs(across - down) * 50 <= std::max(across, down);
    }

    // A whole decode by a Qt reader, refused up front when its pixels would pass `limit` bytes.
    platform::Result<QImage> decodeWithReader(QImageReader& reader, WatchedBuffer& buffer, QSize stored, QSize scaled, int64_t limit)
    {
        const int64_t needed = wholeDecodeBytes(stored, reader.imageFormat(), reader.supportsAnimation());
        if (needed > limit)
            return platform::Failure { "the picture is too large to decode in this format (" + sizeText(stored) + " needs " + megabytes(needed)
                + " decoded whole, at most " + megabytes(limit) + ")" };
        if (scaled != stored)
            reader.setScaledSize(scaled);
        buffer.watchFromNow();
        QImage image;
        const bool read = reader.read(&image) && !image.isNull();
        if (const char* reason = buffer.refusedBecause())
            return platform::Failure { reason };
        if (!read)
            return platform::Failure { "cannot decode the picture: " + reader.errorString().toStdString() };
        return image;
    }

    // The decoded pixels as handed on: the full size as shown, at most `maxSide` pixels a side.
    DecodedPixels finished(QImage image, QSize stored, QImageIOHandler::Transformations transformation, int maxSide)
    {
        DecodedPixels result;
        const bool quarterTurn = turnsAQuarter(transformation);
        result.fullWidth = quarterTurn ? stored.height() : stored.width();
        result.fullHeight = quarterTurn ? stored.width() : stored.height();
        // A reader that ignored the reduced size still must not hand on more pixels than allowed.
        if (std::max(image.width(), image.height()) > maxSide)
            image = image.scaled(boundedSize(image.size(), maxSide), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        result.image = std::move(image);
        return result;
    }

    // The end of every decode: its failure, a call-off that came as it ended, or the pixels.
    DecodedPicture finish(platform::Result<QImage> decoded, QSize stored, QImageIOHandler::Transformations transformation, const DecodeWatch& watch,
        int maxSide)
    {
        if (!decoded)
            return platform::Failure { decoded.error() };
        if (const char* reason = watch.stopReason(); reason == DECODE_CANCELLED)
            return platform::Failure { reason };
        DecodedPixels pixels = finished(std::move(*decoded), stored, transformation, maxSide);
        pixels.work = watch.workDone();
        return pixels;
    }

    DecodedPicture decodeOwn(const PictureDecoder& decoder, Kind kind, const QByteArray& bytes, DecodeWatch& watch, bool thumbnail)
    {
        const int bound = decoder.maxDecodedSide();
        const OwnHeader header = ownHeaderOf(kind, bytes);
        if (!header.error.empty())
            return platform::Failure { header.error };
        // The file's own bytes are held meanwhile, so a large file leaves less for its pixels.
        const int64_t memoryLeft = decoder.budget().memoryBytes - bytes.size();
        if (thumbnail && thumbnailServes(header.thumbnail, header.stored, bound)) {
            platform::Result<QImage> decoded
                = decodeStreamed(Kind::Jpeg, { header.thumbnail, bound, boundedSize, memoryLeft, watch }, header.transformation);
            if (decoded || watch.stopReason())
                return finish(std::move(decoded), header.stored, header.transformation, watch, bound);
            // A thumbnail that does not decode leaves the picture itself.
        }
        // The orientation is applied after the decode, so the reduced size is asked as stored.
        platform::Result<QImage> decoded = decodeStreamed(kind, { bytes, bound, boundedSize, memoryLeft, watch, thumbnail }, header.transformation);
        return finish(std::move(decoded), header.stored, header.transformation, watch, bound);
    }

    DecodedPicture decodeWithQt(const PictureDecoder& decoder, const QByteArray& bytes, DecodeWatch& watch)
    {
        const int bound = decoder.maxDecodedSide();
        WatchedBuffer buffer(watch);
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAutoTransform(true);
        if (std::string error = unreadableBecause(reader); !error.empty())
            return platform::Failure { error };
        if (const Kind kind = kindOfFormat(reader.format()); kind != Kind::Other)
            return decodeOwn(decoder, kind, bytes, watch, false);

        const QSize stored = reader.size();
        if (std::string error = sizeError(stored); !error.empty())
            return platform::Failure { error };
        const int64_t work = pixelWork(int64_t(stored.width()) * stored.height(), WHOLE_DECODE_PIXEL_WEIGHT);
        if (watch.charge(work) == DECODE_TOO_MUCH_WORK)
            return platform::Failure { std::string(DECODE_TOO_MUCH_WORK) + " (" + sizeText(stored) + " needs " + std::to_string(work) + " units, at most "
                + std::to_string(decoder.budget().work) + ")" };
        // A whole decode holds the file's own bytes meanwhile, so a large file leaves less for its
        // pixels.
        const int64_t memoryLeft = decoder.budget().memoryBytes - bytes.size();
        platform::Result<QImage> decoded = decodeWithReader(reader, buffer, stored, boundedSize(stored, bound),
            std::min(int64_t(decoder.wholeDecodeLimitMb()) << 20, memoryLeft / WHOLE_DECODE_SHARE));
        return finish(std::move(decoded), stored, reader.transformation(), watch, bound);
    }

}

// [SECTION] The decoder

std::string pngStructureError(const QByteArray& bytes)
{
    if (!isPng(bytes))
        return "not a PNG";
    const unsigned char* data = bytesOf(bytes);
    const qsizetype size = bytes.size();
    qsizetype pos = PNG_SIGNATURE_SIZE;
    while (true) {
        // Each chunk is a length, a type, the data and a checksum.
        if (size - pos < 12)
            return "the PNG is truncated";
        const uint32_t length = bigEndian32(data + pos);
        if (length > PNG_MAX_CHUNK_LENGTH || qsizetype(length) > size - pos - 12)
            return "a PNG chunk claims " + std::to_string(length) + " bytes, more than the file holds";
        const bool end = std::memcmp(data + pos + 4, "IEND", 4) == 0;
        pos += 12 + qsizetype(length);
        if (end)
            return {};
    }
}

PictureDecoder::PictureDecoder(int maxDecodedSide, DecodeBudget budget)
    : _maxDecodedSide(std::max(1, maxDecodedSide))
    , _budget(budget)
{
}

int PictureDecoder::wholeDecodeLimitMb() const { return int(std::max<int64_t>(1, (_budget.memoryBytes / WHOLE_DECODE_SHARE) >> 20)); }

void PictureDecoder::applyAllocationLimit() const { QImageReader::setAllocationLimit(wholeDecodeLimitMb()); }

DecodedPicture PictureDecoder::decodeFile(const std::string& path, const std::atomic<bool>* cancelled) const
{
    return decodeFileAs(path, cancelled, false);
}

DecodedPicture PictureDecoder::decodeBytes(const QByteArray& bytes, const std::atomic<bool>* cancelled) const
{
    return decode(bytes, cancelled, false);
}

DecodedPicture PictureDecoder::thumbnailOfFile(const std::string& path, const std::atomic<bool>* cancelled) const
{
    return decodeFileAs(path, cancelled, true);
}

DecodedPicture PictureDecoder::thumbnailOfBytes(const QByteArray& bytes, const std::atomic<bool>* cancelled) const
{
    return decode(bytes, cancelled, true);
}

DecodedPicture PictureDecoder::decodeFileAs(const std::string& path, const std::atomic<bool>* cancelled, bool thumbnail) const
{
    const FileBytes file = readRegularFile(path, MAX_FILE_BYTES);
    if (!file)
        return platform::Failure { file.error() };
    return decode(*file, cancelled, thumbnail);
}

DecodedPicture PictureDecoder::decode(const QByteArray& bytes, const std::atomic<bool>* cancelled, bool thumbnail) const
{
    if (bytes.isEmpty())
        return platform::Failure { "the file is empty" };
    DecodeWatch watch(_budget, cancelled);
    const Kind kind = kindOf(bytes);
    if (kind != Kind::Other)
        return decodeOwn(*this, kind, bytes, watch, thumbnail);
    return decodeWithQt(*this, bytes, watch);
}

}
