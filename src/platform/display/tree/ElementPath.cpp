/*
 * Walks down the tree one dot-separated name at a time, each step searching the children of the
 * element found before.
 */
#include "platform/display/tree/ElementPath.h"

#include "platform/display/tree/Element.h"

namespace display {

Element* elementAtPath(const Element& root, std::string_view path)
{
    const Element* element = &root;
    while (true) {
        const size_t dot = path.find('.');
        const std::string_view name = path.substr(0, dot);
        if (name.empty())
            return nullptr;
        element = element->childByName(name);
        if (!element)
            return nullptr;
        // "a.b" finds "a", drops two characters, then finds "b" and returns here.
        if (dot == std::string_view::npos)
            return const_cast<Element*>(element);
        path.remove_prefix(dot + 1);
    }
}

}
