#pragma once

#include "platform/display/tree/Element.h"
#include "platform/display/drawing/Picture.h"

namespace display {

// The graphic of a picture: its pixels, pixelRatio() pixels to a unit, with the top-left at the origin.
class PictureGraphic final : public Graphic {
public:
    explicit PictureGraphic(Picture picture, bool smoothing = true);
    const Picture& picture() const { return _picture; }
    Rect bounds() const override
    {
        return { 0, 0, _picture.width() / _picture.pixelRatio(), _picture.height() / _picture.pixelRatio() };
    }
    void draw(QPainter& painter) const override;
    bool opaque() const override { return _opaque; }
    std::shared_ptr<Graphic> compactCopy() const override;
    std::shared_ptr<Graphic> hollowCopy() const override { return std::make_shared<HollowGraphic>(bounds(), _opaque); }

private:
    Picture _picture;
    bool _smoothing;
    bool _opaque;
};

// A small picture drawn stretched over a larger rectangle: what a covered picture keeps of its
// pixels (compactCopyOf).
class StretchedPictureGraphic final : public Graphic {
public:
    StretchedPictureGraphic(Picture picture, Rect bounds, bool opaque);
    Rect bounds() const override { return _bounds; }
    void draw(QPainter& painter) const override;
    bool opaque() const override { return _opaque; }
    std::shared_ptr<Graphic> hollowCopy() const override { return std::make_shared<HollowGraphic>(_bounds, _opaque); }

private:
    Picture _picture;
    Rect _bounds;
    bool _opaque;
};

// An element that shows a picture.
class PictureElement : public Element {
public:
    explicit PictureElement(Picture picture = {}, std::string name = {});
    // The pixels shown; empty once the element gave them up under a still (it then holds their
    // compact copy over the same rectangle).
    const Picture& picture() const;
    void setPicture(Picture picture);
};

// A picture frozen into the display (a scan's still): it is never moved, changed or hidden while
// its parent lasts, so what it wholly covers gives up its pixels for good. (Taken out, as the
// no-face outcome would take it, it leaves what it covered showing compact copies.)
class StillElement final : public PictureElement {
public:
    using PictureElement::PictureElement;
    bool coversForGood() const override { return true; }
};

}
