#include "platform/display/tree/Render.h"

#include "platform/display/drawing/PictureImage.h"

#include <QImage>
#include <QPainter>

namespace display {

void drawInto(Picture& picture, const Element& element, bool smoothing)
{
    drawInto(picture, element, Rect { 0, 0, double(picture.width()), double(picture.height()) }, smoothing);
}

void drawInto(Picture& picture, const Element& element, const Rect& area, bool smoothing)
{
    if (picture.empty())
        return;
    // Drawing blends onto the pixels, so an opaque picture stays opaque.
    const bool opaque = picture.knownOpaque();
    // The painter works in the picture's own pixels, so the clip is exactly the pixels asked for
    // (one set in units at a fractional ratio could take in a pixel more, drawn over twice); the
    // ratio is a scale beneath the element's drawing, which the graphics see as the device's.
    QImage target = writableImageOf(picture);
    target.setDevicePixelRatio(1);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, smoothing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter.setClipRect(QRect(int(area.x), int(area.y), int(area.w), int(area.h)).intersected(QRect(0, 0, picture.width(), picture.height())));
    painter.scale(picture.pixelRatio(), picture.pixelRatio());
    element.paintContent(painter);
    painter.end();
    if (opaque)
        picture.keepOpaque();
}

}
