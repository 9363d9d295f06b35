#pragma once

#include "platform/display/drawing/Geometry.h"
#include "platform/display/drawing/Graphic.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace display {

class Element;
class Stage;

struct Press {
    Point displayPoint; // where the pointer went down, in display pixels
    Element* target = nullptr; // the topmost shown element under the pointer
};

// A handler's identity is its owner and its member function, so registering the same handler twice
// can be recognised and ignored, and removing it needs no token kept by the caller.
struct HandlerKey {
    static constexpr size_t FUNCTION_BYTES = 2 * sizeof(void*);

    const void* owner = nullptr;
    const std::type_info* type = &typeid(void);
    unsigned char function[FUNCTION_BYTES] {}; // the member function pointer's own bytes

    bool operator==(const HandlerKey& other) const;

    template<class T>
    static HandlerKey of(T* owner, void (T::*member)(const Press&))
    {
        static_assert(sizeof(member) <= FUNCTION_BYTES);
        return make(owner, typeid(member), &member, sizeof(member));
    }

private:
    static HandlerKey make(const void* owner, const std::type_info& type, const void* member, size_t size);
};

// A node of the display tree: a name, a place in its parent, ordered children (bottom to top), an
// optional graphic of its own, a transform and press handlers.
class Element {
public:
    explicit Element(std::string name = {});
    virtual ~Element();

    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Tree.
    Element* parent() const { return _parent; }
    const std::vector<std::unique_ptr<Element>>& children() const { return _children; }
    // Puts `child` on top of the others and answers it. A child of another parent moves here and
    // is kept (the old parent's hold is taken over); on the stage already, it hears of the stage
    // no second time. Null, with nothing changed, for null or for this element or one of its
    // ancestors, which the tree cannot hold.
    Element* addChild(std::unique_ptr<Element> child);
    template<class T>
    T* addChild(std::unique_ptr<T> child) { return static_cast<T*>(addChild(std::unique_ptr<Element>(std::move(child)))); }
    // Takes `child` out and hands it back; null when it is not a child of this element.
    std::unique_ptr<Element> removeChild(Element* child);
    bool contains(const Element* child) const;
    // Whether this element is `ancestor` or lies somewhere inside it.
    bool isWithin(const Element* ancestor) const;
    int childIndex(const Element* child) const; // -1 when absent
    Element* childByName(std::string_view name) const;
    // Moves `child` above all its siblings; nothing happens when it is already the topmost.
    void raiseChild(Element* child);
    Element* topChild() const { return _children.empty() ? nullptr : _children.back().get(); }

    // Stage membership. A subtree that joins the stage notifies every element in it.
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }
    // The screen's pixels per unit of the display this element is on (1 off the display): a
    // picture drawn of the element for showing on the display is made at this density.
    double displayPixelRatio() const;
    int subscribeAddedToStage(std::function<void()> handler);
    void unsubscribeAddedToStage(int subscription);

    // Visibility. A hidden element is not drawn, and neither it nor anything in it takes a press.
    bool visible() const { return _visible; }
    void setVisible(bool visible);

    // Placement in the parent: translate, then turn (degrees, clockwise), then scale, all about the
    // element's origin.
    double x() const { return _x; }
    double y() const { return _y; }
    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    double rotation() const { return _rotation; }
    void setPosition(double x, double y);
    void setScale(double scaleX, double scaleY);
    void setRotation(double degrees);
    Transform transform() const;
    // From this element's own units to `ancestor`'s; to the display when `ancestor` is null.
    Transform transformTo(const Element* ancestor) const;

    // The extent of everything the element shows (its graphic and its shown children), in its own
    // units and in its parent's.
    Rect contentBounds() const;
    Rect bounds() const { return transform().mapRect(contentBounds()); }
    double width() const { return bounds().w; }
    double height() const { return bounds().h; }

    const std::shared_ptr<Graphic>& graphic() const { return _graphic; }
    void setGraphic(std::shared_ptr<Graphic> graphic);

    // A window onto its content: shown inside its parent, the element draws and takes presses only
    // within its own graphic's rectangle. Its measured bounds, and a picture drawn of the element
    // itself, still hold everything it shows.
    bool clipsToGraphic() const { return _clipsToGraphic; }
    void setClipsToGraphic(bool clips);

    // Press handlers. A second registration of the same handler, or the removal of one that is not
    // registered, changes nothing.
    template<class T>
    void addPressHandler(T* owner, void (T::*member)(const Press&))
    {
        addPressHandler(HandlerKey::of(owner, member), [owner, member](const Press& press) { (owner->*member)(press); });
    }
    template<class T>
    void removePressHandler(T* owner, void (T::*member)(const Press&))
    {
        removePressHandler(HandlerKey::of(owner, member));
    }
    void addPressHandler(const HandlerKey& key, std::function<void(const Press&)> handler);
    void removePressHandler(const HandlerKey& key);
    bool hasPressHandler(const HandlerKey& key) const;
    int pressHandlerCount() const { return static_cast<int>(_handlers.size()); }

    // Runs this element's handlers for `press`. A handler may discard the element (a press that
    // changes screens); the run stops there, and `alive()` tells the caller.
    void runPressHandlers(const Press& press);
    std::weak_ptr<void> lifetime() const { return _alive; }

    // The topmost shown element under `point` (in this element's own units), this one included;
    // null when none.
    Element* hitTest(Point point);

    // Kept whole (an overlay): on a display that shows its content in bands, the element is shown
    // where it is placed, over the bands and never cut by an opening between them (Stage::keepWhole).
    bool keptWhole() const { return _keptWhole; }
    // Where `local` (this element's own units) is shown on its display: where it is placed, moved
    // with the band that shows it. Off a display, where it is placed.
    Rect shownRect(const Rect& local) const;

    // Draws the graphic and then the shown children, in this element's own units.
    virtual void paintContent(QPainter& painter) const;

    // Whether the element, once shown, stays where it is and as it is for as long as its parent
    // lasts (a scan's still): only such an element covers for good. A live video or a picked
    // picture, which can go or change shape, covers only while it is there.
    virtual bool coversForGood() const { return false; }
    // Whether a newer sibling that covers for good, shown and opaque, wholly hides this element:
    // nothing of it can be seen again while its parent lasts.
    bool coveredForGood() const;

    // Trades the pixels of everything in this element for compact copies (Graphic::compactCopy):
    // its parent calls it when the element is covered for good, so nothing of it can be seen.
    // Its place, size and kind stay as they were. Once only: a second call changes nothing.
    virtual void givePixelsUp();
    bool pixelsGivenUp() const { return _pixelsGivenUp; }
    // Keeps not even the compact copies (Graphic::hollowCopy): for an element beneath two stills,
    // which nothing uncovers, since only the newest still is ever taken out. Once only.
    void releasePixels();
    bool pixelsReleased() const { return _pixelsReleased; }

