#pragma once

#include "platform/display/tree/Element.h"
#include "platform/display/drawing/Picture.h"

namespace display {

// Draws `element` with everything it holds onto `picture`, in the element's own units with its
// origin at the picture's top-left corner, at the picture's pixel ratio (a unit is that many of
// its pixels across). What falls outside the picture is left out.
void drawInto(Picture& picture, const Element& element, bool smoothing = true);
// The same, drawing only within `area` (whole pixels of the picture, not units): each pixel there
// comes out as drawing the whole would make it.
void drawInto(Picture& picture, const Element& element, const Rect& area, bool smoothing = true);

}
