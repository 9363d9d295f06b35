// The accessible tree, in the order of its sections (each opens with a [SECTION] line):
//   Nodes    facts of the app, a node's identity, finding nodes
//   Names    what each kind of element is called and says
//   Reader   the walk of the display in reading order
//   Reading  the whole tree read

#include "access/AccessibleTree.h"

#include "app/Main.h"
#include "platform/display/pictures/ContentKind.h"
#include "platform/display/pictures/PictureLoad.h"
#include "scene/ArtworkTexts.h"
#include "scene/Catalogue.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

namespace host {

// [SECTION] Nodes

AccessibleFacts accessibleFactsOf(const app::Main& main)
{
    AccessibleFacts facts;
    if (const platform::Camera* camera = main.camera())
        facts.camera = camera->position();
    return facts;
}

bool AccessibleNode::sameAs(const AccessibleNode& other) const
{
    if (element != other.element)
        return false;
    if (!element)
        return role == other.role && name == other.name && part == other.part;
    if (part != other.part)
        return false;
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

// [SECTION] Names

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

// The layer's own words, in the interface language: marked where they are written, for the
// catalogue of the names a screen reader says.
std::string spoken(const char* english)
{
    return QCoreApplication::translate(scene::ACCESSIBLE_CONTEXT, english).toStdString();
}

// What the picture area shows, by what lies on top of it; `empty` when nothing lies in it.
// The picked file's own name, without its folders; empty for a picture that names none.
std::string fileNameOf(const display::Element& picture)
{
    const auto* picked = dynamic_cast<const platform::PictureLoad*>(&picture);
    if (!picked)
        return {};
    const std::string& path = picked->pickedPath();
    return path.substr(path.find_last_of('/') + 1);
}

// The picked photo on top of the picture area, if the newest thing there is one.
const display::Element* placedPhoto(const display::Element& area)
{
    for (auto it = area.children().rbegin(); it != area.children().rend(); ++it) {
        if ((*it)->visible())
            return std::string_view(display::contentKind(**it)) == "picture" ? it->get() : nullptr;
    }
    return nullptr;
}

std::string pictureAreaName(const display::Element& area, const AccessibleFacts& facts, const std::string& empty)
{
    for (auto it = area.children().rbegin(); it != area.children().rend(); ++it) {
        if (!(*it)->visible())
            continue;
        const std::string kind = display::contentKind(**it);
        if (kind == "video") {
            if (facts.camera == platform::CameraPosition::Back)
                return spoken(QT_TRANSLATE_NOOP("accessible", "Live camera, back"));
            if (facts.camera == platform::CameraPosition::Front)
                return spoken(QT_TRANSLATE_NOOP("accessible", "Live camera, front"));
            return spoken(QT_TRANSLATE_NOOP("accessible", "Live camera"));
        }
        if (kind == "picture") {
            const std::string file = fileNameOf(**it);
            return file.empty() ? spoken(QT_TRANSLATE_NOOP("accessible", "Your photo"))
                                : QCoreApplication::translate("accessible", "Your photo: %1").arg(QString::fromStdString(file)).toStdString();
        }
        if (kind == "still")
            return spoken(QT_TRANSLATE_NOOP("accessible", "Photo taken for the scan"));
    }
    return empty;
}

// The camera switch's name and which camera is on: what the user is switching from.
std::string cameraSwitchName(const std::string& name, const AccessibleFacts& facts)
{
    if (!facts.camera)
        return name + ", " + spoken(QT_TRANSLATE_NOOP("accessible", "no camera on"));
    switch (*facts.camera) {
    case platform::CameraPosition::Back:
        return name + ", " + spoken(QT_TRANSLATE_NOOP("accessible", "back camera on"));
    case platform::CameraPosition::Front:
        return name + ", " + spoken(QT_TRANSLATE_NOOP("accessible", "front camera on"));
    case platform::CameraPosition::Other:
        break;
    }
    return name + ", " + spoken(QT_TRANSLATE_NOOP("accessible", "camera on"));
}

// Where a run of words lies in its frame: each line from its baseline's anchor, as wide as the
// face draws it.
display::Rect textBox(const display::TextRun& run, const QString& words)
{
    QFont font(QString::fromStdString(run.family));
    font.setPixelSize(std::max(1, int(std::lround(run.size))));
    font.setBold(run.bold);
    const QFontMetricsF metrics(font);
    const QStringList lines = words.split('\n');
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    const double step = run.lineStep > 0 ? run.lineStep : metrics.lineSpacing();
    const double left = run.anchor == display::TextRun::Anchor::Start ? run.x
        : run.anchor == display::TextRun::Anchor::Middle          ? run.x - width / 2
                                                                  : run.x - width;
    return { left, run.y - metrics.ascent(), width, metrics.ascent() + metrics.descent() + step * double(lines.size() - 1) };
}

display::Rect moved(display::Rect r, const display::Point& by)
{
    r.x += by.x;
    r.y += by.y;
    return r;
}

// [SECTION] Reader

class Reader {
public:
    Reader(const scene::Artwork& artwork, const AccessibleFacts& facts)
        : _artwork(artwork)
        , _facts(facts)
    {
    }

    // `escape` names the child that Escape presses, when `parent` is a dialog that has one.
    void visit(const display::Element& element, const scene::SymbolDef* symbol, int parent, bool overlay, const std::string& escape = {})
    {
        if (!element.visible())
            return;
        auto* clip = dynamic_cast<const display::Clip*>(&element);
        const int frame = clip ? clip->currentFrame() : 0;
        const bool framed = symbol && frame >= 1 && frame <= static_cast<int>(symbol->frameAccessibleNames.size());
        const std::string* frameName = framed && !symbol->frameAccessibleNames[frame - 1].empty() ? &symbol->frameAccessibleNames[frame - 1] : nullptr;
        const std::string frameDescription = framed ? symbol->frameAccessibleDescriptions[frame - 1] : std::string();
        const std::string symbolName = symbol ? symbol->accessibleName : std::string();
        const std::string symbolDescription = symbol ? symbol->accessibleDescription : std::string();
        const std::string name = frameName ? *frameName : symbolName;
        // A frame that names itself says something of its own, never the control's description.
        const std::string description = !frameDescription.empty() ? frameDescription : frameName ? std::string() : symbolDescription;
        const scene::AccessibleRole kind = symbol ? symbol->accessibleRole : scene::AccessibleRole::Automatic;

        int holder = parent;
        std::string childEscape;
        if (kind == scene::AccessibleRole::Heading && !name.empty()) {
            add(AccessibleRole::Heading, name, description, element, parent, overlay);
        } else if (kind == scene::AccessibleRole::Image) {
            const int index = add(AccessibleRole::Image, pictureAreaName(element, _facts, name), description, element, parent, overlay);
            if (const display::Element* photo = placedPhoto(element); photo && !fileNameOf(*photo).empty()) {
                _found[index].announcement = QCoreApplication::translate("accessible", "Your photo: %1 placed")
                                                 .arg(QString::fromStdString(fileNameOf(*photo)))
                                                 .toStdString();
                _found[index].announced = photo->lifetime();
            }
        } else if (element.pressHandlerCount() > 0) {
            // A control without a name in the artwork is still reachable; its element's name is
            // better than silence (the loader refuses such artwork for the controls it knows).
            std::string controlName = name.empty() ? element.name() : name;
            if (element.name() == scene::CAMERA_BTN)
                controlName = cameraSwitchName(controlName, _facts);
            const int index = add(AccessibleRole::Button, controlName, description, element, parent, overlay);
            _found[index].escape = !escape.empty() && element.name() == escape;
            _found[index].primary = symbol && symbol->accessiblePrimary;
        } else if (!symbolName.empty() && holdsControls(element)) {
            holder = add(AccessibleRole::Dialog, name, description, element, parent, overlay);
            childEscape = symbol->accessibleEscape;
        } else if (frameName) {
            add(AccessibleRole::Status, name, description, element, parent, overlay);
        }
        if (kind == scene::AccessibleRole::Text && framed)
            addTexts(element, symbol->frameTexts[frame - 1], holder, overlay);
        for (const auto& child : element.children())
            visit(*child, childSymbol(_artwork, symbol, child->name()), holder, overlay, childEscape);
    }

    // Each run of words the frame shows is a line of static text, where the words are drawn.
    void addTexts(const display::Element& element, const scene::FrameTexts& frame, int parent, bool overlay)
    {
        const display::Point offset = element.graphic() ? display::Point { element.graphic()->bounds().x, element.graphic()->bounds().y } : display::Point {};
        for (size_t i = 0; i < frame.texts.size(); ++i) {
            const display::TextRun& run = frame.texts[i];
            // Without the marks that tell Chinese where its lines may break.
            const QString words = QString::fromStdString(run.words).remove(QChar(0x200B));
            const int index = add(AccessibleRole::Text, words.simplified().toStdString(), std::string(), element, parent, overlay);
            _found[index].part = int(i) + 1;
            _found[index].rect = element.shownRect(moved(textBox(run, words), offset));
        }
    }

    int add(AccessibleRole role, const std::string& name, const std::string& description, const display::Element& element, int parent, bool overlay)
    {
        AccessibleNode node;
        node.role = role;
        node.name = name;
        node.description = description;
        // A window onto its content shows only its own graphic's rectangle, whatever lies beyond.
        const bool window = element.clipsToGraphic() && element.graphic();
        node.rect = element.shownRect(window ? element.graphic()->bounds() : element.contentBounds());
        node.element = &element;
        node.lifetime = element.lifetime();
        node.parent = parent;
        node.overlay = overlay;
        _found.push_back(std::move(node));
        return static_cast<int>(_found.size()) - 1;
    }

    // Orders the nodes held by `parent` (by found index) and appends them, each dialog followed by
    // what it holds.
    void appendHeld(int parent, int newParent, std::vector<AccessibleNode>& out) const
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
            appendHeld(index, static_cast<int>(out.size()) - 1, out);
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
    const AccessibleFacts& _facts;
    std::vector<AccessibleNode> _found;
};

bool onBothScreens(const scene::Artwork& artwork, const std::string& name)
{
    return std::all_of(artwork.mainFrames.begin(), artwork.mainFrames.end(), [&](const auto& screen) {
        return std::any_of(screen.begin(), screen.end(), [&](const scene::InstanceDef& i) { return i.name == name; });
    });
}

// Puts the screen's nodes into a group named by its heading: the group is new with each screen,
// and a screen reader says the name of a group the focus enters before what has the focus.
void groupUnderHeading(AccessibleTree& tree, const display::Rect& display)
{
    auto heading = std::find_if(tree.nodes.begin(), tree.nodes.end(),
        [](const AccessibleNode& n) { return n.role == AccessibleRole::Heading && !n.overlay && n.parent < 0; });
    if (heading == tree.nodes.end())
        return;
    AccessibleNode screen = *heading;
    screen.role = AccessibleRole::Screen;
    screen.part = -1;
    screen.description.clear();
    screen.rect = display;
    for (AccessibleNode& node : tree.nodes) {
        if (node.parent >= 0)
            node.parent += 1;
        else if (!node.overlay)
            node.parent = 0;
    }
    tree.nodes.insert(tree.nodes.begin(), std::move(screen));
}

}

// [SECTION] Reading

AccessibleTree readAccessibleTree(const display::Clip& mainClip, const scene::Artwork& artwork,
    const std::optional<std::string>& interstitial, const display::Rect& display, const AccessibleFacts& facts)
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
        close.escape = true;
        tree.nodes.push_back(close);
        return tree;
    }
    if (!mainClip.visible())
        return tree;
    Reader reader(artwork, facts);
    for (const auto& child : mainClip.children()) {
        const scene::InstanceDef* instance = artwork.mainInstance(tree.screen, child->name());
        const scene::SymbolDef* symbol = instance ? artwork.symbol(instance->symbol) : nullptr;
        reader.visit(*child, symbol, -1, onBothScreens(artwork, child->name()));
    }
    reader.appendHeld(-1, -1, tree.nodes);
    groupUnderHeading(tree, display);
    return tree;
}

}
