#pragma once

// Decodes a picked photo for display, no larger than the display needs.
//   Supports  every format a QImageReader plugin reads (on Debian: JPEG, PNG, BMP, GIF, WebP, TIFF
//             and a few more); the EXIF orientation of photos; decoding straight to a reduced size
//             for JPEG and PNG, and at full size then reduced for the rest, within a memory budget
//   Refuses   missing, empty, unrecognised or truncated files; sizes above 100 megapixels or 30000
//             pixels a side; PNG chunks or JPEG segments that claim more bytes than the file holds;
//             formats without a plugin (HEIC on a stock Qt)
//   Not       animation (a GIF shows its first frame) or upscaling (a small picture stays small)

#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <string>

namespace qtplatform {

struct DecodedPicture {
    // Premultiplied ARGB32, no longer on either side than the decoder's bound; null on failure.
    QImage image;
    // The picture's own size as it is shown, that is after its orientation is applied.
    int fullWidth = 0;
    int fullHeight = 0;
    std::string error; // empty on success

    bool ok() const { return error.empty(); }
};

class PictureDecoder {
public:
    static constexpr int MAX_SIDE = 30000;
    static constexpr int64_t MAX_PIXELS = 100'000'000;
    static constexpr int64_t MAX_FILE_BYTES = int64_t(256) << 20;
    // The least memory budget, so a photo in a format that cannot be decoded at a reduced size (a
    // 12-megapixel WebP needs 48 MB) still loads under a small bound.
    static constexpr int MIN_BUDGET_MB = 64;

    // `maxDecodedSide`: the longest side, in pixels, the decoded image may have; values below 1
    // count as 1.
    explicit PictureDecoder(int maxDecodedSide);

    int maxDecodedSide() const { return _maxDecodedSide; }
    // The most one decode may allocate for its pixels, in MB.
    int memoryBudgetMb() const { return _memoryBudgetMb; }

    DecodedPicture decodeFile(const std::string& path) const;
    DecodedPicture decodeBytes(const QByteArray& bytes) const;

    // Sets Qt's allocation limit for image readers to this decoder's budget, as a second fence
    // behind the decoder's own checks. The limit is process-wide, so call this on the app's thread
    // before any decode runs.
    void applyAllocationLimit() const;

private:
    int _maxDecodedSide;
    int _memoryBudgetMb;
};

// Structure checks made before Qt sees the bytes; each answers an empty string when the bytes pass.
// A PNG passes when every chunk fits in the file and an IEND chunk is reached.
std::string pngStructureError(const QByteArray& bytes);
// A JPEG passes when every segment fits in the file and an end-of-image marker follows the scans;
// whatever comes after that marker (phones append trailers and videos) is ignored.
std::string jpegStructureError(const QByteArray& bytes);

}
