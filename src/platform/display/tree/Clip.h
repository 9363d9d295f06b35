#pragma once

#include "platform/display/tree/Element.h"

#include <vector>

namespace display {

// An element with numbered frames, counted from 1, each with its own graphic (or none). A clip
// stays on the frame it is sent to; it never plays by itself.
class Clip : public Element {
public:
    explicit Clip(std::string name = {}, std::vector<std::shared_ptr<Graphic>> frames = { nullptr });

    int currentFrame() const { return _current; }
    int totalFrames() const { return static_cast<int>(_frames.size()); }

    // Shows `frame` (clamped to 1..totalFrames) and stays there.
    void gotoAndStop(int frame);
    // Advances one frame; a clip on its last frame stays on it.
    void nextFrame();

protected:
    // Runs after the clip has moved to another frame.
    virtual void frameChanged(int /*previous*/) { }

private:
    std::vector<std::shared_ptr<Graphic>> _frames;
    int _current = 1;
};

}
