/*
 * Turns the root element into a display: it paints the tree, finds what a press hits and records
 * which parts need redrawing. With bands from the fit, content placed at y is shown at y plus the
 * band's shift, so painting adds the shift and hit-testing subtracts it. Elements kept whole are
 * left out of the band pass, then drawn over it and pressed before it. Changes go through the
 * markDirty and markStructureChanged calls, which update the kept frame and tell the callbacks.
 */
#include "platform/display/tree/Stage.h"

#include "platform/display/drawing/Backdrop.h"

#include <QPainter>

#include <algorithm>

namespace display {

Stage::Stage(int width, int height, double pixelRatio)
    : Element("stage")
    , _width(width)
    , _height(height)
    , _ratio(Picture::usableRatio(pixelRatio))
{
}

void Stage::setPixelRatio(double ratio)
{
    // Normalised before comparing, because _ratio holds the normalised value.
    ratio = Picture::usableRatio(ratio);
    if (ratio == _ratio)
        return;
    _ratio = ratio;
    markDirty();
}

void Stage::resize(int width, int height)
{
    if (width == _width && height == _height)
        return;
    _width = width;
    _height = height;
    markDirty();
    markStructureChanged();
}

void Stage::setBackdrop(std::shared_ptr<const Backdrop> backdrop)
{
    _backdrop = std::move(backdrop);
    markDirty();
}

void Stage::setFit(std::function<StageFit()> fit)
{
    _fit = std::move(fit);
    markDirty();
    markStructureChanged();
}

void Stage::keepWhole(Element& element)
{
    // References to discarded elements are dropped here, even when the call then changes nothing.
    std::erase_if(_keptWhole, [](const ElementRef<Element>& e) { return !e; });
    if (element._keptWhole)
        return;
    element._keptWhole = true;
    _keptWhole.emplace_back(&element);
    markDirty();
}

// In the order of keepWhole calls, which is also the drawing order, so the last one lies on top.
// An element counts only while it is on this stage and it and all its ancestors are visible.
std::vector<const Element*> Stage::keptWholeShown() const
{
    std::vector<const Element*> shown;
    for (const ElementRef<Element>& kept : _keptWhole) {
        const Element* e = kept.get();
        bool visible = e && e->stage() == this;
        for (const Element* a = e; visible && a; a = a->parent())
            visible = a->visible();
        if (visible)
            shown.push_back(e);
    }
    return shown;
}

Rect Stage::shown(const Element& element, const Rect& placed) const
{
    // A kept-whole ancestor is enough: the whole subtree is drawn with it, outside the bands.
    for (const Element* e = &element; e; e = e->parent()) {
        if (e->_keptWhole)
            return placed;
    }
    return fit().shown(placed);
}

Point Stage::shown(Point placed)
{
    for (const Element* e : keptWholeShown()) {
        if (const_cast<Element*>(e)->hitTest(e->transformTo(nullptr).inverted().map(placed)))
            return placed;
    }
    // A band's top and bottom are in placed coordinates, top included and bottom excluded. With a
    // band from 100 to 300 shifted by -20, a point placed at y 120 is shown at 100.
    for (const Band& band : fit().bands) {
        if (placed.y >= band.top && placed.y < band.bottom)
            return { placed.x, placed.y + band.shift };
    }
    return placed;
}

Element* Stage::pressedAt(Point point)
{
    const StageFit f = fit();
    if (f.bands.empty() && _keptWhole.empty())
        return hitTest(point);
    // What is kept whole lies over the bands.
    const std::vector<const Element*> kept = keptWholeShown();
    // Walked backwards, since the last one drawn is on top.
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        Element* e = const_cast<Element*>(*it);
        if (Element* hit = e->hitTest(e->transformTo(nullptr).inverted().map(point)))
            return hit;
    }
    // A point in an opening between bands hits nothing.
    const Band* band = f.bands.empty() ? nullptr : f.bandShowing(point.y);
    if (!f.bands.empty() && !band)
        return nullptr;
    LeaveOutKeptWhole apart;
    return hitTest({ point.x, point.y - (band ? band->shift : 0) });
}

