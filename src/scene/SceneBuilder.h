#pragma once

#include "platform/display/tree/Clip.h"
#include "scene/Artwork.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace scene {

// What an artwork class is made from: the instance's name, its frames and its children, already
// built, so a class's constructor finds its named children in place (as the artwork placed them).
struct ElementParts {
    std::string name;
    std::vector<std::shared_ptr<display::Graphic>> frames;
    std::vector<std::unique_ptr<display::Element>> children;

    // Moves the children into `element`, bottom to top.
    void adoptInto(display::Element& element);
};

using ClassFactory = std::function<std::unique_ptr<display::Element>(ElementParts parts)>;

// Makes elements from the artwork's symbols. Symbols of class "Clip" become plain clips; every
// other class is made by the factory registered for its name.
class SceneBuilder {
public:
    explicit SceneBuilder(const Artwork& artwork);

    void registerClass(std::string className, ClassFactory factory);
    const Artwork& artwork() const { return _artwork; }

    // A new element for `instance`, with its whole subtree, placed as the instance says.
    std::unique_ptr<display::Element> build(const InstanceDef& instance) const;

private:
    const Artwork& _artwork;
    std::map<std::string, ClassFactory, std::less<>> _factories;
};

}
