#pragma once

// A picture encoded in memory, whole, before any file is touched: the file writer (FileWriter.h)
// then gets bytes that are all there is, and a kill while encoding leaves nothing.

#include "platform/Result.h"

#include <QByteArray>

#include <string>
#include <string_view>

class QImage;

namespace qtplatform {

// The encoded bytes ("PNG", "JPEG" with a quality from 0 to 100, -1 for the encoder's own), or
// the encoder's reason.
platform::Result<QByteArray> encodePicture(const QImage& picture, const char* format = "PNG", int quality = -1);

// Encodes, then writes by the file writer's rules (a file replaced whole, a stream written into,
// anything else refused); the writer's or the encoder's one line when it did not.
platform::Result<> writePicture(const std::string& path, const QImage& picture, const char* format = "PNG", int quality = -1);

inline std::string_view bytesOf(const QByteArray& bytes) { return { bytes.constData(), size_t(bytes.size()) }; }

}
