#pragma once

#include <cstdint>
#include <memory>

namespace display {

// A rectangle of 32-bit pixels with an alpha channel. Pixels are stored premultiplied (the form the
// renderer blends fastest); pixel() answers the plain alpha-red-green-blue value. Copies share
// their pixels, like a handle: a still and the element that shows it refer to one buffer.
//
// A picture made for a screen denser than the display's units (a still, a screenshot on a phone at
// scale 2) holds pixelRatio() pixels per unit along each side: width() and height() count its
// pixels, and it is drawn, and drawn into, at width() / pixelRatio() by height() / pixelRatio()
// units. Camera frames and decoded pictures hold one pixel per unit.
class Picture {
public:
    Picture() = default;
    // A width or height below 1 gives an empty picture.
    Picture(int width, int height, uint32_t argb);
    // A picture `width` x `height` units large at `ratio` pixels per unit: the pixels the display
    // shows that many units with, cut to whole pixels. A ratio below 1 counts as 1.
    static Picture ofUnits(int width, int height, uint32_t argb, double ratio);
    // The ratio ofUnits() makes a picture with, and how many pixels `units` come to at it.
    static double usableRatio(double ratio);
    static int pixelsFor(int units, double ratio);
    // A picture whose pixels are left as the allocator gives them, for a writer that sets every one
    // (a camera frame converted or turned into it): clearing them first would cost a pass of its own.
    static Picture unset(int width, int height);
    // A picture on pixels held elsewhere, `width` x `height` of them in rows without padding;
    // `pixels` keeps them for as long as any handle does.
    static Picture adopt(int width, int height, std::shared_ptr<uint32_t> pixels);

    // Whether this is the only handle on its pixels, so writing them affects nobody else.
    bool soleHandle() const { return _pixels && _pixels.use_count() == 1; }

    int width() const { return _width; }
    int height() const { return _height; }
    bool empty() const { return !_pixels; }
    // Pixels per unit of the display along each side; 1 unless made by ofUnits().
    double pixelRatio() const { return _ratio; }

    // Plain ARGB at (x, y); 0 outside the picture.
    uint32_t pixel(int x, int y) const;

    // Writing through the pixels forgets that they were all opaque; a writer that keeps them so
    // (blending onto them, as drawing does) says so again with keepOpaque().
    uint32_t* premultipliedData();
    const uint32_t* premultipliedData() const { return _pixels ? _pixels->data : nullptr; }

    // Whether every pixel is known to be opaque without looking (a picture made opaque and only
    // drawn onto since), which lets what lies beneath it go undrawn.
    bool knownOpaque() const { return _pixels && _pixels->opaque; }
    void keepOpaque()
    {
        if (_pixels)
            _pixels->opaque = true;
    }

private:
    // Zero-filled pixels come straight from the system's zeroed pages, so a transparent picture as
    // large as the display costs no fill.
    struct Pixels {
        Pixels(size_t count, bool zeroed);
        explicit Pixels(std::shared_ptr<uint32_t> held);
        ~Pixels();
        Pixels(const Pixels&) = delete;
        Pixels& operator=(const Pixels&) = delete;
        uint32_t* data;
        std::shared_ptr<uint32_t> held; // the owner of `data` where it was adopted
        bool opaque = false;
    };

    int _width = 0;
    int _height = 0;
    double _ratio = 1;
    std::shared_ptr<Pixels> _pixels;
};

uint32_t premultiply(uint32_t argb);
uint32_t unpremultiply(uint32_t premultiplied);

}
