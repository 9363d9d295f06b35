#pragma once

// Pictures made by the tests themselves, so no binary fixture sits in the repository and each case
// says in code what is odd about its file.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <string>

namespace pictures::test {

inline const QColor TOP_LEFT = Qt::red;
inline const QColor TOP_RIGHT = Qt::green;
inline const QColor BOTTOM_LEFT = Qt::blue;
inline const QColor BOTTOM_RIGHT = Qt::yellow;

// Four flat quadrants in the colours above, so a turn or a mirror shows in the corners.
QImage quadrants(int width, int height);

struct EncodeOptions {
    bool progressive = false;
    int quality = 90;
};

QByteArray encode(const QImage& image, const char* format, EncodeOptions options = {});

// The JPEG with an APP1 Exif segment holding only an Orientation tag (1 to 8), placed after the
// JFIF header as cameras do.
QByteArray withExifOrientation(const QByteArray& jpeg, int orientation);
// The same segment, with a second directory pointing at `thumbnail` (a JPEG of its own) when it is
// not empty.
QByteArray withExif(const QByteArray& jpeg, int orientation, const QByteArray& thumbnail);
// The JPEG with its frame header's size replaced.
QByteArray withDeclaredSize(QByteArray jpeg, int width, int height);
// The JPEG with `stray` between its start-of-image marker and the next marker, which libjpeg
// steps over.
QByteArray withBytesAfterStart(const QByteArray& jpeg, const QByteArray& stray);

// A PNG chunk with its length and checksum.
QByteArray pngChunk(const char type[4], const QByteArray& data);
// A PNG whose header states this size, with a tiny valid image body that does not match it.
QByteArray pngClaimingSize(uint32_t width, uint32_t height);
// A valid 1x1 PNG whose tEXt chunk states `length` bytes but holds only a few.
QByteArray pngWithLyingTextChunk(uint32_t length);
// The header of an uncompressed 24-bit BMP of this size, with no pixels after it.
QByteArray bmpHeaderClaimingSize(int32_t width, int32_t height);

QColor colourAt(const QImage& image, int x, int y);
// Within a tolerance that covers JPEG's colour noise on flat areas.
bool near(const QColor& actual, const QColor& expected);

class FixtureDir {
public:
    FixtureDir();
    std::string path(const std::string& name) const;
    std::string write(const std::string& name, const QByteArray& bytes) const;
    std::string makeFolder(const std::string& name) const;

private:
    QTemporaryDir _dir;
};

}
