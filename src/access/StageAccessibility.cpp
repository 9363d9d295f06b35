// The accessibility layer, in order:
//   helpers             the windows published, roles, a node's identity for the bridge, rectangles
//   NodeAccessible      one node of the display as Qt's accessible interface (text, rect, press)
//   NoticeAccessible    what is told once, away from the focus (a placed photo)
//   WindowAccessible    the window as the root holding the nodes; the factory Qt asks
//   StageAccessibility  reading the display again (refresh), announcing what came, went or
//                       changed (retire, publish, tellNotices), presses, the keyboard and the
//                       focus ring

#include "access/StageAccessibility.h"

#include "app/Main.h"
#include "platform/display/tree/Stage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QWidget>

#include <algorithm>
#include <map>

namespace host {

namespace {

// The windows that publish a display, so the factory knows which widget is one of ours.
std::map<const QObject*, StageAccessibility*>& owners()
{
    static std::map<const QObject*, StageAccessibility*> map;
    return map;
}

QAccessible::Role roleOf(const AccessibleNode& node)
{
    switch (node.role) {
    case AccessibleRole::Button:
        return QAccessible::Button;
    case AccessibleRole::Dialog:
        return QAccessible::Dialog;
    // A status is not a label: a screen reader reads a screen's labels as its context when the
    // focus comes into it, which said a status the focus came to twice.
    case AccessibleRole::Status:
        return QAccessible::StatusBar;
    case AccessibleRole::Text:
        return QAccessible::StaticText;
    case AccessibleRole::Heading:
        return QAccessible::Heading;
    case AccessibleRole::Image:
        return QAccessible::Graphic;
    case AccessibleRole::Screen:
        return QAccessible::Grouping;
    }
    return QAccessible::NoRole;
}

// The node's identity as the bridge sees it: a control that becomes text (the scan control once
// pressed) is another object, so a screen reader is not left with a button that takes no press;
// so is a status that says something else (the result after "Scanning"), so that it comes as a
// new object taking the focus, which a screen reader speaks, rather than as a change of name,
// which it may pass over.
bool samePublished(const AccessibleNode& a, const AccessibleNode& b)
{
    return a.role == b.role && a.sameAs(b) && (a.role != AccessibleRole::Status || a.name == b.name);
}

bool hasText(AccessibleRole role)
{
    return role == AccessibleRole::Status || role == AccessibleRole::Text || role == AccessibleRole::Heading;
}

QRect onScreen(const QWidget& window, const display::Rect& r)
{
    const QPoint topLeft = window.mapToGlobal(QPointF(r.x, r.y)).toPoint();
    return QRect(topLeft, QSize(int(std::lround(r.w)), int(std::lround(r.h))));
}

// One node of the display. It finds itself in the latest reading on every question, and answers
// as invalid once the reading no longer holds it.
class NodeAccessible final : public QAccessibleInterface, public QAccessibleActionInterface, public QAccessibleTextInterface {
public:
    NodeAccessible(StageAccessibility& owner, AccessibleNode node)
        : _owner(owner)
        , _node(std::move(node))
    {
    }

    int index() const
    {
        const auto& nodes = _owner.tree().nodes;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (samePublished(nodes[i], _node))
                return static_cast<int>(i);
        }
        return -1;
    }
    const AccessibleNode* current() const
    {
        const int i = index();
        return i < 0 ? nullptr : &_owner.tree().nodes[i];
    }

