// VideoElement, in the order of its sections (each opens with a [SECTION] line):
//   Frames        upright turns, formats and spans of a frame
//   VideoGraphic  drawing a frame, prepared or turned
//   VideoElement  placement, turn and the frames set

#include "platform/display/video/VideoElement.h"

#include "platform/display/drawing/DevicePixels.h"
#include "platform/display/tree/Stage.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace display {

struct VideoElement::Turned {
    int degrees = 0;
    bool current = false; // whether the image holds the current frame
    QImage image; // a buffer of its own, reused from frame to frame
};

// [SECTION] Frames

namespace {

bool upright(const QTransform& t)
{
    return t.m12() == 0 && t.m21() == 0 && t.m11() > 0 && t.m22() > 0;
}

// Whether a frame's pixel lands on one of the surface's: at a fractional density the scale comes
// to one only within a rounding.
bool pixelForPixel(const QTransform& toDevice)
{
    return std::abs(std::abs(toDevice.m11()) - 1) < 1e-9 && std::abs(std::abs(toDevice.m22()) - 1) < 1e-9;
}

// The frame's pixels as an image, without copying them. A frame known to be opaque is read as
// one with no alpha channel (the same bits), so it is copied rather than blended where it lands.
QImage::Format formatOf(const Picture& frame)
{
    return frame.knownOpaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

QImage frameImageOf(const Picture& frame)
{
    return QImage(reinterpret_cast<const uchar*>(frame.premultipliedData()), frame.width(), frame.height(), frame.width() * 4, formatOf(frame));
}

// Turns `w` x `h` pixels clockwise by `degrees` (90, 180 or 270) into `out`, as QImage's exact
// turns do: pixel (x, y) goes to (h-1-y, x), (w-1-x, h-1-y) or (y, w-1-x). The quarter turns go
// tile by tile, so both sides of the copy stay in the cache.
void turn(const uint32_t* in, int w, int h, int degrees, uint32_t* out)
{
    constexpr int TILE = 32;
    if (degrees == 180) {
        for (int y = 0; y < h; ++y) {
            const uint32_t* row = in + size_t(y) * w;
            uint32_t* target = out + size_t(h - 1 - y) * w + (w - 1);
            for (int x = 0; x < w; ++x)
                target[-x] = row[x];
        }
        return;
    }
    for (int ty = 0; ty < h; ty += TILE) {
        for (int tx = 0; tx < w; tx += TILE) {
            const int yEnd = std::min(h, ty + TILE), xEnd = std::min(w, tx + TILE);
            for (int y = ty; y < yEnd; ++y) {
                const uint32_t* row = in + size_t(y) * w;
                for (int x = tx; x < xEnd; ++x) {
                    if (degrees == 90)
                        out[size_t(x) * h + (h - 1 - y)] = row[x];
                    else
                        out[size_t(w - 1 - x) * h + y] = row[x];
                }
            }
        }
    }
}

// The stretch of a picture turned clockwise by `turn` over a `w` x `h` video: from the picture's
// pixels to the video's own units.
QTransform pixelsToVideo(const Picture& picture, int turn, int w, int h)
{
    const bool quarter = turn == 90 || turn == 270;
    const double turnedW = quarter ? h : w, turnedH = quarter ? w : h;
    const QTransform videoToTurned = QImage::trueMatrix(QTransform().rotate(turn), w, h);
    return QTransform::fromScale(turnedW / picture.width(), turnedH / picture.height()) * videoToTurned.inverted();
}

// Whether `picture`, drawn through `toDevice` (upright), comes out its own size on the surface
// within the rounding of the pixels it covers to whole ones.
bool withinRounding(const QTransform& toDevice, const Picture& picture)
{
    constexpr double ROUNDING = 0.5 + 1e-9;
    return std::abs(picture.width() * (toDevice.m11() - 1)) <= ROUNDING && std::abs(picture.height() * (toDevice.m22() - 1)) <= ROUNDING;
}

// How many of the surface's pixels one of the picture's pixels spans, along its longer side.
double spanOf(const QTransform& t)
{
    return std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22()));
}

// A prepared frame is made at the size the video covers, cut to whole pixels; only a drawing that
// stretches it further than that (a still, at the stage's own units) asks for the full size.
constexpr double FULL_SIZE_SPAN = 1.1;

}

// [SECTION] VideoGraphic

