#pragma once

#include "platform/display/tree/Clip.h"
#include "scene/Catalogue.h"
#include "scene/SceneBuilder.h"

#include <set>
#include <string>

namespace scene {

// The root clip of the artwork, whose two frames are the two screens. Entering a screen from the
// other one discards the old screen's elements with everything placed in them and makes the new
// screen's afresh; entering the screen already shown changes nothing. Elements that both screens
// place under the same name (the rate prompt overlay) are one element for the life of the clip.
class MainClip : public display::Clip {
protected:
    // Made with no screen: a subclass's factory builds the first one with buildFirstScreen() once
    // the whole object exists, so that its screenBuilt() runs for the first screen too.
    explicit MainClip(const SceneBuilder& builder);

    void buildFirstScreen() { buildScreen(GENDER_SCREEN); }

    // Runs after a screen's elements have been made, the first one included.
    virtual void screenBuilt() { }

    const SceneBuilder& builder() const { return _builder; }

    // A named element of the screen shown, or null.
    template<class T = display::Clip>
    T* find(std::string_view name) const { return dynamic_cast<T*>(childByName(name)); }

private:
    void frameChanged(int previous) override;
    void buildScreen(int frame);

    const SceneBuilder& _builder;
    std::set<std::string, std::less<>> _persistent;
};

}