    bool isValid() const override { return current() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return _owner.window().windowHandle(); }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int child : _owner.tree().childrenOf(index())) {
            QAccessibleInterface* iface = _owner.interfaceOf(child);
            if (iface && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        const AccessibleNode* node = current();
        return !node || node->parent < 0 ? _owner.rootInterface() : _owner.interfaceOf(node->parent);
    }
    QAccessibleInterface* child(int i) const override
    {
        const std::vector<int> children = _owner.tree().childrenOf(index());
        return i >= 0 && i < int(children.size()) ? _owner.interfaceOf(children[i]) : nullptr;
    }
    int childCount() const override { return index() < 0 ? 0 : int(_owner.tree().childrenOf(index()).size()); }

    // A screen is labelled by its heading, as a region by its title.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override
    {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        const AccessibleNode* node = current();
        if (!node)
            return found;
        const auto& nodes = _owner.tree().nodes;
        if (node->role == AccessibleRole::Screen && (match & QAccessible::Labelled)) {
            for (int child : _owner.tree().childrenOf(index())) {
                if (nodes[child].role == AccessibleRole::Heading && nodes[child].element == node->element) {
                    if (QAccessibleInterface* heading = _owner.interfaceOf(child))
                        found.append({ heading, QAccessible::Labelled });
                }
            }
        }
        if (node->role == AccessibleRole::Heading && node->parent >= 0 && nodes[node->parent].role == AccessibleRole::Screen
            && (match & QAccessible::Label)) {
            if (QAccessibleInterface* screen = _owner.interfaceOf(node->parent))
                found.append({ screen, QAccessible::Label });
        }
        return found;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<int> children = _owner.tree().childrenOf(index());
        for (size_t i = 0; i < children.size(); ++i) {
            if (_owner.interfaceOf(children[i]) == child)
                return int(i);
        }
        return -1;
    }

    QString text(QAccessible::Text t) const override
    {
        const AccessibleNode* node = current();
        if (!node)
            return {};
        if (t == QAccessible::Name)
            return QString::fromStdString(node->name);
        if (t == QAccessible::Description)
            return QString::fromStdString(node->description);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override
    {
        const AccessibleNode* node = current();
        return node ? onScreen(_owner.window(), node->rect) : QRect();
    }
    QAccessible::Role role() const override { return roleOf(_node); }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        const AccessibleNode* node = current();
        if (!node) {
            s.invalid = true;
            return s;
        }
        if (node->focusable()) {
            s.focusable = true;
            s.focused = _owner.focus().focusedIndex() == index();
        }
        if (hasText(node->role))
            s.readOnly = true;
        if (node->role == AccessibleRole::Dialog)
            s.modal = _owner.tree().interstitial;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface && _node.role == AccessibleRole::Button)
            return static_cast<QAccessibleActionInterface*>(this);
        if (type == QAccessible::TextInterface && hasText(_node.role))
            return static_cast<QAccessibleTextInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return { pressAction() }; }
    QString localizedActionDescription(const QString& name) const override
    {
        return name == pressAction() ? QStringLiteral("Press") : QString();
    }
    void doAction(const QString& name) override
    {
        const int i = index();
        if (name == pressAction() && i >= 0)
            _owner.press(i);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The text is the name, read only: a screen reader reads it by character, word and line.
    QString words() const
    {
        const AccessibleNode* node = current();
        return node ? QString::fromStdString(node->name) : QString();
    }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = words();
        startOffset = std::clamp(startOffset, 0, int(all.size()));
        endOffset = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, startOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(words().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    // The words are in the interface language throughout: a screen reader reads them in its voice.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        if (offset < 0 || offset > *endOffset) {
            *startOffset = *endOffset = offset;
            return {};
        }
        return QStringLiteral("language:%1;").arg(QLocale().bcp47Name());
    }

private:
    StageAccessibility& _owner;
    AccessibleNode _node;
};

