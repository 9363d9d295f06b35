#pragma once

#include "platform/display/drawing/Geometry.h"

#include <optional>
#include <string>

namespace app {
class Main;
}
namespace display {
class Stage;
}
namespace scene {
struct Artwork;
}

namespace host {

// Where the main clip stands on the display, and how the display shows it. The clip is placed
// whole and centred, as every measurement of the logic's expects; only where it is shown follows
// the display's shape: the scene's backdrop reaches every edge, and on a display taller than the
// stage each screen opens up at its own rows, so the header keeps to the top and the controls to
// the bottom, with the rate prompt kept whole over them.
class StageLayout {
public:
    StageLayout(display::Stage& stage, app::Main& main, const scene::Artwork& artwork);

    // Places the main clip for the display's size; again after every resize.
    void place();
    // Gives the stage the backdrop and the fit of each screen; once the clip is on the stage.
    void fit();

    // Where the centre of the element at `path` is shown on the display, which on a tall display's
    // bands is not where it is placed; none without such an element.
    std::optional<display::Point> shownCentreOf(const std::string& path) const;
    // Where a point of the stage is shown on the display.
    display::Point shownAt(double stageX, double stageY) const;

private:
    display::Stage& _stage;
    app::Main& _main;
    const scene::Artwork& _artwork;
};

}
