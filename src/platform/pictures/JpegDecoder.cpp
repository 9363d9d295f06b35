// JpegDecoder, in the order of its sections (each opens with a [SECTION] line):
//   The decode   the job libjpeg jumps out of, its warnings, the work charged by scans, the DCT
//                scale, the memory and work checked from the header, the rows streamed
//   The header   EXIF's orientation and thumbnail, the markers walked as libjpeg walks them
#include "platform/pictures/JpegDecoder.h"

#include "platform/pictures/RowShrinker.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include <jerror.h>
#include <jpeglib.h>

namespace pictures {

namespace {

    // [SECTION] The decode

    // Everything that outlives a jump back to the decode's setjmp lives here, in the caller's frame;
    // the frames a jump passes over (libjpeg's and the callbacks below) hold no C++ objects.
    struct JpegJob {
        jpeg_decompress_struct info {};
        jpeg_error_mgr errors {};
        jpeg_progress_mgr progress {};
        std::jmp_buf jump {};
        char message[JMSG_LENGTH_MAX + 200] {};
        explicit JpegJob(const StreamedDecode& r)
            : request(r)
        {
        }
        const StreamedDecode& request;
        QImage image;
        std::unique_ptr<RowShrinker> shrinker;
        bool absorbingScans = false;
    };

    JpegJob& jobOf(j_common_ptr info) { return *static_cast<JpegJob*>(info->client_data); }

    [[noreturn]] void failWith(JpegJob& job, const char* text)
    {
        std::snprintf(job.message, sizeof job.message, "%s", text);
        std::longjmp(job.jump, 1);
    }

    [[noreturn]] void onError(j_common_ptr info)
    {
        JpegJob& job = jobOf(info);
        char text[JMSG_LENGTH_MAX];
        info->err->format_message(info, text);
        std::snprintf(job.message, sizeof job.message, "cannot decode the JPEG: %s", text);
        std::longjmp(job.jump, 1);
    }

    // libjpeg reports missing and damaged data only as warnings and goes on, filling the rest of
    // the picture with grey; a picture that is not the one taken must not be shown, so these end
    // the decode. Warnings about odd but harmless headers do not.
    void onMessage(j_common_ptr info, int level)
    {
        if (level >= 0)
            return;
        JpegJob& job = jobOf(info);
        switch (info->err->msg_code) {
        case JWRN_JPEG_EOF:
        case JWRN_HIT_MARKER:
            failWith(job, "the JPEG ends before its declared size");
        case JWRN_HUFF_BAD_CODE:
        case JWRN_MUST_RESYNC:
        case JWRN_BOGUS_PROGRESSION:
        case JWRN_NOT_SEQUENTIAL: {
            char text[JMSG_LENGTH_MAX];
            info->err->format_message(info, text);
            std::snprintf(job.message, sizeof job.message, "the JPEG's data is damaged: %s", text);
            std::longjmp(job.jump, 1);
        }
        default:
            return;
        }
    }

    // The blocks of the components in the scan being read, in one row of MCUs: what one call of
    // the progress hook stands for while the scans are absorbed.
    int64_t blocksPerScanRow(const jpeg_decompress_struct& info)
    {
        int64_t blocks = 0;
        for (int c = 0; c < info.comps_in_scan; ++c)
            blocks += int64_t(info.cur_comp_info[c]->width_in_blocks) * info.cur_comp_info[c]->v_samp_factor;
        return blocks;
    }

    // Called before each row of MCUs a scan is absorbed (a file in several scans) and before each
    // row of output: the scans are charged as they come, since only they tell how many there are.
    void onProgress(j_common_ptr common)
    {
        JpegJob& job = jobOf(common);
        const int64_t units = job.absorbingScans ? blocksPerScanRow(job.info) : 0;
        if (const char* reason = job.request.watch.charge(units))
            failWith(job, reason);
    }