// What is told once, as it happens, away from the focus (a picked photo placed): a notification
// that shows itself, which a screen reader speaks as it comes. It belongs to no reading and is
// kept until the next one, so a reader asking about it later still finds it.
class NoticeAccessible final : public QAccessibleInterface {
public:
    NoticeAccessible(StageAccessibility& owner, QString words)
        : _owner(owner)
        , _words(std::move(words))
    {
    }
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return _owner.window().windowHandle(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return _owner.rootInterface(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? _words : QString(); }
    void setText(QAccessible::Text, const QString&) override { }
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    StageAccessibility& _owner;
    QString _words;
};

// The window: named after the app, holding the display's nodes instead of widgets. Qt keeps it as
// long as the widget, which outlives the layer by its own destructor, so it finds the layer afresh
// and holds nothing once the layer is gone.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return int(children().size()); }
    QAccessibleInterface* child(int i) const override
    {
        const std::vector<int> all = children();
        return i >= 0 && i < int(all.size()) ? owner()->interfaceOf(all[i]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const std::vector<int> all = children();
        for (size_t i = 0; i < all.size(); ++i) {
            if (owner()->interfaceOf(all[i]) == child)
                return int(i);
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Topmost first: the overlay's nodes come last in reading order and lie above the screen.
        const std::vector<int> all = children();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            QAccessibleInterface* iface = owner()->interfaceOf(*it);
            if (iface && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const StageAccessibility* layer = owner();
        const int focused = layer ? layer->focus().focusedIndex() : -1;
        return focused >= 0 ? layer->interfaceOf(focused) : nullptr;
    }

private:
    const StageAccessibility* owner() const
    {
        auto it = owners().find(object());
        return it == owners().end() ? nullptr : it->second;
    }
    std::vector<int> children() const
    {
        const StageAccessibility* layer = owner();
        return layer ? layer->tree().childrenOf(-1) : std::vector<int> {};
    }
};

// The keys the layer answers.
bool isFocusKey(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return true;
    default:
        return false;
    }
}

QAccessibleInterface* stageFactory(const QString&, QObject* object)
{
    auto it = owners().find(object);
    if (it == owners().end())
        return nullptr;
    return new WindowAccessible(static_cast<QWidget*>(object));
}

}

StageAccessibility::StageAccessibility(QWidget& window, AccessedStage& stage)
    : _window(window)
    , _stage(stage)
{
    static const bool installed = [] {
        QAccessible::installFactory(stageFactory);
        return true;
    }();
    (void)installed;
    owners()[&window] = this;
    QAccessible::installActivationObserver(this);
    _refresh.setSingleShot(true);
    _refresh.setInterval(0);
    connect(&_refresh, &QTimer::timeout, this, &StageAccessibility::refresh);
}

StageAccessibility::~StageAccessibility()
{
    QAccessible::removeActivationObserver(this);
    owners().erase(&_window);
    if (_notice)
        QAccessible::deleteAccessibleInterface(_notice);
    for (const Published& p : _published)
        QAccessible::deleteAccessibleInterface(p.id);
}

void StageAccessibility::scheduleRefresh()
{
    // Reading the display measures its texts in the faces they are drawn in, which the main thread
    // loads for it: most of a millisecond after the first frame, and a little after each screen.
    if (!heard()) {
        _stale = true;
        return;
    }
    if (!_refresh.isActive())
        _refresh.start();
}

bool StageAccessibility::heard() const { return _toolListens || QAccessible::isActive() || _keysUsed || _observer; }

void StageAccessibility::accessibilityActiveChanged(bool active)
{
    _toolListens = active;
    if (active && _stale)
        scheduleRefresh();
}

void StageAccessibility::setEventObserver(EventObserver observer)
{
    _observer = std::move(observer);
    if (_stale)
        scheduleRefresh();
}

void StageAccessibility::refresh()
{
    _refresh.stop();
    _stale = false;
    ++_reads;
    AccessibleTree tree = _stage.sheet()                               ? readSheet(*_stage.sheet(), _stage.main().currentFrame())
        : _stage.gallery() && !_stage.interstitialTag().has_value() ? readGallery(*_stage.gallery(), _stage.main().currentFrame())
                                                                    : readAccessibleTree(_stage.main(), _stage.artwork(), _stage.interstitialTag(),
                                                                        _stage.displayArea(), accessibleFactsOf(_stage.main()));
    const bool ringBefore = _focus.ringShown();
    const display::Rect ringRectBefore = _focus.focused() ? _focus.focused()->rect : display::Rect {};
    retire(tree);
    const bool moved = _focus.follow(tree);
    publish(_focus.tree());
    if (moved && _focus.focusedIndex() >= 0) {
        announce(interfaceOf(_focus.focusedIndex()), QAccessible::Focus);
    }
    tellNotices(_focus.tree());
    const display::Rect ringRect = _focus.focused() ? _focus.focused()->rect : display::Rect {};
    const bool ringMoved = ringRect.x != ringRectBefore.x || ringRect.y != ringRectBefore.y || ringRect.w != ringRectBefore.w || ringRect.h != ringRectBefore.h;
    if (ringBefore != _focus.ringShown() || (_focus.ringShown() && (moved || ringMoved)))
        _window.update();
}

void StageAccessibility::retire(const AccessibleTree& tree)
{
    // Told while the old reading is still the current one, so each node that goes can still name
    // its parent and its place there; children before the dialog that held them.
    std::vector<Published> kept;
    std::vector<unsigned> gone;
    for (Published& p : _published) {
        const bool stays = std::any_of(tree.nodes.begin(), tree.nodes.end(), [&](const AccessibleNode& n) { return samePublished(n, p.node); });
        if (stays)
            kept.push_back(std::move(p));
        else
            gone.push_back(p.id);
    }
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        announce(QAccessible::accessibleInterface(*it), QAccessible::ObjectDestroyed);
    }
    for (unsigned id : gone)
        QAccessible::deleteAccessibleInterface(id);
    _published = std::move(kept);
}

void StageAccessibility::publish(const AccessibleTree& tree)
{
    std::vector<Published>& kept = _published;
    std::vector<Published> next;
    std::vector<unsigned> created;
    for (const AccessibleNode& node : tree.nodes) {
        auto it = std::find_if(kept.begin(), kept.end(), [&](const Published& p) { return samePublished(node, p.node); });
        if (it != kept.end()) {
            QAccessibleInterface* iface = QAccessible::accessibleInterface(it->id);
            if (it->node.name != node.name) {
                announce(iface, QAccessible::NameChanged);
            }
            if (it->node.description != node.description) {
                announce(iface, QAccessible::DescriptionChanged);
            }
            const display::Rect& a = it->node.rect;
            const display::Rect& b = node.rect;
            if (a.x != b.x || a.y != b.y || a.w != b.w || a.h != b.h) {
                announce(iface, QAccessible::LocationChanged);
            }
            next.push_back({ node, it->id });
            continue;
        }
        const unsigned id = QAccessible::registerAccessibleInterface(new NodeAccessible(*this, node));
        next.push_back({ node, id });
        created.push_back(id);
    }
    _published = std::move(next);
    // Announced once the whole reading is published, so each new node finds its parent.
    for (unsigned id : created) {
        announce(QAccessible::accessibleInterface(id), QAccessible::ObjectCreated);
    }
}

