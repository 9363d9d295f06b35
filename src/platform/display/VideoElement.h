#pragma once

#include "platform/Size.h"
#include "platform/display/Element.h"
#include "platform/display/Picture.h"

#include <memory>

class QImage;

namespace display {

// A live video: an element of a fixed width and height that shows the latest frame its camera
// delivered, stretched to that size. Before the first frame it shows black.
//
// A video is usually shown turned by a quarter turn (a phone's camera is mounted sideways).
// Resampling a turned picture is several times dearer than resampling an upright one, so each frame
// is turned once, exactly, pixel for pixel, the first time it is drawn turned, and that copy is
// then drawn upright: the same samples, and a still at scale 1 becomes a plain copy. A camera that
// makes its frames on another thread can make that copy there too (turned(), at lastTurn()) and
// hand it over with the frame, so the main thread does not copy the frame at all.
class VideoElement : public Element {
public:
    VideoElement(int width, int height, std::string name = {});
    ~VideoElement() override;

    int videoWidth() const { return _width; }
    int videoHeight() const { return _height; }
    // How many of the screen's pixels the video's width and height cover where it is shown now:
    // its scale on the display times the display's pixel ratio, turns left out (a video turned a
    // quarter still spans this many pixels along its own width). A camera that makes its frames
    // this size, in the element's own orientation, has them drawn pixel for pixel. Zero off the
    // display; it changes when the window is resized or moves to a screen of another density.
    platform::Size shownPixelSize() const;
    void setFrame(Picture frame);
    // The frame with its copy turned clockwise by `degrees` (90, 180 or 270) made already: a drawing
    // at that turn draws the copy. An empty copy, or one of another turn, is made afresh as needed.
    void setFrame(Picture frame, Picture turnedCopy, int degrees);
    const Picture& frame() const { return _frame; }
    int framesReceived() const { return _framesReceived; }

    // The quarter turn the last drawing of a frame needed (90, 180 or 270), 0 when it was drawn
    // upright or not yet drawn.
    int lastTurn() const { return _lastTurn; }
    // Whether the current frame came with its copy turned by `degrees`, so drawing it at that turn
    // copies nothing.
    bool hasTurnedCopy(int degrees) const;
    // `frame` turned clockwise by `degrees` (90, 180 or 270), exactly; on any thread.
    static Picture turned(const Picture& frame, int degrees);

private:
    class VideoGraphic;
    // The current frame turned by `degrees` (a quarter turn), made on first use.
    const QImage& turnedFrame(int degrees) const;

    struct Turned;
    int _width;
    int _height;
    Picture _frame;
    int _framesReceived = 0;
    mutable std::unique_ptr<Turned> _turned; // the current frame turned, once made
    mutable int _lastTurn = 0;
};

}
