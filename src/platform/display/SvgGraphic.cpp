#include "platform/display/SvgGraphic.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace display {

struct SvgGraphic::Impl {
    QSvgRenderer renderer;
    Rect rect;
    mutable QImage cache;
    mutable double cacheScaleX = 0;
    mutable double cacheScaleY = 0;
};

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
    if (_impl->cache.isNull() || _impl->cacheScaleX != t.m11() || _impl->cacheScaleY != t.m22()) {
        QSize pixels(std::max(1, int(std::ceil(r.w * t.m11()))), std::max(1, int(std::ceil(r.h * t.m22()))));
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter raster(&image);
        raster.setRenderHint(QPainter::Antialiasing);
        raster.setRenderHint(QPainter::SmoothPixmapTransform);
        _impl->renderer.render(&raster, QRectF(0, 0, pixels.width(), pixels.height()));
        raster.end();
        _impl->cache = std::move(image);
        _impl->cacheScaleX = t.m11();
        _impl->cacheScaleY = t.m22();
    }
    // The raster was made at this very scale, so it goes out snapped to the nearest whole pixel as a
    // plain copy (the cheapest thing a painter does) rather than resampled for a fraction of a pixel.
    const QPointF origin = t.map(target.topLeft());
    const bool sameSize = std::abs(r.w * t.m11() - _impl->cache.width()) < 1 && std::abs(r.h * t.m22() - _impl->cache.height()) < 1;
    painter.save();
    if (sameSize) {
        painter.resetTransform();
        painter.drawImage(QPoint(int(std::lround(origin.x())), int(std::lround(origin.y()))), _impl->cache);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, _impl->cache);
    }
    painter.restore();
}

}
