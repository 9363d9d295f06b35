#pragma once

// Rasters kept from one run of the program to the next, so that the first frame copies its
// artwork instead of rendering it again.

#include <cstdint>

class QImage;

namespace display {

// What a kept raster is of: the same words and shapes at the same size on the same screen.
struct RasterKey {
    uint64_t artwork = 0; // a hash of the frame's SVG, the shapes over its words and the words
    int width = 0; // the raster's pixels
    int height = 0;
    double pixelRatio = 1; // the screen's pixels per display unit

    bool operator==(const RasterKey&) const = default;
};

// Both are called on the drawing threads, possibly at once.
class RasterStore {
public:
    virtual ~RasterStore() = default;
    // The raster kept under `key`, or a null image when there is none that can be trusted.
    virtual QImage load(const RasterKey& key) = 0;
    // Keeps `image` under `key` for a later run; the writing may come later.
    virtual void save(const RasterKey& key, const QImage& image) = 0;
};

}