    // The smallest DCT scale, in eighths, whose output still covers `wanted` on both sides.
    int scaleFor(QSize stored, QSize wanted)
    {
        for (int eighths = 1; eighths < 8; ++eighths) {
            const int64_t w = (int64_t(stored.width()) * eighths + 7) / 8;
            const int64_t h = (int64_t(stored.height()) * eighths + 7) / 8;
            if (w >= wanted.width() && h >= wanted.height())
                return eighths;
        }
        return 8;
    }

    int64_t blocksOf(const jpeg_decompress_struct& info)
    {
        int64_t blocks = 0;
        for (int c = 0; c < info.num_components; ++c)
            blocks += int64_t(info.comp_info[c].width_in_blocks) * info.comp_info[c].height_in_blocks;
        return blocks;
    }

    int64_t coefficientBytes(const jpeg_decompress_struct& info)
    {
        int64_t total = 0;
        for (int c = 0; c < info.num_components; ++c) {
            const jpeg_component_info& component = info.comp_info[c];
            const int64_t wide = (int64_t(component.width_in_blocks) + component.h_samp_factor - 1) / component.h_samp_factor
                * component.h_samp_factor;
            const int64_t high = (int64_t(component.height_in_blocks) + component.v_samp_factor - 1) / component.v_samp_factor
                * component.v_samp_factor;
            total += wide * high * int64_t(sizeof(JBLOCK));
        }
        return total;
    }

    void cmykToBgra(const JSAMPLE* cmyk, uint8_t* bgra, JDIMENSION width, bool inverted)
    {
        // Adobe's files store CMYK inverted, as nearly every CMYK JPEG does.
        for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgra += 4) {
            const int c = inverted ? cmyk[0] : 255 - cmyk[0];
            const int m = inverted ? cmyk[1] : 255 - cmyk[1];
            const int y = inverted ? cmyk[2] : 255 - cmyk[2];
            const int k = inverted ? cmyk[3] : 255 - cmyk[3];
            bgra[0] = uint8_t(y * k / 255);
            bgra[1] = uint8_t(m * k / 255);
            bgra[2] = uint8_t(c * k / 255);
            bgra[3] = 255;
        }
    }

    // Every step below may jump back to runDecode through the error handler, so none holds an
    // object with a destructor while it calls the library.

    void takeErrors(JpegJob& job)
    {
        jpeg_decompress_struct& info = job.info;
        info.err = jpeg_std_error(&job.errors);
        job.errors.error_exit = onError;
        job.errors.emit_message = onMessage;
        info.client_data = &job;
    }

