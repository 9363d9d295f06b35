#include "host/PaintedDisplay.h"

#include "host/GalleryOverDisplay.h"
#include "host/SheetOverDisplay.h"
#include "platform/display/tree/Stage.h"
#include "platform/sim/Interstitial.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

namespace host {

PaintedDisplay::PaintedDisplay(display::Stage& stage, const sim::Interstitial* interstitial, const SheetOverDisplay& sheet, const GalleryOverDisplay& gallery)
    : _stage(stage)
    , _interstitial(interstitial)
    , _sheet(sheet)
    , _gallery(gallery)
{
}

namespace {

// What the painter is to draw, in display units: the window's damage, or all of the device, and
// within the painter's own clip where it has one (the damage on a surface denser than the window's
// units).
display::Rect drawnArea(QPainter& painter)
{
    const QRegion clip = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion();
    const QRect device = clip.isEmpty() ? QRect(0, 0, painter.device()->width(), painter.device()->height()) : clip.boundingRect();
    const double ratio = painter.device()->devicePixelRatioF();
    QRectF area(device.x() / ratio, device.y() / ratio, device.width() / ratio, device.height() / ratio);
    if (painter.hasClipping())
        area = area.intersected(painter.clipBoundingRect());
    return { area.x(), area.y(), area.width(), area.height() };
}

}

void PaintedDisplay::paint(QPainter& painter) const
{
    // Straight onto the surface, whole or in part. What lies beneath the topmost opaque element
    // that covers the window's damage (the fill, the backdrop, the screen's background) is not
    // drawn, so a live video's frame costs about what drawing the video alone does. A whole
    // screen is drawn so too: drawing it into the display's kept frame on a drawing thread and
    // copying that onto the surface cost the first frame 1.2 ms more at 450x800 (a second screenful
    // of memory to fault in, and the copy); the kept frame is drawn for a screenshot only.
    const display::Stage::Cover cover = painter.worldTransform().isIdentity() ? _stage.opaqueOver(drawnArea(painter)) : display::Stage::Cover {};
    if (!cover.element)
        painter.fillRect(QRect(0, 0, _stage.displayWidth(), _stage.displayHeight()), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (cover.element)
        _stage.paintFrom(painter, cover);
    else
        _stage.paintContent(painter);
    _gallery.draw(painter);
    if (_interstitial)
        _interstitial->draw(painter, _stage.displayWidth(), _stage.displayHeight());
    _sheet.draw(painter);
}

QImage PaintedDisplay::render() const
{
    // In the screen's pixels: on a phone at scale 2 the shot of a 360x720 window is 720x1440.
    QImage image(_stage.pixelWidth(), _stage.pixelHeight(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(_stage.pixelRatio());
    QPainter painter(&image);
    paint(painter);
    return image;
}

}
