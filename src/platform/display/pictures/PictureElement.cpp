/*
 * Draws pictures as graphics of the display tree and makes the smaller graphic a covered picture
 * is left with. PictureElement keeps no picture of its own: it wraps what it is given in a graphic
 * and reads it back from there. Opacity is settled once, at construction, and passed on to the
 * compact copy.
 */
#include "platform/display/pictures/PictureElement.h"

#include "platform/display/drawing/PictureImage.h"

#include <memory>

#include <QImage>
#include <QPainter>

namespace display {

namespace {

// Stops at the first pixel whose top byte, its alpha, is not 0xFF: 0x80402010 gives 0x80. A
// picture without pixels is not opaque, so it never counts as a cover.
bool allOpaque(const Picture& picture)
{
    const uint32_t* p = picture.premultipliedData();
    const size_t n = size_t(picture.width()) * picture.height();
    for (size_t i = 0; i < n; ++i) {
        if ((p[i] >> 24) != 0xFF)
            return false;
    }
    return n > 0;
}

}

// _picture is declared before _opaque, so the scan reads the member already filled, not the
// moved-from parameter.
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

std::shared_ptr<Graphic> PictureGraphic::compactCopy() const
{
    // Null tells givePixelsUp to keep the present graphic.
    if (size_t(_picture.width()) * _picture.height() <= size_t(COMPACT_SIDE) * COMPACT_SIDE)
        return nullptr;
    // Passing bounds() keeps the rectangle in units, so layout and covering stay as they were.
    return std::make_shared<StretchedPictureGraphic>(compactCopyOf(imageOf(_picture)), bounds(), _opaque);
}

StretchedPictureGraphic::StretchedPictureGraphic(Picture picture, Rect bounds, bool opaque)
    : _picture(std::move(picture))
    , _bounds(bounds)
    , _opaque(opaque)
{
}

void StretchedPictureGraphic::draw(QPainter& painter) const
{
    if (_picture.empty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(QRectF(_bounds.x, _bounds.y, _bounds.w, _bounds.h), imageOf(_picture));
}

PictureElement::PictureElement(Picture picture, std::string name)
    : Element(std::move(name))
{
    setPicture(std::move(picture));
}

const Picture& PictureElement::picture() const
{
    static const Picture none;
    // The cast also gives null for a stretched copy.
    const auto* shown = dynamic_cast<const PictureGraphic*>(graphic().get());
    return shown ? shown->picture() : none;
}

void PictureElement::setPicture(Picture picture)
{
    setGraphic(picture.empty() ? nullptr : std::make_shared<PictureGraphic>(std::move(picture)));
}

}
