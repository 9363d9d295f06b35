// Element, in the order of its sections (each opens with a [SECTION] line):
//   Handlers   press handlers' identity
//   Tree       children added, removed, found, raised; the stage it is on
//   Placement  shown, position, scale, rotation, transforms, bounds, graphic
//   Presses    handlers and the hit test
//   Drawing    what covers what, pixels kept and given up, painting
//   Notices    damage and structure changes told to the stage

#include "platform/display/tree/Element.h"

#include <cstring>

#include "platform/display/tree/Stage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace display {

// [SECTION] Handlers

bool HandlerKey::operator==(const HandlerKey& other) const
{
    return owner == other.owner && *type == *other.type && std::memcmp(function, other.function, FUNCTION_BYTES) == 0;
}

HandlerKey HandlerKey::make(const void* owner, const std::type_info& type, const void* member, size_t size)
{
    HandlerKey key;
    key.owner = owner;
    key.type = &type;
    std::memcpy(key.function, member, size);
    return key;
}

namespace {

// Drawing happens on the drawing threads, a press on the main thread: each keeps its own count.
thread_local int leftOut = 0;
// While the display draws from an element that covers the area drawn (Stage::paintFrom), the
// element not yet reached; null once it is, and when drawing from the bottom.
thread_local const Element* drawingFrom = nullptr;

// Whether `t` maps a rectangle onto a rectangle exactly: upright, or turned by quarter turns.
bool mapsRectsOntoRects(const Transform& t)
{
    return (t.b == 0 && t.c == 0) || (t.a == 0 && t.d == 0);
}

// What a window onto its content at `r` (display units) lets through on a screen of `ratio`
// pixels a unit: the painter clips to whole pixels, each edge at the nearest.
Rect clipAsDrawn(const Rect& r, double ratio)
{
    const double left = std::round(r.x * ratio), top = std::round(r.y * ratio);
    const double right = std::round((r.x + r.w) * ratio), bottom = std::round((r.y + r.h) * ratio);
    return { left / ratio, top / ratio, (right - left) / ratio, (bottom - top) / ratio };
}

}

bool Element::leavingOutKeptWhole()
{
    return leftOut > 0;
}

Element::LeaveOutKeptWhole::LeaveOutKeptWhole()
{
    ++leftOut;
}

Element::LeaveOutKeptWhole::~LeaveOutKeptWhole()
{
    --leftOut;
}

Rect Element::shownRect(const Rect& local) const
{
    const Rect placed = transformTo(nullptr).mapRect(local);
    const Stage* s = stage();
    return s ? s->shown(*this, placed) : placed;
}

// [SECTION] Tree

Element::Element(std::string name)
    : _name(std::move(name))
{
}

Element::~Element() = default;

Element* Element::addChild(std::unique_ptr<Element> child)
{
    if (!child)
        return nullptr;
    Element* added = child.get();
    if (isWithin(added)) {
        // A tree cannot hold itself. The element stays where it is: its parent keeps it, and a
        // loose one (a root) is not deleted while this element, inside it, is still running.
        static_cast<void>(child.release());
        return nullptr;
    }
    const bool wasOnStage = added->onStage();
    if (Element* previous = added->_parent) {
        // The old parent owns the element too: its hold is the one to take over, and the
        // caller's second one is given up rather than reset, which would delete the element.
        static_cast<void>(child.release());
        child = previous->removeChild(added);
        if (!child)
            child.reset(added); // the old parent did not list it after all: the caller's was the only hold
    }
    added->_parent = this;
    _children.push_back(std::move(child));
    // An element moved within the stage never left it, so it hears nothing new.
    if (onStage() && !wasOnStage)
        added->notifyAddedToStage();
    coverChildrenBeneath(added);
    changed();
    return added;
}

std::unique_ptr<Element> Element::removeChild(Element* child)
{
    auto it = std::find_if(_children.begin(), _children.end(), [&](const auto& c) { return c.get() == child; });
    if (it == _children.end())
        return nullptr;
    std::unique_ptr<Element> removed = std::move(*it);
    _children.erase(it);
    removed->_parent = nullptr;
    changed();
    return removed;
}

