#include "host/PaintedDisplay.h"

#include "host/GalleryOverDisplay.h"
#include "host/SheetOverDisplay.h"
#include "platform/display/drawing/PictureImage.h"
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
    const bool keptFrame = painter.device()->devicePixelRatio() == _stage.pixelRatio() && painter.worldTransform().isIdentity() && !_stage.frameChangedInPart();
    // A live video's frame changes only its own area, which the video covers: what lies beneath it
    // (the fill, the backdrop, the screen's background) is not drawn, so a frame costs about what
    // drawing the video alone does.
    const display::Stage::Cover cover = keptFrame || !painter.worldTransform().isIdentity() ? display::Stage::Cover {} : _stage.opaqueOver(drawnArea(painter));
    if (!cover.element)
        painter.fillRect(QRect(0, 0, _stage.displayWidth(), _stage.displayHeight()), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // When the whole display is drawn again (a new screen, a step of the scan) the window shows the
    // display's kept frame, so that a screenshot taken next is a copy of what is shown. A live
    // video's new frames are drawn straight onto the surface: copying each one through the frame
    // cost the camera about a sixth more of a core at 1080x1920. The kept frame draws their area
    // when it is next asked for.
    // The kept frame is made at the display's pixel ratio, which the window keeps at its own; a
    // surface of another density is drawn on directly.
    if (keptFrame)
        painter.drawImage(QPointF(0, 0), display::imageOf(_stage.frame()));
    else if (cover.element)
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
