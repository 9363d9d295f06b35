#include "platform/display/VideoElement.h"

#include <QImage>
#include <QPainter>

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
        QImage image(reinterpret_cast<const uchar*>(frame.premultipliedData()), frame.width(), frame.height(),
            frame.width() * 4, QImage::Format_ARGB32_Premultiplied);
        painter.drawImage(target, image);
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
    changed();
}

}
