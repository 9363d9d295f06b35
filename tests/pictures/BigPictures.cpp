/*
 * Writes JPEG and PNG test pictures one row at a time from a computed pattern, and reads the
 * process's own memory use from Linux's /proc. The writers take their colours from pixelAt, which
 * depends on its arguments alone, so a decoded picture can be checked by its four corners. To
 * measure some work, call resetPeakResident first, then residentBytes for the starting point, and
 * peakResidentBytes afterwards. Trimming the heap after the starting point was taken would make
 * the growth come out too small.
 */
#include "BigPictures.h"

#include "PictureFixtures.h"

#include <cstdint>
#include <cstdio>
#include <malloc.h>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace pictures::test {

namespace {

    // Red, green, blue of the quadrant colour at (x, y), with a texture: gentle for a screenshot,
    // grainy (about as many coded bytes a pixel as a phone's photo) for a photo.
    void pixelAt(int x, int y, int width, int height, bool grainy, int out[3])
    {
        // The halves round down: in a height of 5, rows 0 and 1 are the top and rows 2 to 4 the
        // bottom.
        const QColor& colour = y < height / 2 ? (x < width / 2 ? TOP_LEFT : TOP_RIGHT) : (x < width / 2 ? BOTTOM_LEFT : BOTTOM_RIGHT);
        const uint32_t hash = (uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u);
        // Grain runs from -16 to 15 and changes from pixel to pixel. The gentle texture runs from
        // -8 to 7 in cells 3 wide and 5 high: (30, 25) gives 10 + 5 = 15, so 7, and (33, 25) wraps
        // round to -8.
        const int texture = grainy ? int((hash >> 13) & 31) - 16 : ((x / 3 + y / 5) & 15) - 8;
        const int channels[3] = { colour.red(), colour.green(), colour.blue() };
        for (int c = 0; c < 3; ++c)
            out[c] = std::clamp(channels[c] + texture, 0, 255);
    }

    // Owns the handle, so it is closed when a writer throws too. A failed open throws from the
    // constructor, and the destructor then never runs on a null handle.
    struct File {
        explicit File(const std::string& path)
            : handle(std::fopen(path.c_str(), "wb"))
        {
            if (!handle)
                throw std::runtime_error("cannot write " + path);
        }
        ~File() { std::fclose(handle); }
        FILE* handle;
    };

    // Bytes for a field given in kB, or -1 if no line has that name. stoll skips the padding and
    // stops at the unit: "VmRSS:  2048 kB" gives 2048 * 1024 = 2097152.
    long long statusField(const char* name)
    {
        std::ifstream status("/proc/self/status");
        std::string line;
        const std::string prefix = std::string(name) + ":";
        while (std::getline(status, line)) {
            if (line.rfind(prefix, 0) == 0)
                return std::stoll(line.substr(prefix.size())) * 1024;
        }
        return -1;
    }

}

void writeBigJpeg(const std::string& path, const BigJpeg& picture)
{
    File file(path);
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    // The error handler has to be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.handle);
    info.image_width = JDIMENSION(picture.width);
    info.image_height = JDIMENSION(picture.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults are derived from in_color_space, so that is set before, and they overwrite
    // quality and scan settings, so those come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, picture.quality, TRUE);
    if (picture.progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(picture.width) * 3);
    while (info.next_scanline < info.image_height) {
        const int y = int(info.next_scanline);
        for (int x = 0; x < picture.width; ++x) {
            int rgb[3];
            pixelAt(x, y, picture.width, picture.height, true, rgb);
            for (int c = 0; c < 3; ++c)
                row[size_t(x) * 3 + c] = JSAMPLE(rgb[c]);
        }
        JSAMPROW rows[] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

void writeBigPng(const std::string& path, const BigPng& picture)
{
    File file(path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, not by returning a code. The throw then lets
    // `file` close itself.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot write the PNG " + path);
    }
    png_init_io(png, file.handle);
    // Fast to write; the reader's work is the same whatever the level.
    png_set_compression_level(png, 1);
    const int channels = picture.alpha ? 4 : 3;
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), picture.bitDepth,
        picture.alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
        PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const int bytesPerSample = picture.bitDepth / 8;
    std::vector<png_byte> row(size_t(picture.width) * channels * bytesPerSample);
    // Seven passes for Adam7, otherwise one. Each pass is given every full row and libpng picks
    // out the pixels it needs, so the rows must be the same each time.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                int rgb[3];
                pixelAt(x, y, picture.width, picture.height, false, rgb);
                const int samples[4] = { rgb[0], rgb[1], rgb[2], 255 };
                for (int c = 0; c < channels; ++c) {
                    png_byte* at = row.data() + (size_t(x) * channels + c) * bytesPerSample;
                    // PNG stores 16-bit samples high byte first, so the colour goes in the first
                    // byte at either depth.
                    at[0] = png_byte(samples[c]);
                    if (bytesPerSample == 2)
                        at[1] = png_byte((x * 7 + y) & 0xFF); // the low byte a 16-bit sensor adds
                }
            }
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

QByteArray cmykJpeg(int width, int height, bool progressive)
{
    jpeg_compress_struct info {};
    jpeg_error_mgr errors {};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the memory itself, and the caller has to
    // free it.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    // Keeps the four channels as they are given, with no conversion to YCCK.
    jpeg_set_colorspace(&info, JCS_CMYK);
    jpeg_set_quality(&info, 90, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(width) * 4);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            int rgb[3];
            pixelAt(x, int(info.next_scanline), width, height, false, rgb);
            // Adobe's inverted CMYK of the colour: no black, each ink the complement of a primary.
            for (int c = 0; c < 3; ++c)
                row[size_t(x) * 4 + c] = JSAMPLE(rgb[c]);
            // In the inverted form 255 means no ink.
            row[size_t(x) * 4 + 3] = 255;
        }
        JSAMPROW rows[] = { row.data() };
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Size and pointer are final only after jpeg_finish_compress. QByteArray copies the bytes, so
    // the buffer can be freed next.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

long long residentBytes() { return statusField("VmRSS"); }

long long peakResidentBytes() { return statusField("VmHWM"); }

bool resetPeakResident()
{
    // What earlier work freed goes back to the system first, so it is not counted as resident.
    malloc_trim(0);
    std::ofstream refs("/proc/self/clear_refs");
    // Writing 5 makes the kernel lower the peak (VmHWM) to what is resident now.
    refs << "5";
    // The write is buffered, so without the flush a refusal by the kernel would not show in the
    // result.
    refs.flush();
    return bool(refs);
}

}