bool Element::isWithin(const Element* ancestor) const
{
    for (const Element* e = this; e; e = e->_parent) {
        if (e == ancestor)
            return true;
    }
    return false;
}

bool Element::contains(const Element* child) const
{
    return childIndex(child) >= 0;
}

int Element::childIndex(const Element* child) const
{
    for (size_t i = 0; i < _children.size(); ++i) {
        if (_children[i].get() == child)
            return static_cast<int>(i);
    }
    return -1;
}

Element* Element::childByName(std::string_view name) const
{
    for (const auto& child : _children) {
        if (child->_name == name)
            return child.get();
    }
    return nullptr;
}

void Element::raiseChild(Element* child)
{
    int index = childIndex(child);
    if (index < 0 || index == static_cast<int>(_children.size()) - 1)
        return;
    auto moved = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    _children.push_back(std::move(moved));
    coverChildrenBeneath(child);
    changed();
}

Stage* Element::stage() const
{
    const Element* root = this;
    while (root->_parent)
        root = root->_parent;
    return dynamic_cast<Stage*>(const_cast<Element*>(root));
}

double Element::displayPixelRatio() const
{
    const Stage* s = stage();
    return s ? s->pixelRatio() : 1;
}

int Element::subscribeAddedToStage(std::function<void()> handler)
{
    int id = _nextSubscription++;
    _addedToStage.push_back({ id, std::move(handler) });
    return id;
}

void Element::unsubscribeAddedToStage(int subscription)
{
    std::erase_if(_addedToStage, [&](const Subscription& s) { return s.id == subscription; });
}

void Element::notifyAddedToStage()
{
    std::weak_ptr<void> alive = _alive;
    auto subscriptions = _addedToStage;
    for (auto& subscription : subscriptions) {
        bool stillSubscribed = std::any_of(_addedToStage.begin(), _addedToStage.end(), [&](const Subscription& s) { return s.id == subscription.id; });
        if (stillSubscribed)
            subscription.run();
        if (alive.expired())
            return;
    }
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->notifyAddedToStage();
}

// [SECTION] Placement

void Element::setVisible(bool visible)
{
    if (_visible == visible)
        return;
    _visible = visible;
    changed();
}

void Element::setPosition(double x, double y)
{
    if (_x == x && _y == y)
        return;
    _x = x;
    _y = y;
    changed();
}

void Element::setScale(double scaleX, double scaleY)
{
    if (_scaleX == scaleX && _scaleY == scaleY)
        return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    changed();
}

void Element::setRotation(double degrees)
{
    if (_rotation == degrees)
        return;
    _rotation = degrees;
    changed();
}

Transform Element::transform() const
{
    return Transform::translation(_x, _y) * Transform::rotation(_rotation) * Transform::scaling(_scaleX, _scaleY);
}

Transform Element::transformTo(const Element* ancestor) const
{
    Transform result;
    for (const Element* e = this; e && e != ancestor; e = e->_parent)
        result = e->transform() * result;
    return result;
}

Rect Element::contentBounds() const
{
    Rect r = _graphic ? _graphic->bounds() : Rect {};
    for (const auto& child : _children) {
        if (child->_visible)
            r = r.united(child->bounds());
    }
    return r;
}

void Element::setGraphic(std::shared_ptr<Graphic> graphic)
{
    _graphic = std::move(graphic);
    changed();
}

void Element::setClipsToGraphic(bool clips)
{
    if (_clipsToGraphic == clips)
        return;
    _clipsToGraphic = clips;
    changed();
}

// [SECTION] Presses

void Element::addPressHandler(const HandlerKey& key, std::function<void(const Press&)> handler)
{
    if (hasPressHandler(key))
        return;
    _handlers.push_back({ key, std::move(handler) });
    // What takes presses is a control to a screen reader; nothing shown changed.
    structureChanged();
}

void Element::removePressHandler(const HandlerKey& key)
{
    if (std::erase_if(_handlers, [&](const Handler& h) { return h.key == key; }) > 0)
        structureChanged();
}

bool Element::hasPressHandler(const HandlerKey& key) const
{
    return std::any_of(_handlers.begin(), _handlers.end(), [&](const Handler& h) { return h.key == key; });
}

