#include "platform/display/tree/Stage.h"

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

Element* Stage::press(Point point)
{
    Element* target = hitTest(point);
    if (!target)
        return nullptr;
    Press press { point, target };
    // Collect the chain first: a handler may discard part of it (a press that changes screens).
    std::vector<std::pair<Element*, std::weak_ptr<void>>> chain;
    for (Element* e = target; e; e = e->parent())
        chain.emplace_back(e, e->lifetime());
    for (auto& [element, alive] : chain) {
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
