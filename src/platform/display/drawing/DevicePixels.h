#pragma once

// For the display's own sources only: it includes Qt.

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QTransform>

namespace display {

// The painter's map from its current units to the pixels of the surface it draws on. On a surface
// denser than its units (a window at scale 2, a picture with a pixel ratio) Qt applies the density
// beneath the world transform, so the world transform alone says nothing of how many pixels a
// unit covers there.
inline QTransform toDevicePixels(const QPainter& painter)
{
    const qreal density = painter.device() ? painter.device()->devicePixelRatio() : 1;
    return painter.worldTransform() * QTransform::fromScale(density, density);
}

// Draws `image` one of its pixels to one of the surface's, with its top-left corner at `at` in the
// surface's pixels: a plain copy, whatever the surface's density. The painter's transform is put
// back as it was.
inline void drawAtDevicePixels(QPainter& painter, QPoint at, const QImage& image)
{
    const qreal density = painter.device() ? painter.device()->devicePixelRatio() : 1;
    const QTransform world = painter.worldTransform();
    const bool smoothing = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    // Undoing the density leaves a plain translation, which Qt's raster engine copies pixel for
    // pixel (it takes a transform within a rounding of the identity's scale as none).
    painter.setWorldTransform(QTransform::fromScale(1 / density, 1 / density));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(at, image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter.setWorldTransform(world);
}

}
