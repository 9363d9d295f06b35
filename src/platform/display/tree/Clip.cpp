/*
 * Swaps an element's graphic as its frame number changes; frameChanged runs last, so an override
 * finds the new frame already current.
 */
#include "platform/display/tree/Clip.h"

#include <algorithm>

namespace display {

Clip::Clip(std::string name, std::vector<std::shared_ptr<Graphic>> frames)
    : Element(std::move(name))
    , _frames(std::move(frames))
{
    // Keeps totalFrames at least 1, which the clamp in gotoAndStop needs.
    if (_frames.empty())
        _frames.push_back(nullptr);
    setGraphic(_frames.front());
}

void Clip::gotoAndStop(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == _current)
        return;
    int previous = _current;
    _current = frame;
    setGraphic(_frames[frame - 1]);
    frameChanged(previous);
}

void Clip::nextFrame()
{
    gotoAndStop(_current + 1);
}

}