void StageAccessibility::tellNotices(const AccessibleTree& tree)
{
    for (const AccessibleNode& node : tree.nodes) {
        if (node.announcement.empty())
            continue;
        // The same photo as the last notice: told already.
        if (!node.announced.owner_before(_noticed) && !_noticed.owner_before(node.announced))
            return;
        _noticed = node.announced;
        if (_notice)
            QAccessible::deleteAccessibleInterface(_notice);
        _notice = QAccessible::registerAccessibleInterface(new NoticeAccessible(*this, QString::fromStdString(node.announcement)));
        announce(QAccessible::accessibleInterface(_notice), QAccessible::ObjectShow);
        return;
    }
}

void StageAccessibility::announce(QAccessibleInterface* iface, QAccessible::Event type)
{
    if (!iface)
        return;
    QAccessibleEvent event(iface, type);
    if (_observer)
        _observer(type, iface);
    QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* StageAccessibility::rootInterface() const
{
    return QAccessible::queryAccessibleInterface(&_window);
}

QAccessibleInterface* StageAccessibility::interfaceOf(int index) const
{
    if (index < 0 || index >= int(_published.size()))
        return nullptr;
    return QAccessible::accessibleInterface(_published[index].id);
}

void StageAccessibility::press(int index)
{
    const auto& nodes = tree().nodes;
    if (index < 0 || index >= int(nodes.size()) || nodes[index].role != AccessibleRole::Button)
        return;
    // A thumbnail scrolled out of the gallery's view comes into it first, as a finger would bring it.
    AccessibleNode node = nodes[index];
    if (tree().gridColumns > 0 && node.part > 0)
        node.rect = _stage.revealInGallery(node.part - 1);
    const display::Point at = node.centre();
    _stage.press(at.x, at.y);
    scheduleRefresh();
}

bool StageAccessibility::keyPressed(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // The focus moves over what is shown now.
    if (isFocusKey(event.key())) {
        _keysUsed = true;
        if (_stale)
            refresh();
    }
    bool arrows = false;
    switch (event.key()) {
    case Qt::Key_Tab:
        if (event.modifiers() & Qt::ShiftModifier)
            _focus.previous();
        else
            _focus.next();
        break;
    case Qt::Key_Backtab:
        _focus.previous();
        break;
    case Qt::Key_Escape:
        // The dialog's way out, as a finger on that answer would give it; nothing without a dialog.
        if (_focus.escapeTarget() < 0)
            return false;
        if (!event.isAutoRepeat()) {
            const int target = _focus.escapeTarget();
            _focus.pressPoint();
            press(target);
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!_focus.moveToward(event.key() == Qt::Key_Left ? -1 : event.key() == Qt::Key_Right ? 1 : 0,
                event.key() == Qt::Key_Up ? -1 : event.key() == Qt::Key_Down ? 1 : 0))
            return false;
        arrows = true;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A held key is one press, as a finger held down is.
        if (!event.isAutoRepeat()) {
            const int focused = _focus.focusedIndex();
            _focus.pressPoint();
            press(focused);
        }
        break;
    default:
        return false;
    }
    const bool moves = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab || arrows;
    if (moves)
        revealFocused();
    if (moves && _focus.focusedIndex() >= 0) {
        announce(interfaceOf(_focus.focusedIndex()), QAccessible::Focus);
    }
    _window.update();
    return true;
}

void StageAccessibility::revealFocused()
{
    // The gallery scrolls a thumbnail the focus came to into view; read again at once, so the ring
    // and the screen reader find it where it now is.
    const AccessibleNode* focused = _focus.focused();
    if (!focused || tree().gridColumns <= 0 || focused->part <= 0)
        return;
    const display::Rect before = focused->rect;
    const display::Rect now = _stage.revealInGallery(focused->part - 1);
    if (now.x != before.x || now.y != before.y)
        refresh();
}

void StageAccessibility::windowFocused()
{
    // After the event loop's turn: Qt tells the bridge of the window's own focus after the widget
    // hears of it, and a screen reader takes the last focus it hears.
    QTimer::singleShot(0, this, [this] {
        if (_focus.focusedIndex() >= 0)
            announce(interfaceOf(_focus.focusedIndex()), QAccessible::Focus);
    });
}

void StageAccessibility::pointerUsed()
{
    if (_focus.ringShown())
        _window.update();
    _focus.pointerUsed();
}

}
