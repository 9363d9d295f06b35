#pragma once

// Decodes a picked photo for display, no larger than the display needs, within a budget.
//   Supports  every raster format a QImageReader plugin reads (on Debian: JPEG, PNG, BMP, GIF,
//             WebP, TIFF and a few more); the EXIF orientation of photos; JPEG, PNG and still WebP
//             through their own libraries, shrunk while they are read (a 200-megapixel JPEG is
//             decoded at 1/8 of its size, a 16-bit PNG one row at a time, a WebP scaled by libwebp),
//             the rest whole and then reduced; every file that libjpeg or libpng would read
//             (whatever follows a JPEG's start marker) read by our own decoder, never by Qt's; a
//             budget of memory and of work per decode (DecodeWatch.h), refused up front where the
//             header tells what a decode needs (for Qt's readers, the whole picture they hold,
//             not the reduced size they hand on), and stopped where the decoder can be stopped; a
//             flag by which the app's thread calls a decode off; the file's bytes counted in the
//             budget while they are held; metadata never kept (a JPEG's and a PNG's header are read
//             in place, their comments, EXIF beyond the orientation and texts stepped over); small
//             thumbnails for a gallery (a JPEG's own, or its DCT scaling)
//   Refuses   anything that is not a regular file (PictureFile.h); empty, unrecognised or truncated
//             files, whether cut short or declaring more pixels than their data hold; vector
//             drawings (SVG), which are not photos and may take minutes to draw; sizes above
//             250 megapixels or 30000 pixels a side; PNG chunks that claim more bytes than the file
//             holds; formats without a plugin (HEIC on a stock Qt)
//   Not       animation (a GIF shows its first frame) or upscaling (a small picture stays small)

#include "platform/Result.h"
#include "platform/pictures/DecodeWatch.h"

#include <QByteArray>
#include <QImage>

#include <atomic>
#include <cstdint>
#include <string>

namespace pictures {

struct DecodedPixels {
    // Premultiplied ARGB32, no longer on either side than the decoder's bound.
    QImage image;
    // The picture's own size as it is shown, that is after its orientation is applied.
    int fullWidth = 0;
    int fullHeight = 0;
    // The work the decode was charged (DecodeWatch.h): the same for the same file, whatever ran it.
    int64_t work = 0;
};

// The pixels, or the one line saying why there are none. A decode that fails hands on no pixels,
// not even the rows it had when it stopped.
using DecodedPicture = platform::Result<DecodedPixels>;

class PictureDecoder {
public:
    static constexpr int MAX_SIDE = 30000;
    // Above the largest photos phones take (200 megapixels, 16320 x 12240).
    static constexpr int64_t MAX_PIXELS = 250'000'000;
    static constexpr int64_t MAX_FILE_BYTES = int64_t(100) << 20;

    // `maxDecodedSide`: the longest side, in pixels, the decoded image may have; values below 1
    // count as 1.
    explicit PictureDecoder(int maxDecodedSide, DecodeBudget budget = {});

    int maxDecodedSide() const { return _maxDecodedSide; }
    const DecodeBudget& budget() const { return _budget; }
    // The most a whole decode by one of Qt's readers may allocate for its pixels, in MB: a share
    // of the budget, since the reduced and converted copies are made beside it.
    int wholeDecodeLimitMb() const;

    // `cancelled`, when given, must outlive the call; once it turns true the decode stops as soon
    // as its decoder asks, and fails.
    DecodedPicture decodeFile(const std::string& path, const std::atomic<bool>* cancelled = nullptr) const;
    DecodedPicture decodeBytes(const QByteArray& bytes, const std::atomic<bool>* cancelled = nullptr) const;

    // A small picture for a gallery's cell, no longer than maxDecodedSide() on either side, under
    // the same budget and never decoded whole: a JPEG's own EXIF thumbnail when it is at least that
    // long and of the picture's shape, else the picture DCT-scaled (JPEG; a progressive one at 1/8
    // from its first scans alone, its DC coefficients) or shrunk while it is read (PNG, WebP); the
    // rarer formats as decodeBytes() reads them. The full size is the
    // picture's own, the orientation applied. Safe to call from any thread, several at once.
    DecodedPicture thumbnailOfFile(const std::string& path, const std::atomic<bool>* cancelled = nullptr) const;
    DecodedPicture thumbnailOfBytes(const QByteArray& bytes, const std::atomic<bool>* cancelled = nullptr) const;

    // Sets Qt's allocation limit for image readers to the whole-decode limit, as a second fence
    // behind the decoder's own checks. The limit is process-wide, so call this on the app's thread
    // before any decode runs.
    void applyAllocationLimit() const;

private:
    DecodedPicture decodeFileAs(const std::string& path, const std::atomic<bool>* cancelled, bool thumbnail) const;
    DecodedPicture decode(const QByteArray& bytes, const std::atomic<bool>* cancelled, bool thumbnail) const;

    int _maxDecodedSide;
    DecodeBudget _budget;
};

// A PNG passes when every chunk fits in the file and an IEND chunk is reached; an empty string
// then, else the reason. Checked before any reader sees the bytes, so a chunk that lies about its
// length cannot make a reader allocate for it.
std::string pngStructureError(const QByteArray& bytes);

}