Stage::Cover Stage::opaqueOver(const Rect& area) const
{
    const Rect display { 0, 0, double(_width), double(_height) };
    const Rect drawn = area.intersected(display);
    if (drawn.empty())
        return {};
    // A kept-whole element touching the area is drawn over the bands, so no cover is answered.
    for (const Element* e : keptWholeShown()) {
        if (!e->transformTo(nullptr).mapRect(e->contentBounds()).intersected(drawn).empty())
            return {};
    }
    const StageFit f = fit();
    // Each band draws only its own rows, so the area must lie within one.
    for (const Band& band : f.bands.empty() ? std::vector<Band> { Band { -1e300, 1e300, 0 } } : f.bands) {
        // The rows the band fills on the display: 100 to 300 shifted by -20 gives 80 to 280. An
        // area from 270 to 290 crosses that edge and gets no cover from this band.
        const double top = std::max(0.0, band.top + band.shift), bottom = std::min(double(_height), band.bottom + band.shift);
        if (drawn.y < top || drawn.y + drawn.h > bottom)
            continue;
        const Rect rows { 0, top, double(_width), bottom - top };
        Transform shifted;
        shifted.ty = band.shift;
        LeaveOutKeptWhole apart;
        return { Element::opaqueOver(drawn, shifted, f.bands.empty() ? display : rows, _ratio), band.shift };
    }
    return {};
}

void Stage::paintFrom(QPainter& painter, const Cover& cover) const
{
    // Without a cover nothing is drawn, kept-whole elements included. With one, the backdrop is
    // skipped, as the opaque cover hides it.
    if (!cover.element)
        return;
    {
        LeaveOutKeptWhole apart;
        DrawFrom drawing(*cover.element);
        painter.save();
        painter.translate(0, cover.shift);
        Element::paintContent(painter);
        painter.restore();
    }
    paintKeptWhole(painter);
}

void Stage::paintContent(QPainter& painter) const
{
    const StageFit f = fit();
    if (_backdrop)
        _backdrop->draw(painter, _width, _height, f.stage, f.scale);
    if (f.bands.empty() && _keptWhole.empty()) {
        Element::paintContent(painter);
        return;
    }
    {
        LeaveOutKeptWhole apart;
        // Without bands, one unbounded, unshifted band is used, which the max and min below cut to
        // the display's height.
        for (const Band& band : f.bands.empty() ? std::vector<Band> { Band { -1e300, 1e300, 0 } } : f.bands) {
            const double top = std::max(0.0, band.top + band.shift), bottom = std::min(double(_height), band.bottom + band.shift);
            if (top >= bottom)
                continue;
            painter.save();
            // Clipped before translating, because these rows are already in display coordinates.
            painter.setClipRect(QRectF(0, top, _width, bottom - top), Qt::IntersectClip);
            painter.translate(0, band.shift);
            Element::paintContent(painter);
            painter.restore();
        }
    }
    paintKeptWhole(painter);
}

void Stage::paintKeptWhole(QPainter& painter) const
{
    for (const Element* e : keptWholeShown()) {
        painter.save();
        const Transform t = e->transformTo(nullptr);
        painter.setTransform(QTransform(t.a, t.b, t.c, t.d, t.tx, t.ty), true);
        // paintContent does not clip an element to its own graphic, so that is done here.
        if (e->clipsToGraphic() && e->graphic()) {
            const Rect r = e->graphic()->bounds();
            painter.setClipRect(QRectF(r.x, r.y, r.w, r.h), Qt::IntersectClip);
        }
        e->paintContent(painter);
        painter.restore();
    }
}

Element* Stage::press(Point point)
{
    Element* target = pressedAt(point);
    if (!target)
        return nullptr;
    Press press { point, target };
    // Collect the chain first: a handler may discard part of it (a press that changes screens).
    std::vector<std::pair<Element*, std::weak_ptr<void>>> chain;
    for (Element* e = target; e; e = e->parent())
        chain.emplace_back(e, e->lifetime());
    for (auto& [element, alive] : chain) {
        // An earlier handler may have discarded this element, so its lifetime is checked before
        // the pointer is used.
        if (!alive.expired())
            element->runPressHandlers(press);
    }
    return target;
}

void Stage::markDirty()
{
    _dirty = true;
    _kept.damage();
    // Told on every change, not only the first after a clean frame: each change may concern another
    // part of the display, and the window gathers them into one redraw.
    if (_dirtyCallback)
        _dirtyCallback(nullptr);
}

// The callback gets the area's address, where the whole-display overload passes null.
void Stage::markDirty(const Rect& area)
{
    _dirty = true;
    _kept.damage(area);
    if (_dirtyCallback)
        _dirtyCallback(&area);
}

void Stage::markStructureChanged()
{
    if (_structureCallback)
        _structureCallback();
}

}
