#include "platform/qt/cameras/JpegFrame.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <jerror.h>

namespace qtplatform {
namespace {

    constexpr unsigned MAX_SIDE = 16384;

    // libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back
    // to the decode, which gives the frame up.
    struct Errors {
        jpeg_error_mgr manager {};
        std::jmp_buf jump {};
        bool cutShort = false;
    };

    [[noreturn]] void giveUp(j_common_ptr info)
    {
        std::longjmp(reinterpret_cast<Errors*>(info->err)->jump, 1);
    }

    // Warnings pass unsaid (a camera's frames come thirty a second, and some webcams put stray
    // bytes between markers in every one), but a frame that ends early, which the library fills
    // with grey, is not shown.
    void quiet(j_common_ptr info, int level)
    {
        if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
            reinterpret_cast<Errors*>(info->err)->cutShort = true;
    }

    std::vector<uint8_t>& pixelBuffer()
    {
        thread_local std::vector<uint8_t> buffer;
        return buffer;
    }

    // The smallest of 1/8 ... 8/8 whose picture still covers the size wanted.
    unsigned scaleFor(unsigned width, unsigned height, int wantedWidth, int wantedHeight)
    {
        for (unsigned n = 1; n < 8; ++n) {
            const unsigned w = (width * n + 7) / 8, h = (height * n + 7) / 8;
            if (wantedWidth > 0 && wantedHeight > 0 && w >= unsigned(wantedWidth) && h >= unsigned(wantedHeight))
                return n;
        }
        return 8;
    }

    bool decode(jpeg_decompress_struct& info, int wantedWidth, int wantedHeight, DecodedJpeg& decoded)
    {
        if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || info.image_width == 0 || info.image_height == 0
            || info.image_width > MAX_SIDE || info.image_height > MAX_SIDE)
            return false;
        info.scale_num = scaleFor(info.image_width, info.image_height, wantedWidth, wantedHeight);
        info.scale_denom = 8;
        info.out_color_space = JCS_EXT_BGRX;
        info.dct_method = JDCT_ISLOW;
        if (!jpeg_start_decompress(&info))
            return false;
        const size_t stride = size_t(info.output_width) * 4;
        std::vector<uint8_t>& pixels = pixelBuffer();
        if (pixels.size() < stride * info.output_height)
            pixels.resize(stride * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW rows[4];
            for (int i = 0; i < 4; ++i)
                rows[i] = pixels.data() + stride * std::min<size_t>(info.output_scanline + unsigned(i), info.output_height - 1);
            if (jpeg_read_scanlines(&info, rows, 4) == 0)
                return false;
        }
        jpeg_finish_decompress(&info);
        decoded = { pixels.data(), int(info.output_width), int(info.output_height) };
        return true;
    }

}

bool decodeJpegFrame(const uint8_t* data, size_t size, int wantedWidth, int wantedHeight, DecodedJpeg& decoded)
{
    if (!data || size < 4)
        return false;
    jpeg_decompress_struct info {};
    Errors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = giveUp;
    errors.manager.emit_message = quiet;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    const bool read = decode(info, wantedWidth, wantedHeight, decoded);
    jpeg_destroy_decompress(&info);
    return read && !errors.cutShort;
}

}
