#include "platform/pictures/PngDecoder.h"

#include "platform/pictures/PictureDecoder.h"
#include "platform/pictures/RowShrinker.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace pictures {

namespace {

    // A chunk's data is held whole by libpng; no honest photo's text or profile comes near this.
    constexpr png_alloc_size_t MAX_CHUNK_BYTES = 16u << 20;
    // A PNG's pixel, inflated, unfiltered and widened, costs about as much as eight of a JPEG
    // block's samples; an interlaced picture's passes about twice that.
    constexpr int64_t PNG_PIXEL_WEIGHT = 8;

    // As in the JPEG decoder: everything that outlives a jump lives here, in the caller's frame.
    struct PngJob {
        png_structp png = nullptr;
        png_infop info = nullptr;
        char message[256] {};
        explicit PngJob(const StreamedDecode& r)
            : request(r)
        {
        }
        const StreamedDecode& request;
        size_t readAt = 0;
        QSize stored;
        QImage image;
        std::vector<uint8_t> rows; // one row, or the whole picture when it is interlaced
        std::unique_ptr<RowShrinker> shrinker;
    };

    PngJob& jobOf(png_structp png) { return *static_cast<PngJob*>(png_get_error_ptr(png)); }

    [[noreturn]] void onError(png_structp png, png_const_charp text)
    {
        PngJob& job = jobOf(png);
        std::snprintf(job.message, sizeof job.message, "cannot decode the PNG: %s", text);
        png_longjmp(png, 1);
    }

    void onWarning(png_structp, png_const_charp) { }

    void readBytes(png_structp png, png_bytep out, png_size_t length)
    {
        auto& job = *static_cast<PngJob*>(png_get_io_ptr(png));
        const size_t size = size_t(job.request.bytes.size());
        if (length > size - job.readAt)
            png_error(png, "the PNG ends before its data");
        std::memcpy(out, job.request.bytes.constData() + job.readAt, length);
        job.readAt += length;
    }

    [[noreturn]] void failWith(PngJob& job, const char* text)
    {
        std::snprintf(job.message, sizeof job.message, "%s", text);
        png_longjmp(job.png, 1);
    }

