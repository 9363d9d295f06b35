/*
 * Wraps a picture's pixels as a QImage without copying, and shrinks an image into a small averaged
 * copy. The wrappers rely on rows without padding, four bytes a pixel, and on the premultiplied
 * format that Picture stores.
 */
#include "platform/display/drawing/PictureImage.h"

#include "platform/display/drawing/Picture.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace display {

QImage imageOf(const Picture& picture)
{
    QImage image(reinterpret_cast<const uchar*>(picture.premultipliedData()), picture.width(), picture.height(), picture.width() * 4,
        QImage::Format_ARGB32_Premultiplied);
    // Metadata only: the pixels stay where they are.
    image.setDevicePixelRatio(picture.pixelRatio());
    return image;
}

QImage writableImageOf(Picture& picture)
{
    // The non-const premultipliedData() clears the opaque flag here, so a caller that keeps the
    // pixels opaque must call keepOpaque() afterwards.
    QImage image(reinterpret_cast<uchar*>(picture.premultipliedData()), picture.width(), picture.height(), picture.width() * 4,
        QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(picture.pixelRatio());
    return image;
}

Picture compactCopyOf(const QImage& image)
{
    if (image.isNull())
        return {};
    constexpr int SAMPLES = 4;
    // Never below 1, so a small image is not enlarged. A 640 by 480 image has a shrink of 20 and
    // becomes 32 by 24.
    const double shrink = std::max(1.0, double(std::max(image.width(), image.height())) / COMPACT_SIDE);
    // The floor of 1 keeps a thin image from vanishing: 1000 by 2 shrinks by 31.25, and its height
    // would round to 0.
    const int w = std::max(1, int(std::lround(image.width() / shrink)));
    const int h = std::max(1, int(std::lround(image.height() / shrink)));
    // Nearest-pixel scaling reads only the pixels it keeps: a few thousand of a still's 300,000.
    const QImage samples = image.scaled(w * SAMPLES, h * SAMPLES, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Picture compact = Picture::unset(w, h);
    uint32_t* out = compact.premultipliedData();
    if (!out || samples.isNull())
        return {};
    bool opaque = true;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The samples are premultiplied, so summing channels separately weighs each colour by
            // its alpha and transparent samples add no tint.
            uint32_t sums[4] {};
            for (int sy = 0; sy < SAMPLES; ++sy) {
                const auto* row = reinterpret_cast<const uint32_t*>(samples.constScanLine(y * SAMPLES + sy)) + x * SAMPLES;
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    for (int channel = 0; channel < 4; ++channel)
                        sums[channel] += (row[sx] >> (8 * channel)) & 0xFF;
                }
            }
            constexpr uint32_t COUNT = SAMPLES * SAMPLES;
            uint32_t pixel = 0;
            // Half of COUNT rounds to the nearest. Sixteen samples of 255 give (4080 + 8) / 16 =
            // 255, so a channel cannot overflow its byte.
            for (int channel = 0; channel < 4; ++channel)
                pixel |= ((sums[channel] + COUNT / 2) / COUNT) << (8 * channel);
            opaque = opaque && (pixel >> 24) == 0xFF;
            out[size_t(y) * w + x] = pixel;
        }
    }
    // Has to follow premultipliedData(), which cleared the flag when the output pointer was taken.
    if (opaque)
        compact.keepOpaque();
    return compact;
}

}
