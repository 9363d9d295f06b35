/*
 * Swaps the root's children when its frame changes. The constructor records the names that both
 * screens place; frameChanged removes every child not among them, and buildScreen then makes what
 * the new frame still lacks and calls screenBuilt.
 */
#include "scene/MainClip.h"

namespace scene {

namespace {

std::vector<std::shared_ptr<display::Graphic>> noGraphics(const Artwork& artwork)
{
    // The root has no graphic of its own, but the list's length gives it one frame per screen.
    return std::vector<std::shared_ptr<display::Graphic>>(artwork.mainFrames.size(), nullptr);
}

}

MainClip::MainClip(const SceneBuilder& builder)
    : display::Clip("root", noGraphics(builder.artwork()))
    , _builder(builder)
{
    const auto& frames = builder.artwork().mainFrames;
    if (frames.size() >= 2) {
        for (const InstanceDef& instance : frames[GENDER_SCREEN - 1]) {
            if (builder.artwork().mainInstance(PHOTO_SCREEN, instance.name))
                _persistent.insert(instance.name);
        }
    }
}

void MainClip::frameChanged(int)
{
    // Detach the old screen's elements before destroying them, so nothing that runs while they go
    // (a destructor) sees a half-built screen.
    std::vector<std::unique_ptr<display::Element>> discarded;
    // Backwards, because removing a child shifts the ones after it.
    for (size_t i = children().size(); i-- > 0;) {
        display::Element* child = children()[i].get();
        if (!_persistent.contains(child->name()))
            discarded.push_back(removeChild(child));
    }
    discarded.clear();
    buildScreen(currentFrame());
}

void MainClip::buildScreen(int frame)
{
    // Frames count from 1, the vector from 0.
    for (const InstanceDef& instance : _builder.artwork().mainFrames[frame - 1]) {
        if (childByName(instance.name))
            continue; // kept from the other screen
        if (auto element = _builder.build(instance))
            addChild(std::move(element));
    }
    screenBuilt();
}

}
