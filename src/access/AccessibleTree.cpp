#include "access/AccessibleTree.h"

#include <algorithm>

namespace host {

bool AccessibleNode::sameAs(const AccessibleNode& other) const
{
    if (element != other.element)
        return false;
    if (!element)
        return role == other.role && name == other.name;
    // Owner comparison tells two lifetimes apart even after both have ended, so a node of a
    // discarded element is still itself (to announce that it went) and never a later element
    // made at the same address.
    return !lifetime.owner_before(other.lifetime) && !other.lifetime.owner_before(lifetime);
}

int AccessibleTree::find(const AccessibleNode& node) const
{
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].sameAs(node))
            return static_cast<int>(i);
    }
    return -1;
}

std::vector<int> AccessibleTree::childrenOf(int parent) const
{
    std::vector<int> children;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].parent == parent)
            children.push_back(static_cast<int>(i));
    }
    return children;
}

namespace {

const scene::SymbolDef* childSymbol(const scene::Artwork& artwork, const scene::SymbolDef* parent, const std::string& name)
{
    if (!parent)
        return nullptr;
    for (const scene::InstanceDef& child : parent->children) {
        if (child.name == name)
            return artwork.symbol(child.symbol);
    }
    return nullptr;
}

bool holdsControls(const display::Element& element)
{
    for (const auto& child : element.children()) {
        if (child->visible() && (child->pressHandlerCount() > 0 || holdsControls(*child)))
            return true;
    }
    return false;
}

class Reader {
public:
    Reader(const scene::Artwork& artwork)
        : _artwork(artwork)
    {
    }

    void visit(const display::Element& element, const scene::SymbolDef* symbol, int parent, bool overlay)
    {
        if (!element.visible())
            return;
        auto* clip = dynamic_cast<const display::Clip*>(&element);
        const std::string* frameName = nullptr;
        if (symbol && clip && clip->currentFrame() <= static_cast<int>(symbol->frameAccessibleNames.size())
            && !symbol->frameAccessibleNames[clip->currentFrame() - 1].empty())
            frameName = &symbol->frameAccessibleNames[clip->currentFrame() - 1];
        const std::string symbolName = symbol ? symbol->accessibleName : std::string();

        int holder = parent;
        if (element.pressHandlerCount() > 0) {
            // A control without a name in the artwork is still reachable; its element's name is
            // better than silence (the loader refuses such artwork for the controls it knows).
            const std::string& name = frameName ? *frameName : symbolName.empty() ? element.name() : symbolName;
            add(AccessibleRole::Button, name, element, symbol, parent, overlay);
        } else if (!symbolName.empty() && holdsControls(element)) {
            holder = add(AccessibleRole::Dialog, frameName ? *frameName : symbolName, element, symbol, parent, overlay);
        } else if (frameName) {
            add(AccessibleRole::Text, *frameName, element, symbol, parent, overlay);
        }
        for (const auto& child : element.children())
            visit(*child, childSymbol(_artwork, symbol, child->name()), holder, overlay);
    }

    int add(AccessibleRole role, const std::string& name, const display::Element& element, const scene::SymbolDef* symbol, int parent, bool overlay)
    {
        AccessibleNode node;
        node.role = role;
        node.name = name;
        node.description = symbol ? symbol->accessibleDescription : std::string();
        node.rect = element.transformTo(nullptr).mapRect(element.contentBounds());
        node.element = &element;
        node.lifetime = element.lifetime();
        node.parent = parent;
        node.overlay = overlay;
        _found.push_back(std::move(node));
        return static_cast<int>(_found.size()) - 1;
    }

    // Orders the nodes held by `parent` (by found index) and appends them, each dialog followed by
    // what it holds.
    void emit(int parent, int newParent, std::vector<AccessibleNode>& out) const
    {
        std::vector<int> held;
        for (size_t i = 0; i < _found.size(); ++i) {
            if (_found[i].parent == parent)
                held.push_back(static_cast<int>(i));
        }
        for (int index : readingOrder(held)) {
            AccessibleNode node = _found[index];
            node.parent = newParent;
            out.push_back(std::move(node));
            emit(index, static_cast<int>(out.size()) - 1, out);
        }
    }

    // Rows top to bottom, each row left to right; a node starting above the middle of the row's
    // first node belongs to that row. The overlay's nodes come after the screen's.
    std::vector<int> readingOrder(std::vector<int> ids) const
    {
        auto top = [&](int i) { return _found[i].rect.y; };
        std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
            if (_found[a].overlay != _found[b].overlay)
                return !_found[a].overlay;
            return top(a) < top(b);
        });
        std::vector<int> ordered;
        for (size_t begin = 0; begin < ids.size();) {
            const AccessibleNode& first = _found[ids[begin]];
            size_t end = begin + 1;
            while (end < ids.size() && _found[ids[end]].overlay == first.overlay && top(ids[end]) < first.rect.y + first.rect.h / 2)
                ++end;
            std::vector<int> row(ids.begin() + begin, ids.begin() + end);
            std::stable_sort(row.begin(), row.end(), [&](int a, int b) { return _found[a].rect.x < _found[b].rect.x; });
            ordered.insert(ordered.end(), row.begin(), row.end());
            begin = end;
        }
        return ordered;
    }

private:
    const scene::Artwork& _artwork;
    std::vector<AccessibleNode> _found;
};

bool onBothScreens(const scene::Artwork& artwork, const std::string& name)
{
    return std::all_of(artwork.mainFrames.begin(), artwork.mainFrames.end(), [&](const auto& screen) {
        return std::any_of(screen.begin(), screen.end(), [&](const scene::InstanceDef& i) { return i.name == name; });
    });
}

}

AccessibleTree readAccessibleTree(const display::Clip& mainClip, const scene::Artwork& artwork,
    const std::optional<std::string>& interstitial, const display::Rect& display)
{
    AccessibleTree tree;
    tree.screen = mainClip.currentFrame();
    if (interstitial) {
        // The card covers the app and takes every press, so nothing of the app can be reached.
        tree.interstitial = true;
        AccessibleNode card;
        card.role = AccessibleRole::Dialog;
        card.name = INTERSTITIAL_NAME;
        card.description = *interstitial;
        card.rect = display;
        tree.nodes.push_back(card);
        AccessibleNode close;
        close.name = INTERSTITIAL_CLOSE_NAME;
        close.description = "Any press closes it";
        close.rect = display;
        close.parent = 0;
        tree.nodes.push_back(close);
        return tree;
    }
    if (!mainClip.visible())
        return tree;
    Reader reader(artwork);
    for (const auto& child : mainClip.children()) {
        const scene::InstanceDef* instance = artwork.mainInstance(tree.screen, child->name());
        const scene::SymbolDef* symbol = instance ? artwork.symbol(instance->symbol) : nullptr;
        reader.visit(*child, symbol, -1, onBothScreens(artwork, child->name()));
    }
    reader.emit(-1, -1, tree.nodes);
    return tree;
}

}