class VideoElement::VideoGraphic final : public Graphic {
public:
    explicit VideoGraphic(VideoElement& owner)
        : _owner(owner)
    {
    }
    Rect bounds() const override { return { 0, 0, double(_owner._width), double(_owner._height) }; }
    // Camera frames are opaque, and so is the black shown before the first.
    bool opaque() const override { return _owner._frame.empty() || _owner._frame.knownOpaque(); }
    void draw(QPainter& painter) const override
    {
        QRectF target(0, 0, _owner._width, _owner._height);
        const Picture& frame = _owner._frame;
        if (frame.empty()) {
            painter.fillRect(target, Qt::black);
            return;
        }
        if (_owner._prepared) {
            drawPrepared(painter);
            return;
        }
        // From the frame's pixels to the painter's units (stretched to the element, then placed),
        // and on to the surface's pixels, which on a dense screen are more than its units.
        const QTransform toWorld = QTransform::fromScale(double(_owner._width) / frame.width(), double(_owner._height) / frame.height())
            * painter.worldTransform();
        const qreal surfaceDensity = painter.device() ? painter.device()->devicePixelRatio() : 1;
        const QTransform toDevice = toWorld * QTransform::fromScale(surfaceDensity, surfaceDensity);
        if (!upright(toDevice) && drawTurned(painter, toWorld, surfaceDensity))
            return;
        // A frame that lands pixel for pixel needs no smoothing, and drawing it without is cheaper.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !pixelForPixel(toDevice));
        painter.drawImage(target, frameImageOf(frame));
        painter.restore();
    }

private:
    // A prepared frame placed as it was prepared for lands pixel for pixel; placed otherwise (a
    // still, a video moved since) it is stretched there, from the camera's own size where the
    // prepared one has too few pixels.
    void drawPrepared(QPainter& painter) const
    {
        const int w = _owner._width, h = _owner._height, turn = _owner._frameTurn;
        const qreal surfaceDensity = painter.device() ? painter.device()->devicePixelRatio() : 1;
        const QTransform density = QTransform::fromScale(surfaceDensity, surfaceDensity);
        const Picture* picture = &_owner._frame;
        QTransform toWorld = pixelsToVideo(*picture, turn, w, h) * painter.worldTransform();
        if (spanOf(toWorld * density) > FULL_SIZE_SPAN && _owner._fullSize) {
            if (const Picture& full = _owner.fullSizeFrame(); !full.empty()) {
                picture = &full;
                toWorld = pixelsToVideo(full, turn, w, h) * painter.worldTransform();
            }
        }
        const QTransform toDevice = toWorld * density;
        // Placed as it was prepared, it covers its own size within the rounding to whole pixels: it
        // goes out centred on what it covers as a plain copy, rather than resampled (on Qt's pool of
        // threads) for a fraction of a pixel.
        if (upright(toDevice) && withinRounding(toDevice, *picture)) {
            const QPointF origin = toDevice.map(QPointF(0, 0));
            const double spareX = picture->width() * (toDevice.m11() - 1), spareY = picture->height() * (toDevice.m22() - 1);
            const QPoint at(int(std::lround(origin.x() + spareX / 2)), int(std::lround(origin.y() + spareY / 2)));
            drawAtDevicePixels(painter, at, frameImageOf(*picture));
            return;
        }
        painter.save();
        painter.setWorldTransform(toWorld);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QPointF(0, 0), frameImageOf(*picture));
        painter.restore();
    }

    // Draws the frame turned by a quarter turn as its turned copy drawn upright; false when the
    // transform is not a quarter turn with a scale.
    bool drawTurned(QPainter& painter, const QTransform& toWorld, qreal surfaceDensity) const
    {
        const Picture& frame = _owner._frame;
        for (int degrees : { 90, 180, 270 }) {
            const QTransform turn = QImage::trueMatrix(QTransform().rotate(degrees), frame.width(), frame.height());
            // Undoing the turn before the frame's own transform leaves a plain scale and offset.
            const QTransform rest = turn.inverted() * toWorld;
            const QTransform restOnDevice = rest * QTransform::fromScale(surfaceDensity, surfaceDensity);
            if (!upright(restOnDevice))
                continue;
            const QImage& turned = _owner.turnedFrame(degrees);
            painter.save();
            painter.setWorldTransform(rest);
            painter.setRenderHint(QPainter::SmoothPixmapTransform, !pixelForPixel(restOnDevice));
            painter.drawImage(QPointF(0, 0), turned);
            painter.restore();
            return true;
        }
        return false;
    }

    VideoElement& _owner;
};

// [SECTION] VideoElement

VideoElement::VideoElement(int width, int height, std::string name)
    : Element(std::move(name))
    , _width(width)
    , _height(height)
{
    setGraphic(std::make_shared<VideoGraphic>(*this));
}

VideoElement::~VideoElement() = default;

