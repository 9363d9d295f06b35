/*
 * Qt's image writer fills a byte array through an in-memory device, and only a successful encoding
 * goes on to the file writer.
 */
#include "platform/qt/services/EncodedPicture.h"

#include "platform/files/FileWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace qtplatform {

platform::Result<QByteArray> encodePicture(const QImage& picture, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    // A format Qt has no encoder for fails here too, not when the writer is constructed.
    if (!writer.write(picture))
        return platform::Failure { std::string("cannot encode the picture as ") + format + ": " + writer.errorString().toStdString() };
    buffer.close();
    return bytes;
}

platform::Result<> writePicture(const std::string& path, const QImage& picture, const char* format, int quality)
{
    const auto bytes = encodePicture(picture, format, quality);
    if (!bytes)
        return platform::Failure { bytes.error() };
    // The view borrows the array's memory, so `bytes` must live until the write returns.
    return files::writeFile(path, bytesOf(*bytes));
}

}
