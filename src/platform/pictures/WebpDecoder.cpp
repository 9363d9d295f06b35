#include "platform/pictures/WebpDecoder.h"

#include <webp/decode.h>

#include <algorithm>
#include <memory>

namespace pictures {

namespace {

    // Small enough that a stop is noticed soon, large enough that feeding costs nothing.
    constexpr size_t PIECE_BYTES = 64 * 1024;
    // libwebp keeps some rows of the stored width beside the output (the lossless decoder's cache
    // and the rescaler's rows); this many, at four bytes a pixel, is above what it holds.
    constexpr int64_t WORKING_ROWS = 64;
    // libwebp decodes every stored pixel, however small the output, at about the cost of eight of
    // a JPEG block's samples.
    constexpr int64_t WEBP_PIXEL_WEIGHT = 8;

    struct Decoder {
        void operator()(WebPIDecoder* decoder) const { WebPIDelete(decoder); }
    };

    const uint8_t* dataOf(const QByteArray& bytes) { return reinterpret_cast<const uint8_t*>(bytes.constData()); }

}

bool isStillWebp(const QByteArray& bytes)
{
    WebPBitstreamFeatures features {};
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP"
        && WebPGetFeatures(dataOf(bytes), size_t(bytes.size()), &features) == VP8_STATUS_OK && !features.has_animation;
}

QSize webpSize(const QByteArray& bytes)
{
    WebPBitstreamFeatures features {};
    if (WebPGetFeatures(dataOf(bytes), size_t(bytes.size()), &features) != VP8_STATUS_OK)
        return {};
    return { features.width, features.height };
}

StreamedPicture decodeWebp(const StreamedDecode& request)
{
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        return platform::Failure { "cannot decode the WebP: the library does not match" };
    if (WebPGetFeatures(dataOf(request.bytes), size_t(request.bytes.size()), &config.input) != VP8_STATUS_OK)
        return platform::Failure { "cannot decode the WebP: its header is damaged" };
    const QSize stored(config.input.width, config.input.height);
    const QSize wanted = request.target(stored, request.bound);
    const int64_t needed = int64_t(wanted.width()) * wanted.height() * 4 + int64_t(stored.width()) * 4 * WORKING_ROWS;
    if (needed > request.memoryAvailable)
        return platform::Failure { "the picture is too large to decode within the memory budget" };

    if (request.watch.charge(pixelWork(int64_t(stored.width()) * stored.height(), WEBP_PIXEL_WEIGHT)) == DECODE_TOO_MUCH_WORK)
        return platform::Failure { DECODE_TOO_MUCH_WORK };

    QImage image(wanted, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return platform::Failure { "no memory for the decoded picture" };
    if (wanted != stored) {
        config.options.use_scaling = 1;
        config.options.scaled_width = wanted.width();
        config.options.scaled_height = wanted.height();
    }
    // Premultiplied blue, green, red, alpha is Qt's premultiplied ARGB32 on little-endian machines;
    // the rows go straight into the picture.
    config.output.colorspace = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? MODE_bgrA : MODE_Argb;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = image.bits();
    config.output.u.RGBA.stride = int(image.bytesPerLine());
    config.output.u.RGBA.size = size_t(image.sizeInBytes());

    const std::unique_ptr<WebPIDecoder, Decoder> decoder(WebPIDecode(nullptr, 0, &config));
    if (!decoder)
        return platform::Failure { "cannot decode the WebP: its options are refused" };
    VP8StatusCode status = VP8_STATUS_SUSPENDED;
    const size_t size = size_t(request.bytes.size());
    for (size_t at = 0; at < size && status == VP8_STATUS_SUSPENDED; at += PIECE_BYTES) {
        if (const char* reason = request.watch.stopReason())
            return platform::Failure { reason };
        status = WebPIAppend(decoder.get(), dataOf(request.bytes) + at, std::min(PIECE_BYTES, size - at));
    }
    WebPFreeDecBuffer(&config.output);
    if (status == VP8_STATUS_SUSPENDED)
        return platform::Failure { "the WebP ends before its declared size" };
    if (status != VP8_STATUS_OK)
        return platform::Failure { "cannot decode the WebP: its data is damaged (status " + std::to_string(int(status)) + ")" };
    return image;
}

}