const QImage& VideoElement::turnedFrame(int degrees) const
{
    if (!_turned)
        _turned = std::make_unique<Turned>();
    Turned& turned = *_turned;
    if (!turned.current || turned.degrees != degrees) {
        const int w = _frame.width(), h = _frame.height();
        const QSize size = degrees == 180 ? QSize(w, h) : QSize(h, w);
        // The buffer of the last frame's copy is reused: a fresh one a frame would cost as much in
        // page faults as the turn itself.
        if (turned.image.size() != size || turned.image.format() != formatOf(_frame) || !turned.image.isDetached())
            turned.image = QImage(size, formatOf(_frame));
        // An exact turn: every pixel moves, none is resampled.
        turn(_frame.premultipliedData(), w, h, degrees, reinterpret_cast<uint32_t*>(turned.image.bits()));
        turned.degrees = degrees;
        turned.current = true;
    }
    return turned.image;
}

platform::Size VideoElement::shownPixelSize() const
{
    const Stage* display = stage();
    if (!display)
        return {};
    // How long the element's own sides come out on the display, turns left out, in the screen's
    // pixels.
    const Transform t = transformTo(nullptr);
    const double across = std::hypot(t.a, t.b) * display->pixelRatio();
    const double down = std::hypot(t.c, t.d) * display->pixelRatio();
    return { int(std::lround(_width * across)), int(std::lround(_height * down)) };
}

const Picture& VideoElement::fullSizeFrame() const
{
    if (_fullSizeFrame.empty() && _fullSize)
        _fullSizeFrame = _fullSize();
    return _fullSizeFrame;
}

VideoElement::Placement VideoElement::placement() const
{
    const Transform toStage = transformTo(nullptr);
    const Stage* display = stage();
    const double pixelRatio = display ? display->pixelRatio() : 1;
    const double degrees = std::atan2(toStage.b, toStage.a) * 180 / std::numbers::pi;
    const int turn = ((static_cast<int>(std::lround(degrees / 90)) % 4 + 4) % 4) * 90;
    const Rect covered = toStage.mapRect({ 0, 0, double(_width), double(_height) });
    const double ratio = pixelRatio > 0 ? pixelRatio : 1;
    const auto pixels = [ratio](double units) { return std::max(1, static_cast<int>(std::lround(units * ratio))); };
    return { turn, pixels(covered.w), pixels(covered.h) };
}

bool VideoElement::hiddenFromView() const
{
    if (!visible())
        return true;
    const Element* container = parent();
    if (!container)
        return false;
    // Only what lies within a container that clips to its graphic (the picture area) can be seen:
    // a still placed at the area's origin covers all of it, though the video reaches beyond.
    Rect shown = bounds();
    if (container->clipsToGraphic() && container->graphic())
        shown = shown.intersected(container->graphic()->bounds());
    if (shown.empty())
        return true;
    const auto& siblings = container->children();
    bool above = false;
    for (const auto& sibling : siblings) {
        if (sibling.get() == this) {
            above = true;
            continue;
        }
        if (!above || !sibling->visible() || !sibling->children().empty() || !sibling->graphic() || !sibling->graphic()->opaque())
            continue;
        // Upright or turned by quarter turns, its rectangle maps onto a rectangle exactly.
        const Transform t = sibling->transform();
        if (!(t.b == 0 && t.c == 0) && !(t.a == 0 && t.d == 0))
            continue;
        if (t.mapRect(sibling->graphic()->bounds()).encloses(shown))
            return true;
    }
    return false;
}

Picture VideoElement::turned(const Picture& frame, int degrees)
{
    if (frame.empty() || (degrees != 90 && degrees != 180 && degrees != 270))
        return {};
    const int w = frame.width(), h = frame.height();
    Picture copy = degrees == 180 ? Picture::unset(w, h) : Picture::unset(h, w);
    uint32_t* pixels = copy.premultipliedData();
    if (!pixels)
        return {};
    turn(frame.premultipliedData(), w, h, degrees, pixels);
    if (frame.knownOpaque())
        copy.keepOpaque();
    return copy;
}

void VideoElement::setFrame(Picture frame)
{
    _frame = std::move(frame);
    _frameTurn = 0;
    _prepared = false;
    _fullSize = {};
    _fullSizeFrame = {};
    if (_turned)
        _turned->current = false;
    ++_framesReceived;
    graphicChanged();
}

void VideoElement::setPreparedFrame(Picture prepared, int turn, std::function<Picture()> fullSize)
{
    _frame = std::move(prepared);
    _frameTurn = turn == 90 || turn == 180 || turn == 270 ? turn : 0;
    _prepared = true;
    _fullSize = std::move(fullSize);
    _fullSizeFrame = {};
    if (_turned)
        _turned->current = false;
    ++_framesReceived;
    graphicChanged();
}

}