    // Every colour type and depth to 8-bit blue, green, red, alpha.
    bool setTransforms(png_structp png, png_infop info)
    {
        const int colourType = png_get_color_type(png, info);
        const int depth = png_get_bit_depth(png, info);
        if (depth == 16)
            png_set_strip_16(png);
        if (colourType == PNG_COLOR_TYPE_PALETTE)
            png_set_palette_to_rgb(png);
        if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8)
            png_set_expand_gray_1_2_4_to_8(png);
        const bool transparent = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        if (transparent)
            png_set_tRNS_to_alpha(png);
        if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
            png_set_gray_to_rgb(png);
        const bool alpha = transparent || (colourType & PNG_COLOR_MASK_ALPHA) != 0;
        if (!alpha)
            png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        png_set_bgr(png);
        return !alpha;
    }

    // Nothing but the pixels is used, so texts, profiles, suggested palettes, EXIF and unknown
    // chunks are stepped over rather than kept: libpng holds every text it reads until the end.
    void skipUnusedChunks(png_structp png)
    {
        static constexpr png_byte UNUSED_CHUNKS[] = { 't', 'E', 'X', 't', '\0', 'z', 'T', 'X', 't', '\0', 'i', 'T', 'X', 't', '\0', 'i', 'C', 'C',
            'P', '\0', 's', 'P', 'L', 'T', '\0', 'e', 'X', 'I', 'f', '\0' };
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, UNUSED_CHUNKS, int(sizeof UNUSED_CHUNKS / 5));
    }

    // Answers false with job.message set when the decode would pass the memory or work budget.
    bool fitsTheBudget(PngJob& job, QSize wanted, int passes, int64_t rowsBytes)
    {
        // An interlaced picture arrives in seven passes over the whole of it, so it is held whole.
        const int64_t needed = rowsBytes + int64_t(wanted.width()) * wanted.height() * 4 + int64_t(wanted.width()) * 32;
        if (needed > job.request.memoryAvailable) {
            std::snprintf(job.message, sizeof job.message,
                "the picture is too large to decode within the memory budget (%dx%d%s needs %lld MB, %lld MB are left)",
                job.stored.width(), job.stored.height(), passes > 1 ? " interlaced" : "", static_cast<long long>(needed >> 20),
                static_cast<long long>(job.request.memoryAvailable >> 20));
            return false;
        }
        const int64_t work = pixelWork(int64_t(job.stored.width()) * job.stored.height() * (passes > 1 ? 2 : 1), PNG_PIXEL_WEIGHT);
        if (job.request.watch.charge(work) == DECODE_TOO_MUCH_WORK) {
            std::snprintf(job.message, sizeof job.message, "%s (%dx%d needs %lld units, at most %lld)", DECODE_TOO_MUCH_WORK, job.stored.width(),
                job.stored.height(), static_cast<long long>(work), static_cast<long long>(job.request.watch.budget().work));
            return false;
        }
        return true;
    }

    bool runDecode(PngJob& job)
    {
        if (setjmp(png_jmpbuf(job.png)))
            return false;
        png_set_read_fn(job.png, &job, readBytes);
        png_set_user_limits(job.png, PictureDecoder::MAX_SIDE, PictureDecoder::MAX_SIDE);
        png_set_chunk_malloc_max(job.png, MAX_CHUNK_BYTES);
        skipUnusedChunks(job.png);
        // Faults libpng would only warn about (too much image data, a damaged ancillary chunk's
        // checksum) may mean the picture is not the one taken: they end the decode.
        png_set_benign_errors(job.png, 0);
        png_read_info(job.png, job.info);

        job.stored = QSize(int(png_get_image_width(job.png, job.info)), int(png_get_image_height(job.png, job.info)));
        const QSize wanted = job.request.target(job.stored, job.request.bound);
        const bool opaque = setTransforms(job.png, job.info);
        const int passes = png_set_interlace_handling(job.png);
        png_read_update_info(job.png, job.info);
        const size_t rowBytes = png_get_rowbytes(job.png, job.info);
        if (rowBytes != size_t(job.stored.width()) * 4)
            failWith(job, "cannot decode the PNG: unexpected row layout");

        const int64_t heldRows = passes > 1 ? job.stored.height() : 1;
        if (!fitsTheBudget(job, wanted, passes, int64_t(rowBytes) * heldRows))
            return false;
        job.image = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
        if (job.image.isNull())
            failWith(job, "no memory for the decoded picture");
        job.rows.resize(size_t(int64_t(rowBytes) * heldRows));
        job.shrinker = std::make_unique<RowShrinker>(job.stored.width(), job.stored.height(), &job.image);

        const int height = job.stored.height();
        if (passes == 1) {
            for (int y = 0; y < height; ++y) {
                if (const char* reason = job.request.watch.stopReason())
                    failWith(job, reason);
                png_read_row(job.png, job.rows.data(), nullptr);
                job.shrinker->addRow(job.rows.data(), opaque);
            }
        } else {
            for (int pass = 0; pass < passes; ++pass) {
                for (int y = 0; y < height; ++y) {
                    if (const char* reason = job.request.watch.stopReason())
                        failWith(job, reason);
                    png_read_row(job.png, job.rows.data() + size_t(y) * rowBytes, nullptr);
                }
            }
            for (int y = 0; y < height; ++y)
                job.shrinker->addRow(job.rows.data() + size_t(y) * rowBytes, opaque);
        }
        job.shrinker->finish();
        return true;
    }

}

PngHeader readPngHeader(const QByteArray& bytes)
{
    // The signature, then IHDR: its length, its type, the width and the height.
    constexpr int IHDR_END = 8 + 4 + 4 + 8;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    if (bytes.size() < IHDR_END || std::memcmp(data + 12, "IHDR", 4) != 0)
        return { {}, "the picture states no size" };
    const auto bigEndian = [data](int at) { return uint32_t(data[at]) << 24 | uint32_t(data[at + 1]) << 16 | uint32_t(data[at + 2]) << 8 | data[at + 3]; };
    const uint32_t width = bigEndian(16);
    const uint32_t height = bigEndian(20);
    // Larger than a side may be either way; kept in range so the size says so.
    const auto side = [](uint32_t value) { return int(std::min<uint32_t>(value, 0x7FFFFFFF)); };
    return { QSize(side(width), side(height)), {} };
}

StreamedPicture decodePng(const StreamedDecode& request)
{
    PngJob job(request);
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job, onError, onWarning);
    if (job.png)
        job.info = png_create_info_struct(job.png);
    if (!job.png || !job.info) {
        png_destroy_read_struct(job.png ? &job.png : nullptr, nullptr, nullptr);
        return platform::Failure { "no memory to decode the PNG" };
    }
    const bool decoded = runDecode(job);
    png_destroy_read_struct(&job.png, &job.info, nullptr);
    if (!decoded)
        return platform::Failure { job.message };
    return std::move(job.image);
}

}
