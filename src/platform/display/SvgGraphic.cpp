#include "platform/display/SvgGraphic.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <array>
#include <cmath>
#include <utility>

namespace display {

// Two rasters are kept: the picture area is drawn at the screen's scale in every frame and at its
// own scale into every still, and one raster alone would be made again for each in turn.
struct SvgGraphic::Impl {
    struct Raster {
        QImage image;
        double scaleX = 0;
        double scaleY = 0;
    };
    mutable QSvgRenderer renderer;
    Rect rect;
    mutable std::array<Raster, 2> rasters; // the one used last first

    const QImage& rasterAt(double scaleX, double scaleY) const;
};

const QImage& SvgGraphic::Impl::rasterAt(double scaleX, double scaleY) const
{
    if (rasters[1].scaleX == scaleX && rasters[1].scaleY == scaleY && !rasters[1].image.isNull())
        std::swap(rasters[0], rasters[1]);
    Raster& front = rasters[0];
    if (front.image.isNull() || front.scaleX != scaleX || front.scaleY != scaleY) {
        std::swap(rasters[0], rasters[1]);
        QSize pixels(std::max(1, int(std::ceil(rect.w * scaleX))), std::max(1, int(std::ceil(rect.h * scaleY))));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter raster(&image);
        raster.setRenderHint(QPainter::Antialiasing);
        raster.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&raster, QRectF(0, 0, pixels.width(), pixels.height()));
        raster.end();
        rasters[0] = { std::move(image), scaleX, scaleY };
    }
    return rasters[0].image;
}

std::shared_ptr<SvgGraphic> SvgGraphic::fromData(std::string_view svg, Point offset, std::string* error)
{
    auto impl = std::make_unique<Impl>();
    if (!impl->renderer.load(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())))) {
        if (error)
            *error = "not a readable SVG";
        return nullptr;
    }
    QSize size = impl->renderer.defaultSize();
    if (size.isEmpty()) {
        if (error)
            *error = "SVG has no width and height";
        return nullptr;
    }
    impl->rect = { offset.x, offset.y, double(size.width()), double(size.height()) };
    return std::shared_ptr<SvgGraphic>(new SvgGraphic(std::move(impl)));
}

SvgGraphic::SvgGraphic(std::unique_ptr<Impl> impl)
    : _impl(std::move(impl))
{
}

SvgGraphic::~SvgGraphic() = default;

Rect SvgGraphic::bounds() const
{
    return _impl->rect;
}

void SvgGraphic::draw(QPainter& painter) const
{
    const Rect& r = _impl->rect;
    QRectF target(r.x, r.y, r.w, r.h);
    QTransform t = painter.worldTransform();
    bool axisAligned = t.m12() == 0 && t.m21() == 0 && t.m11() > 0 && t.m22() > 0;
    if (!axisAligned) {
        _impl->renderer.render(&painter, target);
        return;
    }
    const QImage& cache = _impl->rasterAt(t.m11(), t.m22());
    // The raster was made at this very scale, so it goes out snapped to the nearest whole pixel as a
    // plain copy (the cheapest thing a painter does) rather than resampled for a fraction of a pixel.
    const QPointF origin = t.map(target.topLeft());
    const bool sameSize = std::abs(r.w * t.m11() - cache.width()) < 1 && std::abs(r.h * t.m22() - cache.height()) < 1;
    painter.save();
    if (sameSize) {
        painter.resetTransform();
        painter.drawImage(QPoint(int(std::lround(origin.x())), int(std::lround(origin.y()))), cache);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, cache);
    }
    painter.restore();
}

}
