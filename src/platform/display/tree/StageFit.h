#pragma once

#include "platform/display/drawing/Geometry.h"

#include <vector>

namespace display {

// A horizontal band of what the display holds, between two rows as its elements place it (display
// units), shown `shift` units lower (higher where negative). The first band reaches up and the last
// down without end.
struct Band {
    double top = 0;
    double bottom = 0;
    double shift = 0;
};

// How a display shows the stage: the stage's rectangle as the content places it, `scale` display
// units to a stage unit, and the bands it is shown in. Without bands everything is shown where it
// is placed.
struct StageFit {
    Rect stage;
    double scale = 1;
    std::vector<Band> bands;

    // The band shown at display row `y`; null in an opening between two bands.
    const Band* bandShowing(double y) const;
    // Where the placed rectangle `placed` is shown: each band's part of it moved by that band's
    // shift, as one rectangle.
    Rect shown(const Rect& placed) const;
};

// The whole stage (`stageWidth` x `stageHeight`) fitted into a display of `width` x `height`,
// centred. On a display taller than 9:16 the stage's rows in `openings` (stage units, top to bottom)
// open up and share the extra height equally, so the stage's top keeps to the display's top and
// its bottom to the display's bottom, as a phone app's header and controls do; the stage is
// placed centred as ever, and only what is shown moves.
StageFit fitStage(double width, double height, double stageWidth, double stageHeight, const std::vector<double>& openings);

}