    void readHeader(JpegJob& job)
    {
        jpeg_decompress_struct& info = job.info;
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(job.request.bytes.constData()), static_cast<unsigned long>(job.request.bytes.size()));
        info.mem->max_memory_to_use = long(std::min<int64_t>(job.request.memoryAvailable, 0x7FFFFFFF));
        job.progress.progress_monitor = onProgress;
        info.progress = &job.progress;
        jpeg_read_header(&info, TRUE);
    }

    bool isCmyk(const jpeg_decompress_struct& info) { return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK; }

    // Sets the DCT scale and the output colours; answers the size the picture is wanted at.
    QSize chooseOutput(JpegJob& job)
    {
        jpeg_decompress_struct& info = job.info;
        const QSize stored(int(info.image_width), int(info.image_height));
        const QSize wanted = job.request.target(stored, job.request.bound);
        info.scale_num = unsigned(scaleFor(stored, wanted));
        info.scale_denom = 8;
        info.out_color_space = isCmyk(info) ? JCS_CMYK : JCS_EXT_BGRA;
        jpeg_calc_output_dimensions(&info);
        return wanted;
    }

    // Answers false with job.message set when the decode would pass the memory budget.
    bool fitsTheBudget(JpegJob& job, QSize wanted)
    {
        jpeg_decompress_struct& info = job.info;
        // A picture in several scans (progressive ones) keeps every DCT coefficient until its last
        // scan, whatever the output size; one in a single scan holds only a row of blocks. The rows
        // at the DCT scale are streamed into the final picture, so only it counts beside them.
        const int64_t coefficients = jpeg_has_multiple_scans(&info) ? coefficientBytes(info) : 0;
        const int64_t rows = int64_t(info.output_width) * 4 * 2 * info.max_v_samp_factor * DCTSIZE;
        const int64_t needed = coefficients + rows + int64_t(wanted.width()) * wanted.height() * 4;
        if (needed > job.request.memoryAvailable) {
            std::snprintf(job.message, sizeof job.message,
                "the picture is too large to decode within the memory budget (%dx%d needs %lld MB, %lld MB are left)", int(info.image_width),
                int(info.image_height), static_cast<long long>(needed >> 20), static_cast<long long>(job.request.memoryAvailable >> 20));
            return false;
        }
        // Every block is turned into pixels once; a picture in one scan also has each block decoded
        // once while its rows are read. The scans of one in several are charged as they are read.
        const int64_t blocks = blocksOf(info);
        const int64_t work = jpeg_has_multiple_scans(&info) ? blocks : 2 * blocks;
        if (job.request.watch.charge(work) == DECODE_TOO_MUCH_WORK) {
            std::snprintf(job.message, sizeof job.message, "%s (%dx%d in one scan needs %lld units, at most %lld)", DECODE_TOO_MUCH_WORK,
                int(info.image_width), int(info.image_height), static_cast<long long>(work),
                static_cast<long long>(job.request.watch.budget().work));
            return false;
        }
        return true;
    }

    // Whether every component's DC coefficients have come, in a progressive picture.
    bool dcArrived(const jpeg_decompress_struct& info)
    {
        for (int c = 0; c < info.num_components; ++c) {
            if (info.coef_bits[c][0] < 0)
                return false;
        }
        return true;
    }

    // A thumbnail at 1/8 of a progressive picture: at that scale a block is its DC coefficient
    // alone, so the scans are read only until each component's DC has come and the first scan of
    // AC coefficients begins (or the data end), a tenth of the work or less.
    void startFromFirstScans(JpegJob& job)
    {
        jpeg_decompress_struct& info = job.info;
        info.buffered_image = TRUE;
        jpeg_start_decompress(&info);
        while (true) {
            const int read = jpeg_consume_input(&info);
            if (read == JPEG_SUSPENDED || read == JPEG_REACHED_EOI || (read == JPEG_REACHED_SOS && info.Ss > 0 && dcArrived(info)))
                break;
            if (const char* reason = job.request.watch.charge(read == JPEG_ROW_COMPLETED ? blocksPerScanRow(info) : 0))
                failWith(job, reason);
        }
        jpeg_start_output(&info, info.input_scan_number);
    }

    // Starts the output; answers whether it is made from a progressive picture's first scans only.
    bool startOutput(JpegJob& job)
    {
        jpeg_decompress_struct& info = job.info;
        if (job.request.firstScansServe && jpeg_has_multiple_scans(&info) && info.scale_num == 1 && info.progressive_mode) {
            startFromFirstScans(job);
            return true;
        }
        // A progressive picture is read whole here, with the progress callback between its rows.
        job.absorbingScans = jpeg_has_multiple_scans(&info);
        jpeg_start_decompress(&info);
        job.absorbingScans = false;
        return false;
    }

    // Streams the rows at the DCT scale into job.image through its shrinker.
    void readRows(JpegJob& job, QSize wanted)
    {
        jpeg_decompress_struct& info = job.info;
        job.image = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
        if (job.image.isNull())
            failWith(job, "no memory for the decoded picture");
        const bool firstScansOnly = startOutput(job);
        if (int(info.output_width) < wanted.width() || int(info.output_height) < wanted.height())
            failWith(job, "the JPEG decoder gave a smaller picture than asked");
        job.shrinker = std::make_unique<RowShrinker>(int(info.output_width), int(info.output_height), &job.image);

        const bool cmyk = isCmyk(info);
        const JDIMENSION width = info.output_width;
        JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, width * 4, 1);
        JSAMPARRAY bgra = cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, width * 4, 1) : row;
        const bool inverted = info.saw_Adobe_marker;
        while (info.output_scanline < info.output_height) {
            if (const char* reason = job.request.watch.stopReason())
                failWith(job, reason);
            if (jpeg_read_scanlines(&info, row, 1) != 1)
                failWith(job, "the JPEG ends before its declared size");
            if (cmyk)
                cmykToBgra(row[0], bgra[0], width, inverted);
            job.shrinker->addRow(bgra[0], true);
        }
        job.shrinker->finish();
        // Reads on to the end-of-image marker, so a file cut after its last row is caught too.
        if (firstScansOnly)
            jpeg_finish_output(&info);
        else
            jpeg_finish_decompress(&info);
    }

    // Runs the whole decode; answers false with job.message set when it jumped out.
    bool runDecode(JpegJob& job)
    {
        takeErrors(job);
        if (setjmp(job.jump))
            return false;
        readHeader(job);
        const QSize wanted = chooseOutput(job);
        if (!fitsTheBudget(job, wanted))
            return false;
        readRows(job, wanted);
        return true;
    }

    // [SECTION] The header

    uint16_t twoBytes(const unsigned char* p, bool bigEndian) { return bigEndian ? uint16_t(p[0] << 8 | p[1]) : uint16_t(p[1] << 8 | p[0]); }

    uint32_t fourBytes(const unsigned char* p, bool bigEndian)
    {
        return bigEndian ? uint32_t(twoBytes(p, true)) << 16 | twoBytes(p + 2, true) : uint32_t(twoBytes(p + 2, false)) << 16 | twoBytes(p, false);
    }

    // EXIF's orientation values 1 to 8 as Qt's readers turn them.
    QImageIOHandler::Transformations orientationOf(uint16_t value)
    {
        using T = QImageIOHandler::Transformation;
        switch (value) {
        case 2:
            return T::TransformationMirror;
        case 3:
            return T::TransformationRotate180;
        case 4:
            return T::TransformationFlip;
        case 5:
            return T::TransformationFlipAndRotate90;
        case 6:
            return T::TransformationRotate90;
        case 7:
            return T::TransformationMirrorAndRotate90;
        case 8:
            return T::TransformationRotate270;
        default:
            return T::TransformationNone;
        }
    }

    struct ExifFacts {
        QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone;
        size_t thumbnailAt = 0; // within the TIFF data
        size_t thumbnailSize = 0;
    };

    // The value of a tag in the directory at `directory` of TIFF data, when it is there as a short or
    // a long; the offset of the next directory in `next`.
    std::optional<uint32_t> tagValue(const unsigned char* tiff, size_t length, bool bigEndian, uint32_t directory, uint16_t tag, uint32_t* next = nullptr)
    {
        if (directory > length - 2)
            return std::nullopt;
        const uint16_t entries = twoBytes(tiff + directory, bigEndian);
        const uint64_t end = uint64_t(directory) + 2 + uint64_t(entries) * 12;
        if (next)
            *next = end + 4 <= length ? fourBytes(tiff + end, bigEndian) : 0;
        for (uint32_t i = 0; i < entries; ++i) {
            const uint64_t at = uint64_t(directory) + 2 + uint64_t(i) * 12;
            if (at + 12 > length)
                break;
            if (twoBytes(tiff + at, bigEndian) != tag)
                continue;
            const uint16_t type = twoBytes(tiff + at + 2, bigEndian);
            if (type == 3)
                return twoBytes(tiff + at + 8, bigEndian);
            if (type == 4)
                return fourBytes(tiff + at + 8, bigEndian);
            return std::nullopt;
        }
        return std::nullopt;
    }

    // The orientation tag (0x0112) of the first directory of an EXIF segment's TIFF data, and the
    // JPEG thumbnail its second directory points at (0x0201, 0x0202) where that lies within the
    // segment; none when the segment is not EXIF.
    std::optional<ExifFacts> readExif(const unsigned char* data, size_t size)
    {
        constexpr unsigned char EXIF[] = { 'E', 'x', 'i', 'f', 0, 0 };
        if (size < sizeof EXIF + 8 || std::memcmp(data, EXIF, sizeof EXIF) != 0)
            return std::nullopt;
        const unsigned char* tiff = data + sizeof EXIF;
        const size_t length = size - sizeof EXIF;
        const bool bigEndian = tiff[0] == 'M' && tiff[1] == 'M';
        if (!bigEndian && !(tiff[0] == 'I' && tiff[1] == 'I'))
            return std::nullopt;
        ExifFacts facts;
        uint32_t second = 0;
        if (auto orientation = tagValue(tiff, length, bigEndian, fourBytes(tiff + 4, bigEndian), 0x0112, &second))
            facts.transformation = orientationOf(uint16_t(*orientation));
        if (second == 0)
            return facts;
        const auto at = tagValue(tiff, length, bigEndian, second, 0x0201);
        const auto bytes = tagValue(tiff, length, bigEndian, second, 0x0202);
        if (at && bytes && *at < length && *bytes <= length - *at) {
            facts.thumbnailAt = size_t(*at) + sizeof EXIF;
            facts.thumbnailSize = *bytes;
        }
        return facts;
    }

    bool isFrameHeader(unsigned char marker)
    {
        return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    }

}

