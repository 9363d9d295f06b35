#include "platform/qt/PictureDecoder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qtplatform {

namespace {

    const char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n";
    constexpr int PNG_SIGNATURE_SIZE = 8;
    constexpr uint32_t PNG_MAX_CHUNK_LENGTH = 0x7FFFFFFF;

    uint32_t bigEndian32(const unsigned char* p)
    {
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
    }

    uint32_t bigEndian16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | uint32_t(p[1]); }

    const unsigned char* bytesOf(const QByteArray& bytes) { return reinterpret_cast<const unsigned char*>(bytes.constData()); }

    bool isPng(const QByteArray& bytes) { return bytes.startsWith(QByteArray(PNG_SIGNATURE, PNG_SIGNATURE_SIZE)); }

    bool isJpeg(const QByteArray& bytes) { return bytes.size() >= 3 && bytesOf(bytes)[0] == 0xFF && bytesOf(bytes)[1] == 0xD8 && bytesOf(bytes)[2] == 0xFF; }

    DecodedPicture failure(std::string error)
    {
        DecodedPicture result;
        result.error = std::move(error);
        return result;
    }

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

    // What the reader allocates for its pixels. JPEG and PNG decode straight to a reduced size (a JPEG
    // first to the nearest eighth at or above it, so less than twice each side); other formats
    // decode the whole picture and shrink it afterwards.
    int64_t decodeBytesNeeded(QSize stored, QSize scaled, bool scalesWhileDecoding)
    {
        QSize decoded = stored;
        if (scalesWhileDecoding)
            decoded = QSize(std::min(stored.width(), 2 * scaled.width()), std::min(stored.height(), 2 * scaled.height()));
        return int64_t(decoded.width()) * decoded.height() * 4;
    }

    std::string sizeError(QSize stored)
    {
        if (!stored.isValid() || stored.isEmpty())
            return "the picture states no size";
        if (stored.width() > PictureDecoder::MAX_SIDE || stored.height() > PictureDecoder::MAX_SIDE)
            return "the picture is too large (" + std::to_string(stored.width()) + "x" + std::to_string(stored.height()) + ")";
        if (int64_t(stored.width()) * stored.height() > PictureDecoder::MAX_PIXELS)
            return "the picture has too many pixels (" + std::to_string(stored.width()) + "x" + std::to_string(stored.height()) + ")";
        return {};
    }

    std::string structureError(const QByteArray& bytes)
    {
        if (isPng(bytes))
            return pngStructureError(bytes);
        if (isJpeg(bytes))
            return jpegStructureError(bytes);
        return {};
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

std::string jpegStructureError(const QByteArray& bytes)
{
    if (!isJpeg(bytes))
        return "not a JPEG";
    const unsigned char* data = bytesOf(bytes);
    const qsizetype size = bytes.size();
    qsizetype pos = 2;
    while (true) {
        // The search for the next marker passes over a scan's entropy-coded data too: inside it a
        // 0xFF byte is followed only by a stuffed zero or a restart marker, which have no length.
        // Stray bytes between segments are passed over as well, as the decoder itself does.
        const void* found = pos < size ? std::memchr(data + pos, 0xFF, size_t(size - pos)) : nullptr;
        if (!found)
            return "the JPEG is truncated (no end-of-image marker)";
        pos = static_cast<const unsigned char*>(found) - data;
        while (pos < size && data[pos] == 0xFF)
            ++pos;
        if (pos >= size)
            return "the JPEG is truncated (no end-of-image marker)";
        const unsigned char marker = data[pos++];
        if (marker == 0xD9)
            return {};
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01 || marker == 0x00)
            continue; // markers without a length
        if (size - pos < 2)
            return "the JPEG is truncated";
        const qsizetype length = bigEndian16(data + pos);
        if (length < 2)
            return "a JPEG segment has an impossible length";
        if (length > size - pos)
            return "a JPEG segment claims " + std::to_string(length) + " bytes, more than the file holds";
        pos += length;
    }
}

PictureDecoder::PictureDecoder(int maxDecodedSide)
    : _maxDecodedSide(std::max(1, maxDecodedSide))
{
    const int64_t scaledBytes = int64_t(2 * _maxDecodedSide) * (2 * _maxDecodedSide) * 4;
    const int64_t scaledMb = (scaledBytes + (1 << 20) - 1) >> 20;
    _memoryBudgetMb = int(std::max<int64_t>(MIN_BUDGET_MB, scaledMb));
}

void PictureDecoder::applyAllocationLimit() const { QImageReader::setAllocationLimit(_memoryBudgetMb); }

DecodedPicture PictureDecoder::decodeFile(const std::string& path) const
{
    const QString name = QString::fromStdString(path);
    const QFileInfo info(name);
    if (path.empty() || !info.exists())
        return failure("no such file: " + path);
    if (info.isDir())
        return failure("a folder, not a picture: " + path);
    if (info.size() > MAX_FILE_BYTES)
        return failure("the file is too large: " + path);
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return failure("cannot open " + path + ": " + file.errorString().toStdString());
    return decodeBytes(file.readAll());
}

DecodedPicture PictureDecoder::decodeBytes(const QByteArray& bytes) const
{
    if (bytes.isEmpty())
        return failure("the file is empty");
    // A truncated photo is refused rather than shown: Qt decodes what is there and paints the rest
    // grey without reporting an error, and a half-grey face is worse than no picture, since the user
    // would scan it believing it is the photo they chose. Checking the structure first also keeps a
    // PNG chunk that lies about its length from making the decoder allocate for it.
    if (std::string error = structureError(bytes); !error.empty())
        return failure(error);

    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return failure("not a picture in a readable format");

    const QSize stored = reader.size();
    if (std::string error = sizeError(stored); !error.empty())
        return failure(error);
    const QSize scaled = boundedSize(stored, _maxDecodedSide);
    const bool scalesWhileDecoding = reader.supportsOption(QImageIOHandler::ScaledSize);
    if (decodeBytesNeeded(stored, scaled, scalesWhileDecoding) > (int64_t(_memoryBudgetMb) << 20))
        return failure("the picture is too large to decode in this format");

    // The orientation is applied after scaling, so the reduced size is given as stored.
    const bool quarterTurn = turnsAQuarter(reader.transformation());
    if (scaled != stored)
        reader.setScaledSize(scaled);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return failure("cannot decode the picture: " + reader.errorString().toStdString());

    DecodedPicture result;
    result.fullWidth = quarterTurn ? stored.height() : stored.width();
    result.fullHeight = quarterTurn ? stored.width() : stored.height();
    // A reader that ignored the reduced size still must not hand on more pixels than allowed.
    if (std::max(image.width(), image.height()) > _maxDecodedSide)
        image = image.scaled(boundedSize(image.size(), _maxDecodedSide), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    result.image = std::move(image);
    return result;
}

}