protected:
    // Something that changes the tree and what the display shows: the stage redraws on the next
    // frame, and what reads the tree reads it again.
    void changed();
    // Only what the element's own graphic shows changed, not where it is, what it holds or which
    // frame it is: just its rectangle on the display is drawn again, and the tree is as it was.
    void graphicChanged();
    // Only the tree changed (a press handler), not what it shows.
    void structureChanged();

private:
    friend class Stage;
    // While the display draws or hit-tests its bands, the elements kept whole are left out: they
    // are drawn and pressed apart, over the bands.
    static bool leavingOutKeptWhole();
    struct LeaveOutKeptWhole {
        LeaveOutKeptWhole();
        ~LeaveOutKeptWhole();
    };

    void notifyAddedToStage();
    // The topmost element in this one whose opaque graphic is drawn over the whole of `area`
    // (display units), `toDisplay` mapping this element's units onto the display and `through`
    // being what the ancestors that are windows onto their content let through on a screen of
    // `ratio` pixels a unit; null for none. Elements kept whole are left out while they are drawn apart.
    const Element* opaqueOver(const Rect& area, const Transform& toDisplay, const Rect& through, double ratio) const;
    // Whether `element` is this one or lies within it.
    bool holds(const Element* element) const;
    // While one lives, paintContent() draws from `from` on: what is drawn before it is left out.
    struct DrawFrom {
        explicit DrawFrom(const Element& from);
        ~DrawFrom();
    };
    // The topmost shown child that is opaque over its whole rectangle, and that rectangle; of
    // those that cover for good only, where `forGood` says so.
    std::optional<std::pair<size_t, Rect>> opaqueCover(bool forGood = false) const;
    // The rectangle a shown, opaque child covers in this element's units, where it maps onto one.
    static std::optional<Rect> coverRect(const Element& child, bool forGood);
    // When `added` is the topmost cover for good, the children it wholly hides give their pixels up.
    void coverChildrenBeneath(const Element* added);

    struct Handler {
        HandlerKey key;
        std::function<void(const Press&)> run;
    };
    struct Subscription {
        int id;
        std::function<void()> run;
    };

    std::string _name;
    Element* _parent = nullptr;
    std::vector<std::unique_ptr<Element>> _children;
    std::shared_ptr<Graphic> _graphic;
    std::vector<Handler> _handlers;
    std::vector<Subscription> _addedToStage;
    int _nextSubscription = 1;
    bool _visible = true;
    bool _clipsToGraphic = false;
    bool _pixelsGivenUp = false;
    bool _pixelsReleased = false;
    bool _keptWhole = false;
    double _x = 0, _y = 0, _scaleX = 1, _scaleY = 1, _rotation = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// A reference to an element that reads as none once the element is discarded, so a field may
// outlive the screen its element belonged to without dangling.
template<class T>
class ElementRef {
public:
    ElementRef() = default;
    ElementRef(T* element)
        : _element(element)
        , _lifetime(element ? element->lifetime() : std::weak_ptr<void>())
    {
    }
    T* get() const { return _lifetime.expired() ? nullptr : _element; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = ElementRef(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* _element = nullptr;
    std::weak_ptr<void> _lifetime;
};

}
