#pragma once

#include "platform/display/Element.h"
#include "platform/display/Picture.h"

namespace display {

// A live video: an element of a fixed width and height that shows the latest frame its camera
// delivered, stretched to that size. Before the first frame it shows black.
class VideoElement : public Element {
public:
    VideoElement(int width, int height, std::string name = {});

    int videoWidth() const { return _width; }
    int videoHeight() const { return _height; }
    void setFrame(Picture frame);
    const Picture& frame() const { return _frame; }
    int framesReceived() const { return _framesReceived; }

private:
    class VideoGraphic;
    int _width;
    int _height;
    Picture _frame;
    int _framesReceived = 0;
};

}
