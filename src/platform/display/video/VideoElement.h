#pragma once

#include "platform/Size.h"
#include "platform/display/tree/Element.h"
#include "platform/display/drawing/Picture.h"

#include <functional>
#include <memory>

class QImage;

namespace display {

// A live video: an element of a fixed width and height that shows the latest frame its camera
// delivered, stretched to that size. Before the first frame it shows black.
//
// A video is usually shown turned by a quarter turn (a phone's camera is mounted sideways).
// Resampling a turned picture is several times dearer than resampling an upright one, so a plain
// frame is turned once, exactly, pixel for pixel, the first time it is drawn turned, and that copy
// is then drawn upright. A camera that makes its frames on another thread does better: it asks the
// video how it is placed (placement()) and hands over a prepared frame, already turned and scaled
// to the device pixels it covers, which is drawn as it is.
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
    // An upright frame of any size, stretched to the video.
    void setFrame(Picture frame);
    // A frame prepared for the video's placement: the camera's picture turned clockwise by `turn`
    // degrees (0, 90, 180 or 270) and scaled to `prepared`'s size, which covers the whole video.
    // `fullSize`, where given, makes the same frame at the camera's own size on demand, for a
    // drawing that needs more pixels than the prepared frame has (a still at full resolution).
    void setPreparedFrame(Picture prepared, int turn, std::function<Picture()> fullSize = {});
    // The frame as it was handed over (prepared or plain) and the turn it came with.
    const Picture& frame() const { return _frame; }
    int frameTurn() const { return _frameTurn; }
    int framesReceived() const { return _framesReceived; }

    // How the video lands on the display, read from its place in the tree: the quarter turn from its
    // own axes to the display's (0, 90, 180 or 270; the nearest where it is not a quarter turn), and
    // the size in the screen's pixels (units times the display's pixel ratio) that its turned
    // picture covers there. Off the display: its own turn and its own size turned so.
    struct Placement {
        int turn = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Placement&) const = default;
    };
    Placement placement() const;

    // Whether nothing of the video can be seen: it is hidden, or an opaque picture shown above it
    // in its parent (a still) covers the whole of what its parent shows of it (all of it, or what
    // lies within a parent that clips to its graphic). Only its siblings are looked at, which is
    // where the picture area's stills go.
    bool hiddenFromView() const;

    // `frame` turned clockwise by `degrees` (90, 180 or 270), exactly; on any thread.
    static Picture turned(const Picture& frame, int degrees);

private:
    class VideoGraphic;
    // The current plain frame turned by `degrees` (a quarter turn), made on first use.
    const QImage& turnedFrame(int degrees) const;
    // The prepared frame at the camera's own size, made on first use.
    const Picture& fullSizeFrame() const;

    struct Turned;
    int _width;
    int _height;
    Picture _frame;
    int _frameTurn = 0;
    bool _prepared = false;
    std::function<Picture()> _fullSize;
    mutable Picture _fullSizeFrame;
    int _framesReceived = 0;
    mutable std::unique_ptr<Turned> _turned; // the current plain frame turned, once made
};

}