bool isJpeg(const QByteArray& bytes)
{
    return bytes.size() >= 2 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8;
}

JpegHeader readJpegHeader(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const size_t size = size_t(bytes.size());
    JpegHeader header;
    bool exifFound = false;
    size_t at = 2; // after the start-of-image marker
    while (true) {
        // As libjpeg finds the next marker: bytes other than FF are stepped over, then any run of
        // FF, and an FF followed by 00 is no marker.
        while (at < size && data[at] != 0xFF)
            ++at;
        while (at < size && data[at] == 0xFF)
            ++at;
        if (at >= size) {
            header.error = "the JPEG ends before its first scan";
            break;
        }
        const unsigned char marker = data[at++];
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // no marker, or markers without a segment
        if (marker == 0xD9 || marker == 0xDA) {
            // The end of the image, or the first scan: every marker that counts came before it.
            if (!header.size.isValid())
                header.error = "the picture states no size";
            break;
        }
        if (at + 2 > size) {
            header.error = "the JPEG ends before its first scan";
            break;
        }
        const size_t length = twoBytes(data + at, true);
        if (length < 2 || length > size - at) {
            header.error = "a JPEG segment claims " + std::to_string(length) + " bytes, more than the file holds";
            break;
        }
        const unsigned char* segment = data + at + 2;
        const size_t segmentSize = length - 2;
        if (isFrameHeader(marker) && !header.size.isValid() && segmentSize >= 5)
            header.size = QSize(twoBytes(segment + 3, true), twoBytes(segment + 1, true));
        if (marker == 0xE1 && !exifFound) {
            if (auto exif = readExif(segment, segmentSize)) {
                header.transformation = exif->transformation;
                if (exif->thumbnailSize > 0) {
                    header.thumbnailAt = qsizetype(at + 2 + exif->thumbnailAt);
                    header.thumbnailSize = qsizetype(exif->thumbnailSize);
                }
                exifFound = true;
            }
        }
        at += length;
    }
    return header;
}

StreamedPicture decodeJpeg(const StreamedDecode& request)
{
    JpegJob job(request);
    const bool decoded = runDecode(job);
    jpeg_destroy_decompress(&job.info);
    if (!decoded)
        return platform::Failure { job.message };
    return std::move(job.image);
}

}
