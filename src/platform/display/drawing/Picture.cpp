/*
 * Creates pixel buffers that handles share, and converts between plain and premultiplied ARGB. The
 * factories set size and pixels together, after the buffer is known to exist, so bad dimensions or
 * a failed allocation give an empty picture. The opaque flag lives in the shared buffer, so a
 * change to it through one handle shows in all its copies.
 */
#include "platform/display/drawing/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace display {

uint32_t premultiply(uint32_t argb)
{
    uint32_t alpha = argb >> 24;
    if (alpha == 255)
        return argb;
    if (alpha == 0)
        return 0;
    // Adding 127 rounds to the nearest: a channel of 200 at alpha 128 becomes (25600 + 127) / 255
    // = 100.
    auto channel = [&](int shift) { return (((argb >> shift) & 0xFF) * alpha + 127) / 255; };
    return (alpha << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

uint32_t unpremultiply(uint32_t premultiplied)
{
    uint32_t alpha = premultiplied >> 24;
    if (alpha == 255 || alpha == 0)
        return premultiplied;
    // The cap keeps a channel larger than its alpha from spilling into its neighbour. The round
    // trip is not exact: 100 at alpha 128 comes back as 199, not 200.
    auto channel = [&](int shift) { return std::min<uint32_t>(255, (((premultiplied >> shift) & 0xFF) * 255 + alpha / 2) / alpha); };
    return (alpha << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// A failed allocation leaves `data` null, which the callers check before using the buffer.
Picture::Pixels::Pixels(size_t count, bool zeroed)
    : data(static_cast<uint32_t*>(zeroed ? std::calloc(count, sizeof(uint32_t)) : std::malloc(count * sizeof(uint32_t))))
{
}

// `data` is declared before `held`, so the address is read before the pointer is moved from.
Picture::Pixels::Pixels(std::shared_ptr<uint32_t> pixels)
    : data(pixels.get())
    , held(std::move(pixels))
{
}

Picture::Pixels::~Pixels()
{
    // Adopted pixels are released by their own owner; only memory allocated here goes to free().
    if (!held)
        std::free(data);
}

Picture::Picture(int width, int height, uint32_t argb)
{
    if (width < 1 || height < 1)
        return;
    const size_t count = static_cast<size_t>(width) * height;
    const uint32_t value = premultiply(argb);
    // Every colour of alpha 0 premultiplies to 0, so it takes the zeroed allocation and skips the
    // fill.
    auto pixels = std::make_shared<Pixels>(count, value == 0);
    if (!pixels->data)
        return; // no memory for it: an empty picture, which draws nothing
    if (value != 0)
        std::fill_n(pixels->data, count, value);
    pixels->opaque = (argb >> 24) == 0xFF;
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
}

double Picture::usableRatio(double ratio)
{
    // Finiteness is tested first because clamp would let a NaN through. A ratio of 0.5 gives 1, 20
    // gives 16, infinity gives 1.
    return std::isfinite(ratio) ? std::clamp(ratio, 1.0, 16.0) : 1.0;
}

int Picture::pixelsFor(int units, double ratio)
{
    // A hair's tolerance, so that a product a rounding leaves just short of a whole pixel counts it.
    return static_cast<int>(std::floor(units * usableRatio(ratio) + 1e-6));
}

Picture Picture::ofUnits(int width, int height, uint32_t argb, double ratio)
{
    Picture picture(pixelsFor(width, ratio), pixelsFor(height, ratio), argb);
    if (!picture.empty())
        picture._ratio = usableRatio(ratio);
    return picture;
}

Picture Picture::adopt(int width, int height, std::shared_ptr<uint32_t> pixels)
{
    Picture picture;
    if (width < 1 || height < 1 || !pixels)
        return picture;
    picture._width = width;
    picture._height = height;
    // The buffer starts as not known opaque; whoever knows better calls keepOpaque().
    picture._pixels = std::make_shared<Pixels>(std::move(pixels));
    return picture;
}

Picture Picture::unset(int width, int height)
{
    Picture picture;
    if (width < 1 || height < 1)
        return picture;
    auto pixels = std::make_shared<Pixels>(static_cast<size_t>(width) * height, false);
    if (!pixels->data)
        return picture;
    picture._width = width;
    picture._height = height;
    picture._pixels = std::move(pixels);
    return picture;
}

uint32_t* Picture::premultipliedData()
{
    if (!_pixels)
        return nullptr;
    // Cleared by the call itself, whether or not anything is then written.
    _pixels->opaque = false;
    return _pixels->data;
}

uint32_t Picture::pixel(int x, int y) const
{
    if (!_pixels || x < 0 || y < 0 || x >= _width || y >= _height)
        return 0;
    return unpremultiply(_pixels->data[static_cast<size_t>(y) * _width + x]);
}

}
