#pragma once

// How far apart two pictures are, as the sharpness checks judge a drawing against another.

#include <QImage>

#include <cstdint>
#include <cstdlib>

// The mean difference over every channel (alpha included) of two pictures of one size, in levels
// of 255; 255 when their sizes differ.
inline double meanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 255;
    const QImage pa = a.convertToFormat(QImage::Format_ARGB32), pb = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int y = 0; y < pa.height(); ++y) {
        const auto* ra = reinterpret_cast<const uint32_t*>(pa.constScanLine(y));
        const auto* rb = reinterpret_cast<const uint32_t*>(pb.constScanLine(y));
        for (int x = 0; x < pa.width(); ++x) {
            for (int shift : { 0, 8, 16, 24 })
                sum += std::abs(int((ra[x] >> shift) & 0xFF) - int((rb[x] >> shift) & 0xFF));
        }
    }
    return sum / (4.0 * pa.width() * pa.height());
}
