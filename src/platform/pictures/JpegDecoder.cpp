#include "platform/pictures/JpegDecoder.h"

#include "platform/pictures/RowShrinker.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jerror.h>
#include <jpeglib.h>

namespace pictures {

namespace {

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

    void onProgress(j_common_ptr info)
    {
        JpegJob& job = jobOf(info);
        if (const char* reason = job.request.watch.stopReason())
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
        if (needed <= job.request.memoryAvailable)
            return true;
        std::snprintf(job.message, sizeof job.message,
            "the picture is too large to decode within the memory budget (%dx%d needs %lld MB, %lld MB are left)", int(info.image_width),
            int(info.image_height), static_cast<long long>(needed >> 20), static_cast<long long>(job.request.memoryAvailable >> 20));
        return false;
    }

    // Streams the rows at the DCT scale into job.image through its shrinker.
    void readRows(JpegJob& job, QSize wanted)
    {
        jpeg_decompress_struct& info = job.info;
        job.image = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
        if (job.image.isNull())
            failWith(job, "no memory for the decoded picture");
        // A progressive picture is read whole here, with the progress callback between its rows.
        jpeg_start_decompress(&info);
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