void Element::runPressHandlers(const Press& press)
{
    std::weak_ptr<void> alive = _alive;
    // A handler may remove others (or itself); each runs only while it is still registered.
    auto handlers = _handlers;
    for (auto& handler : handlers) {
        if (!hasPressHandler(handler.key))
            continue;
        handler.run(press);
        if (alive.expired())
            return;
    }
}

Element* Element::hitTest(Point point)
{
    if (!_visible)
        return nullptr;
    if (_clipsToGraphic && _graphic && !_graphic->bounds().contains(point))
        return nullptr;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        Element* child = it->get();
        if (child->_keptWhole && leavingOutKeptWhole())
            continue;
        if (Element* hit = child->hitTest(child->transform().inverted().map(point)))
            return hit;
    }
    if (_graphic && _graphic->bounds().contains(point))
        return this;
    return nullptr;
}

// [SECTION] Drawing

std::optional<Rect> Element::coverRect(const Element& child, bool forGood)
{
    if (!child._visible || !child._children.empty() || !child._graphic || !child._graphic->opaque() || (forGood && !child.coversForGood()))
        return std::nullopt;
    // Upright or turned by quarter turns: its rectangle maps onto a rectangle exactly. (A live
    // video is turned so.)
    const Transform t = child.transform();
    const bool upright = t.b == 0 && t.c == 0;
    const bool quarterTurned = t.a == 0 && t.d == 0;
    if (!upright && !quarterTurned)
        return std::nullopt;
    return t.mapRect(child._graphic->bounds());
}

std::optional<std::pair<size_t, Rect>> Element::opaqueCover(bool forGood) const
{
    // Stills stack up in the picture area, each opaque and covering the ones before it; skipping
    // what the topmost such cover hides keeps a frame's cost flat however many there are.
    for (size_t i = _children.size(); i-- > 0;) {
        if (const auto r = coverRect(*_children[i], forGood))
            return std::make_pair(i, *r);
    }
    return std::nullopt;
}

bool Element::coveredForGood() const
{
    if (!_parent)
        return false;
    const auto cover = _parent->opaqueCover(true);
    const int index = _parent->childIndex(this);
    const Rect r = bounds();
    return cover && int(cover->first) > index && !r.empty() && cover->second.encloses(r);
}

void Element::coverChildrenBeneath(const Element* added)
{
    // Every scan puts a new opaque still over the ones before: what lies wholly beneath can never be
    // seen again, and holding its pixels would grow the memory with every scan. A cover that can
    // go or change shape (a live video) takes nothing: what it uncovers must show as it was.
    const auto cover = opaqueCover(true);
    if (!cover || _children[cover->first].get() != added)
        return;
    std::optional<std::pair<size_t, Rect>> older; // the newest still beneath, wholly under this one
    for (size_t i = cover->first; i-- > 0;) {
        Element& child = *_children[i];
        const Rect r = child.bounds();
        if (r.empty() || !cover->second.encloses(r))
            continue;
        if (!older) {
            if (const auto c = coverRect(child, true))
                older = std::make_pair(i, *c);
        }
        // Only the newest still is ever taken out (the no-face outcome), so what a second still
        // also hides keeps nothing at all; what only this one hides keeps its compact copy, to
        // show should this one go.
        if (older && i < older->first && older->second.encloses(r))
            child.releasePixels();
        else
            child.givePixelsUp();
    }
}

void Element::givePixelsUp()
{
    if (std::exchange(_pixelsGivenUp, true))
        return;
    // Nothing shown changes: the element is covered, so the display is not told.
    if (_graphic) {
        if (std::shared_ptr<Graphic> compact = _graphic->compactCopy())
            _graphic = std::move(compact);
    }
    for (const auto& child : _children)
        child->givePixelsUp();
}

void Element::releasePixels()
{
    if (std::exchange(_pixelsReleased, true))
        return;
    givePixelsUp();
    if (_graphic) {
        if (std::shared_ptr<Graphic> hollow = _graphic->hollowCopy())
            _graphic = std::move(hollow);
    }
    for (const auto& child : _children)
        child->releasePixels();
}

