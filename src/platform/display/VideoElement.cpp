#include "platform/display/VideoElement.h"

#include "platform/display/Stage.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace display {

struct VideoElement::Turned {
    int degrees = 0;
    bool current = false; // whether the image holds the current frame
    QImage image; // a buffer of its own, or the given copy's pixels, read only
    Picture given; // the current frame's copy turned by givenDegrees, as it was handed over
    int givenDegrees = 0;
    bool showsGiven = false; // whether the image reads the given copy's pixels
};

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

}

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
        // From the frame's pixels to the painter's units (stretched to the element, then placed),
        // and on to the surface's pixels, which on a dense screen are more than its units.
        const QTransform toWorld = QTransform::fromScale(double(_owner._width) / frame.width(), double(_owner._height) / frame.height())
            * painter.worldTransform();
        const qreal surfaceDensity = painter.device() ? painter.device()->devicePixelRatio() : 1;
        const QTransform toDevice = toWorld * QTransform::fromScale(surfaceDensity, surfaceDensity);
        if (!upright(toDevice) && drawTurned(painter, toWorld, surfaceDensity))
            return;
        _owner._lastTurn = 0;
        // A frame that lands pixel for pixel needs no smoothing, and drawing it without is cheaper.
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !pixelForPixel(toDevice));
        painter.drawImage(target, frameImageOf(frame));
        painter.restore();
    }

private:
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
    _lastTurn = degrees;
    if (!turned.current || turned.degrees != degrees) {
        if (!turned.given.empty() && turned.givenDegrees == degrees) {
            turned.image = frameImageOf(turned.given);
            turned.showsGiven = true;
        } else {
            const int w = _frame.width(), h = _frame.height();
            const QSize size = degrees == 180 ? QSize(w, h) : QSize(h, w);
            // The buffer of the last frame's copy is reused: a fresh one a frame would cost as much in
            // page faults as the turn itself.
            if (turned.showsGiven || turned.image.size() != size || turned.image.format() != formatOf(_frame) || !turned.image.isDetached())
                turned.image = QImage(size, formatOf(_frame));
            turned.showsGiven = false;
            // An exact turn: every pixel moves, none is resampled.
            turn(_frame.premultipliedData(), w, h, degrees, reinterpret_cast<uint32_t*>(turned.image.bits()));
        }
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

bool VideoElement::hasTurnedCopy(int degrees) const
{
    return _turned && !_turned->given.empty() && _turned->givenDegrees == degrees;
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
    setFrame(std::move(frame), {}, 0);
}

void VideoElement::setFrame(Picture frame, Picture turnedCopy, int degrees)
{
    _frame = std::move(frame);
    if (_turned) {
        _turned->current = false;
        // An image that reads the last copy's pixels goes with them.
        if (_turned->showsGiven)
            _turned->image = QImage();
        _turned->showsGiven = false;
        _turned->given = {};
    }
    const bool fits = !turnedCopy.empty() && !_frame.empty() && turnedCopy.knownOpaque() == _frame.knownOpaque()
        && (degrees == 180 ? turnedCopy.width() == _frame.width() && turnedCopy.height() == _frame.height()
                           : (degrees == 90 || degrees == 270) && turnedCopy.width() == _frame.height() && turnedCopy.height() == _frame.width());
    if (fits) {
        if (!_turned)
            _turned = std::make_unique<Turned>();
        _turned->given = std::move(turnedCopy);
        _turned->givenDegrees = degrees;
    }
    ++_framesReceived;
    graphicChanged();
}

}
