#include "platform/display/tree/KeptFrame.h"

#include "platform/display/drawing/DrawingThread.h"
#include "platform/display/tree/Render.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace display {

namespace {

// The whole pixels that `area` touches, a pixel wider on every side: smoothing spreads the edge of a
// scaled or turned picture into its neighbours.
Rect pixelsAround(const Rect& area)
{
    const double left = std::floor(area.x) - 1, top = std::floor(area.y) - 1;
    return { left, top, std::ceil(area.right()) + 1 - left, std::ceil(area.bottom()) + 1 - top };
}

}

void KeptFrame::damage(const Rect& area)
{
    if (!area.empty())
        _area = _area.united(area);
}

const Picture& KeptFrame::update(const Element& display, int width, int height, double ratio)
{
    // A frame of another size or density, or one whose pixels somebody else holds, is not written
    // over: a new one is drawn whole.
    bool cleared = false;
    if (_frame.width() != Picture::pixelsFor(width, ratio) || _frame.height() != Picture::pixelsFor(height, ratio)
        || _frame.pixelRatio() != Picture::usableRatio(ratio) || !_frame.soleHandle()) {
        _frame = Picture::ofUnits(width, height, 0, ratio);
        _whole = true;
        cleared = true;
    }
    if (_frame.empty())
        return _frame;
    width = _frame.width();
    const Rect all { 0, 0, double(width), double(_frame.height()) };
    const double r = _frame.pixelRatio();
    const Rect redraw = _whole ? all : pixelsAround({ _area.x * r, _area.y * r, _area.w * r, _area.h * r }).intersected(all);
    _whole = false;
    _area = {};
    if (redraw.empty())
        return _frame;
    // The area starts transparent again, as a fresh picture does, and is drawn as the whole would be.
    // The drawing is a task on Qt's drawing pool, where the raster engine fills in place (a whole
    // gender screen took 3.1 ms of the process's time so, 3.9 ms handing each fill over);
    // a still, a smaller and cheaper drawing, costs more handed over than it saves (0.13 -> 0.2 ms).
    uint32_t* pixels = _frame.premultipliedData();
    const int left = int(redraw.x), top = int(redraw.y), columns = int(redraw.w), rows = int(redraw.h);
    for (int y = top; y < top + rows && !cleared; ++y)
        std::memset(pixels + size_t(y) * width + left, 0, size_t(columns) * sizeof(uint32_t));
    onDrawingThread([&] { drawInto(_frame, display, redraw, true); }).get();
    return _frame;
}

Picture KeptFrame::copy(const Element& display, int width, int height, double ratio)
{
    const Picture& frame = update(display, width, height, ratio);
    Picture copied = Picture::ofUnits(width, height, 0, ratio);
    if (!copied.empty() && !frame.empty())
        std::memcpy(copied.premultipliedData(), frame.premultipliedData(), size_t(frame.width()) * frame.height() * sizeof(uint32_t));
    return copied;
}

}
