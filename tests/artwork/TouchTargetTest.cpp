#include "BuiltInArtwork.h"

#include "platform/display/drawing/Graphic.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using artworkcheck::BuiltInArtwork;

// A press is hit-tested against the pressed element's own graphic, so that rectangle, scaled as
// the artwork places it, is the target a finger has to find.
struct Target {
    const char* path; // a dot path from the main clip, as scripts name elements
    int frame; // the frame of the element that takes presses
};

const Target TARGETS[] = {
    { "maleBtn", 1 }, { "femaleBtn", 1 }, { "topBanner", 1 }, { "makeBtn", 1 }, { "insertBtn", 1 }, { "cameraBtn", 1 },
    { "scanBtn", 1 }, { "shareBtn", 1 }, { "newBtn", 1 }, { "sexBtn", 1 }, { "feedback.feedbackButton", 1 },
    { "feedback.feedbackMenu", 1 }, { "feedback.feedbackMenu.yes", 1 }, { "feedback.feedbackMenu.no", 1 },
};

constexpr double SMALLEST_TARGET = 88;

// The instance at `path` and its scale on the stage; null when there is none.
const scene::InstanceDef* resolve(const scene::Artwork& artwork, const std::string& path, double& scaleX, double& scaleY)
{
    const QStringList names = QString::fromStdString(path).split('.');
    for (const auto& screen : artwork.mainFrames) {
        const std::vector<scene::InstanceDef>* level = &screen;
        const scene::InstanceDef* found = nullptr;
        scaleX = scaleY = 1;
        for (const QString& name : names) {
            found = nullptr;
            for (const scene::InstanceDef& instance : *level) {
                if (instance.name == name.toStdString())
                    found = &instance;
            }
            const scene::SymbolDef* symbol = found ? artwork.symbol(found->symbol) : nullptr;
            if (!symbol)
                break;
            // Turned targets would need their turned extent; the artwork turns none.
            scaleX *= std::abs(found->scaleX);
            scaleY *= std::abs(found->scaleY);
            level = &symbol->children;
        }
        if (found)
            return found;
    }
    return nullptr;
}

TEST(ArtworkTouchTargets, everyPressableElementIsAtLeastEightyEightUnitsEachWay)
{
    const scene::Artwork& artwork = BuiltInArtwork::get().artwork();
    for (const Target& target : TARGETS) {
        double scaleX = 1, scaleY = 1;
        const scene::InstanceDef* instance = resolve(artwork, target.path, scaleX, scaleY);
        ASSERT_NE(instance, nullptr) << target.path << " is not placed on either screen";
        const scene::SymbolDef* symbol = artwork.symbol(instance->symbol);
        ASSERT_GE(int(symbol->frames.size()), target.frame) << target.path << " has no frame " << target.frame;
        const auto& graphic = symbol->frames[target.frame - 1];
        ASSERT_NE(graphic, nullptr) << target.path << " frame " << target.frame << " draws nothing to press";
        const display::Rect r = graphic->bounds();
        EXPECT_GE(r.w * scaleX, SMALLEST_TARGET) << target.path << " frame " << target.frame << " is only " << r.w * scaleX << " units wide";
        EXPECT_GE(r.h * scaleY, SMALLEST_TARGET) << target.path << " frame " << target.frame << " is only " << r.h * scaleY << " units high";
    }
}

}
