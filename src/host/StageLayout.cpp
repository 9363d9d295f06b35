/*
 * Works out two fits of the same stage: place() sets the main clip's scale and position without
 * openings, and fit() hands the stage a function that computes the shown fit with the current
 * screen's openings. That function reads the display's size and the frame at each call, so it
 * follows a change of either. Points on the clip are mapped by its transform first and by the
 * stage second.
 */
#include "host/StageLayout.h"

#include "app/Main.h"
#include "platform/display/tree/ElementPath.h"
#include "platform/display/tree/Stage.h"
#include "platform/display/tree/StageFit.h"
#include "scene/Artwork.h"
#include "scene/Catalogue.h"

#include <string>
#include <vector>

namespace host {

StageLayout::StageLayout(display::Stage& stage, app::Main& main, const scene::Artwork& artwork)
    : _stage(stage)
    , _main(main)
    , _artwork(artwork)
{
}

void StageLayout::place()
{
    const display::StageFit fit = display::fitStage(_stage.displayWidth(), _stage.displayHeight(), _artwork.stageWidth, _artwork.stageHeight, {});
    _main.setScale(fit.scale, fit.scale);
    _main.setPosition(fit.stage.x, fit.stage.y);
}

std::optional<display::Point> StageLayout::shownCentreOf(const std::string& path) const
{
    const display::Element* element = display::elementAtPath(_main, path);
    if (!element)
        return std::nullopt;
    const display::Rect r = element->shownRect(element->contentBounds());
    return display::Point { r.x + r.w / 2, r.y + r.h / 2 };
}

display::Point StageLayout::shownAt(double stageX, double stageY) const { return _stage.shown(_main.transform().map({ stageX, stageY })); }

void StageLayout::fit()
{
    _stage.setBackdrop(_artwork.backdrop);
    _stage.setFit([this] {
        static const std::vector<double> none;
        const int screen = _main.currentFrame();
        // Frames count from 1: with three lists, frame 3 uses index 2, while frame 0 or 4 gets the
        // empty one.
        const std::vector<double>& openings = screen >= 1 && screen <= int(_artwork.openings.size()) ? _artwork.openings[size_t(screen - 1)] : none;
        return display::fitStage(_stage.displayWidth(), _stage.displayHeight(), _artwork.stageWidth, _artwork.stageHeight, openings);
    });
    if (display::Element* menu = display::elementAtPath(_main, std::string(scene::FEEDBACK) + "." + std::string(scene::FEEDBACK_MENU)))
        _stage.keepWhole(*menu);
}

}
