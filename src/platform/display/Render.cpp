/*
 * Paints an element's content onto a picture's existing pixels, within an area that is the whole
 * picture unless given.
 */
#include "platform/display/Render.h"

#include "platform/display/PictureImage.h"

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
    QImage target = writableImageOf(picture);
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, smoothing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    // Each value loses its fraction, so a width of 10.7 clips to 10; the intersection keeps the
    // clip inside the picture.
    painter.setClipRect(QRect(int(area.x), int(area.y), int(area.w), int(area.h)).intersected(QRect(0, 0, picture.width(), picture.height())));
    element.paintContent(painter);
    painter.end();
    // Taking the writable image made the picture forget its opacity, so it is restored after
    // painting.
    if (opaque)
        picture.keepOpaque();
}

}
