#include "platform/display/Render.h"

#include "platform/display/PictureImage.h"

#include <QImage>
#include <QPainter>

namespace display {

void drawInto(Picture& picture, const Element& element, bool smoothing)
{
    if (picture.empty())
        return;
    // Drawing blends onto the pixels, so an opaque picture stays opaque.
    const bool opaque = picture.knownOpaque();
    QImage target = writableImageOf(picture);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, smoothing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter.setClipRect(0, 0, picture.width(), picture.height());
    element.paintContent(painter);
    painter.end();
    if (opaque)
        picture.keepOpaque();
}

}
