/*
 * Builds element trees from the artwork's definitions, children first: build calls itself for each
 * child, gathers the results in ElementParts, then passes them to the factory registered for the
 * symbol's class or, when there is none, to a plain clip.
 */
#include "scene/SceneBuilder.h"

#include "scene/Catalogue.h"

namespace scene {

void ElementParts::adoptInto(display::Element& element)
{
    for (auto& child : children)
        element.addChild(std::move(child));
    children.clear();
}

SceneBuilder::SceneBuilder(const Artwork& artwork)
    : _artwork(artwork)
{
}

void SceneBuilder::registerClass(std::string className, ClassFactory factory)
{
    // Registering a name again replaces its factory.
    _factories[std::move(className)] = std::move(factory);
}

std::unique_ptr<display::Element> SceneBuilder::build(const InstanceDef& instance) const
{
    const SymbolDef* symbol = _artwork.symbol(instance.symbol);
    if (!symbol)
        return nullptr;
    ElementParts parts;
    parts.name = instance.name;
    parts.frames = symbol->frames;
    for (const InstanceDef& child : symbol->children) {
        // A child whose symbol is unknown is left out.
        if (auto element = build(child))
            parts.children.push_back(std::move(element));
    }

    std::unique_ptr<display::Element> element;
    auto factory = _factories.find(symbol->className);
    if (factory != _factories.end()) {
        element = factory->second(std::move(parts));
    } else {
        auto clip = std::make_unique<display::Clip>(parts.name, parts.frames);
        parts.adoptInto(*clip);
        element = std::move(clip);
    }
    // Set after the factory returns, so the instance's placement overrides any the class's
    // constructor gave.
    element->setClipsToGraphic(symbol->clip);
    element->setPosition(instance.x, instance.y);
    element->setScale(instance.scaleX, instance.scaleY);
    element->setRotation(instance.rotation);
    return element;
}

}
