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
#include <cstring>

namespace pictures {

namespace {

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

    bool isJpeg(const QByteArray& bytes) { return bytes.size() >= 3 && bytesOf(bytes)[0] == 0xFF && bytesOf(bytes)[1] == 0xD8 && bytesOf(bytes)[2] == 0xFF; }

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

    // What a Qt reader allocates for its pixels: those that scale while decoding (WebP) decode first
    // to less than twice the reduced size on each side; the others decode the whole picture, at
    // the depth of the format they decode to (16-bit TIFF takes eight bytes a pixel).
    int64_t wholeDecodeBytes(QSize stored, QSize scaled, bool scalesWhileDecoding, QImage::Format format)
    {
        QSize decoded = stored;
        if (scalesWhileDecoding)
            decoded = QSize(std::min(stored.width(), 2 * scaled.width()), std::min(stored.height(), 2 * scaled.height()));
        const int bits = format == QImage::Format_Invalid ? 32 : std::max(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
        return int64_t(decoded.width()) * decoded.height() * (bits / 8);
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

    // The formats decoded by our own streamed decoders rather than by a Qt reader.
    bool hasOwnDecoder(const QByteArray& bytes) { return isJpeg(bytes) || isPng(bytes) || isStillWebp(bytes); }

    platform::Result<QImage> decodeStreamed(const StreamedDecode& request, QImageIOHandler::Transformations transformation)
    {
        const QByteArray& bytes = request.bytes;
        StreamedPicture decoded = isJpeg(bytes) ? decodeJpeg(request) : isPng(bytes) ? decodePng(request) : decodeWebp(request);
        if (!decoded)
            return decoded;
        return oriented(std::move(*decoded), transformation);
    }

    // A whole decode by a Qt reader, refused up front when its pixels would pass `limit` bytes.
    platform::Result<QImage> decodeWithReader(QImageReader& reader, WatchedBuffer& buffer, QSize stored, QSize scaled, int64_t limit)
    {
        const bool scalesWhileDecoding = reader.supportsOption(QImageIOHandler::ScaledSize);
        const int64_t needed = wholeDecodeBytes(stored, scaled, scalesWhileDecoding, reader.imageFormat());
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
        return finished(std::move(*decoded), stored, transformation, maxSide);
    }

}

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
    const FileBytes file = readRegularFile(path, MAX_FILE_BYTES);
    if (!file)
        return platform::Failure { file.error() };
    return decodeBytes(*file, cancelled);
}

DecodedPicture PictureDecoder::decodeBytes(const QByteArray& bytes, const std::atomic<bool>* cancelled) const
{
    if (bytes.isEmpty())
        return platform::Failure { "the file is empty" };
    const DecodeWatch watch(_budget, cancelled);
    // A PNG chunk that lies about its length would make a reader allocate for it while it reads
    // the header, so the chunks are walked before any reader sees the bytes.
    if (isPng(bytes)) {
        if (std::string error = pngStructureError(bytes); !error.empty())
            return platform::Failure { error };
    }

    // The size and orientation of the formats with decoders of their own come from their headers,
    // read in place: Qt's readers keep every comment, EXIF segment and text chunk they meet (a
    // small photo behind 99 MB of them took 600 MB).
    const int64_t memoryLeft = _budget.memoryBytes - bytes.size();
    if (isJpeg(bytes) || isPng(bytes)) {
        QSize stored;
        QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone;
        if (isJpeg(bytes)) {
            const JpegHeader header = readJpegHeader(bytes);
            if (!header.error.empty())
                return platform::Failure { header.error };
            stored = header.size;
            transformation = header.transformation;
        } else {
            const PngHeader header = readPngHeader(bytes);
            if (!header.error.empty())
                return platform::Failure { header.error };
            stored = header.size;
        }
        if (std::string error = sizeError(stored); !error.empty())
            return platform::Failure { error };
        platform::Result<QImage> decoded = decodeStreamed({ bytes, _maxDecodedSide, boundedSize, memoryLeft, watch }, transformation);
        return finish(std::move(decoded), stored, transformation, watch, _maxDecodedSide);
    }

    WatchedBuffer buffer(watch);
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (std::string error = unreadableBecause(reader); !error.empty())
        return platform::Failure { error };

    const QSize stored = reader.size();
    if (std::string error = sizeError(stored); !error.empty())
        return platform::Failure { error };
    const QImageIOHandler::Transformations transformation = reader.transformation();
    // The orientation is applied after a streamed decode (still WebP), so its reduced size is asked
    // as stored. A whole decode holds the file's own bytes meanwhile, so a large file leaves less
    // for its pixels.
    platform::Result<QImage> decoded = hasOwnDecoder(bytes)
        ? decodeStreamed({ bytes, _maxDecodedSide, boundedSize, memoryLeft, watch }, transformation)
        : decodeWithReader(reader, buffer, stored, boundedSize(stored, _maxDecodedSide),
            std::min(int64_t(wholeDecodeLimitMb()) << 20, memoryLeft / WHOLE_DECODE_SHARE));
    return finish(std::move(decoded), stored, transformation, watch, _maxDecodedSide);
}

}
