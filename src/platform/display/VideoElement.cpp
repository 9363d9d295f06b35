#include "platform/display/VideoElement.h"

#include "platform/display/PictureImage.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace display {

class VideoElement::VideoGraphic final : public Graphic {
public:
    explicit VideoGraphic(const VideoElement& owner)
        : _owner(owner)
    {
    }
    Rect bounds() const override { return { 0, 0, double(_owner._width), double(_owner._height) }; }
    void draw(QPainter& painter) const override
    {
        QRectF target(0, 0, _owner._width, _owner._height);
        const Picture& frame = _owner._frame;
        if (frame.empty()) {
            painter.fillRect(target, Qt::black);
            return;
        }
        const QImage image = imageOf(frame);
        // A frame that lands pixel for pixel (a quarter turn at scale 1, as in a still) needs no
        // smoothing, and drawing it without is several times cheaper.
        const QTransform t = painter.worldTransform();
        const bool quarterTurn = (t.m11() == 0 && t.m22() == 0 && std::abs(t.m12()) == 1 && std::abs(t.m21()) == 1)
            || (t.m12() == 0 && t.m21() == 0 && std::abs(t.m11()) == 1 && std::abs(t.m22()) == 1);
        const bool pixelForPixel = quarterTurn && frame.width() == _owner._width && frame.height() == _owner._height;
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !pixelForPixel);
        painter.drawImage(target, image);
        painter.restore();
    }

private:
    const VideoElement& _owner;
};

VideoElement::VideoElement(int width, int height, std::string name)
    : Element(std::move(name))
    , _width(width)
    , _height(height)
{
    setGraphic(std::make_shared<VideoGraphic>(*this));
}

void VideoElement::setFrame(Picture frame)
{
    _frame = std::move(frame);
    ++_framesReceived;
    graphicChanged();
}

}
