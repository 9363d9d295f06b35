/*
 * Shows a picture as an element's graphic. Whether the picture hides what lies beneath is settled
 * once, when the graphic is made, so setting another picture makes a new graphic, and an empty
 * picture leaves none.
 */
#include "platform/display/PictureElement.h"

#include "platform/display/PictureImage.h"

#include <QImage>
#include <QPainter>

namespace display {

namespace {

bool allOpaque(const Picture& picture)
{
    const uint32_t* p = picture.premultipliedData();
    const size_t n = size_t(picture.width()) * picture.height();
    for (size_t i = 0; i < n; ++i) {
        // Alpha is the top byte of each pixel; the first one below 255 ends the scan.
        if ((p[i] >> 24) != 0xFF)
            return false;
    }
    return n > 0;
}

}

// The scan over the pixels is skipped when the picture already knows itself opaque.
PictureGraphic::PictureGraphic(Picture picture, bool smoothing)
    : _picture(std::move(picture))
    , _smoothing(smoothing)
    , _opaque(_picture.knownOpaque() || allOpaque(_picture))
{
}

void PictureGraphic::draw(QPainter& painter) const
{
    if (_picture.empty())
        return;
    // Wraps the pixels without copying them.
    const QImage image = imageOf(_picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, _smoothing);
    painter.drawImage(QPointF(0, 0), image);
}

PictureElement::PictureElement(Picture picture, std::string name)
    : Element(std::move(name))
{
    setPicture(std::move(picture));
}

void PictureElement::setPicture(Picture picture)
{
    _picture = std::move(picture);
    setGraphic(_picture.empty() ? nullptr : std::make_shared<PictureGraphic>(_picture));
}

}