const Element* Element::opaqueOver(const Rect& area, const Transform& toDisplay, const Rect& through, double ratio) const
{
    if (!_visible || (_keptWhole && leavingOutKeptWhole()))
        return nullptr;
    Rect shown = through;
    if (_clipsToGraphic && _graphic) {
        if (!mapsRectsOntoRects(toDisplay))
            return nullptr;
        shown = shown.intersected(clipAsDrawn(toDisplay.mapRect(_graphic->bounds()), ratio));
    }
    // Nothing within shows over all of the area.
    if (!shown.encloses(area))
        return nullptr;
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        if (const Element* found = (*it)->opaqueOver(area, toDisplay * (*it)->transform(), shown, ratio))
            return found;
    }
    if (_graphic && _graphic->opaque() && mapsRectsOntoRects(toDisplay) && toDisplay.mapRect(_graphic->bounds()).encloses(area))
        return this;
    return nullptr;
}

bool Element::holds(const Element* element) const
{
    for (; element; element = element->_parent) {
        if (element == this)
            return true;
    }
    return false;
}

Element::DrawFrom::DrawFrom(const Element& from) { drawingFrom = &from; }

Element::DrawFrom::~DrawFrom() { drawingFrom = nullptr; }

void Element::paintContent(QPainter& painter) const
{
    if (drawingFrom == this)
        drawingFrom = nullptr;
    // On the way to the element drawn from: this graphic and the children before the one that
    // holds it lie beneath it.
    const bool beneath = drawingFrom != nullptr;
    const auto cover = opaqueCover();
    auto hidden = [&](const Rect& r) { return r.empty() || cover->second.encloses(r); };
    if (_graphic && !beneath && !(cover && hidden(_graphic->bounds())))
        _graphic->draw(painter);
    for (size_t i = 0; i < _children.size(); ++i) {
        const auto& child = _children[i];
        if (!child->_visible || (cover && i < cover->first && hidden(child->bounds())) || (child->_keptWhole && leavingOutKeptWhole()))
            continue;
        if (drawingFrom && !child->holds(drawingFrom))
            continue;
        painter.save();
        const Transform t = child->transform();
        painter.setTransform(QTransform(t.a, t.b, t.c, t.d, t.tx, t.ty), true);
        if (child->_clipsToGraphic && child->_graphic) {
            const Rect r = child->_graphic->bounds();
            painter.setClipRect(QRectF(r.x, r.y, r.w, r.h), Qt::IntersectClip);
        }
        child->paintContent(painter);
        painter.restore();
    }
}

// [SECTION] Notices

void Element::graphicChanged()
{
    Stage* s = stage();
    if (!s)
        return;
    if (!_graphic) {
        s->markDirty();
        return;
    }
    // What an opaque sibling above wholly hides (a still over the live video) cannot have changed
    // on the display; nor what lies outside a parent that is a window onto its content.
    if (_parent) {
        const auto cover = _parent->opaqueCover();
        Rect mine = transform().mapRect(_graphic->bounds());
        if (_parent->_clipsToGraphic && _parent->_graphic)
            mine = mine.intersected(_parent->_graphic->bounds());
        const int index = _parent->childIndex(this);
        if (cover && int(cover->first) > index && cover->second.encloses(mine))
            return;
    }
    // What an ancestor that is a window onto its content does not show cannot have changed: the
    // pixels it lets through, so a live video larger than its window changes just those.
    Rect area = transformTo(nullptr).mapRect(_graphic->bounds());
    for (const Element* e = this; e->_parent; e = e->_parent) {
        if (e != this && e->_clipsToGraphic && e->_graphic) {
            const Transform t = e->transformTo(nullptr);
            const Rect window = t.mapRect(e->_graphic->bounds());
            area = area.intersected(mapsRectsOntoRects(t) ? clipAsDrawn(window, s->pixelRatio()) : window);
        }
    }
    if (area.empty())
        return;
    s->markDirty(s->shown(*this, area));
}

void Element::changed()
{
    if (Stage* s = stage()) {
        s->markDirty();
        s->markStructureChanged();
    }
}

void Element::structureChanged()
{
    if (Stage* s = stage())
        s->markStructureChanged();
}

}
