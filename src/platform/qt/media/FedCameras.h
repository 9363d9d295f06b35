#pragma once

// The program's side of the media module's cameras: each camera the module opens, seen as the
// platform's camera, feeding the program's own live videos with the plain frames it hands over.
//   Supported  the module's cameras listed, opened and let go (a camera that went, once no video
//              shows it, at the next listing); the live videos attached to a camera fed with its
//              frames (VideoFanOut), prepared for the newest one's placement; a camera resting
//              while nothing of its videos can be seen (wholly under an opaque still, hidden) and
//              streaming again once something can; the module, the camera system and the device
//              monitor started on a thread of their own ahead of the first listing
//   Not        anything of the pipelines themselves, which are the module's (GstCameras.h)
// Main thread only, but for the preparation's own thread, which the first question joins.

#include "platform/Cameras.h"
#include "platform/Trace.h"
#include "platform/display/drawing/Picture.h"
#include "platform/display/video/VideoFanOut.h"
#include "platform/qt/media/MediaBackend.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace qtplatform {

// The frame's pixels as a picture of the display, shared where its rows hold no padding.
display::Picture pictureOf(const VideoFrame& frame);

class FedCamera final : public platform::Camera, private CameraFeed {
public:
    // `camera` must outlive this object or be let go with it; `trace` must outlive it.
    FedCamera(MediaCamera& camera, platform::Trace& trace);
    ~FedCamera() override;

    platform::CameraPosition position() const override { return _camera.position(); }
    void requestMode(int width, int height, int fps, bool favorSize) override { _camera.requestMode(width, height, fps, favorSize); }
    int captureWidth() const override { return _camera.captureWidth(); }
    int captureHeight() const override { return _camera.captureHeight(); }
    void attach(display::VideoElement& video) override;

    MediaCamera& media() const { return _camera; }
    // Whether a live video is attached to it, shown or covered.
    bool hasVideos() { return _videos.anyLive(); }
    // Whether its frames are wanted now: a video shows it where something of it can be seen.
    bool resting() { return _videos.anyLive() && !wanted(); }

    // How often a camera resting under a still looks whether it is uncovered.
    static constexpr int COVER_CHECK_MS = 250;

private:
    bool wanted() override;
    std::optional<FrameTarget> target() override;
    void frame(VideoFrame frame) override;
    void checkCover();

    MediaCamera& _camera;
    platform::Trace& _trace;
    display::VideoFanOut _videos;
    QTimer _coverCheck;
};

class FedCameras final : public platform::Cameras {
public:
    // `open` makes the module's cameras when they are first needed (null for none); it may run
    // on the preparation's thread.
    FedCameras(std::function<std::unique_ptr<MediaCameras>()> open, platform::Trace& trace);
    ~FedCameras() override;

    int list() override;
    FedCamera* cameraAt(int index) override;
    FedCamera* defaultCamera() override;
    void setForeground(bool inForeground) override;
    void prepareInBackground() override;

    // The module's cameras, opened now if they were not; null where there are none.
    MediaCameras* media();
    size_t wrappedCount() const { return _cameras.size(); }

private:
    FedCamera* wrap(MediaCamera* camera);

    std::function<std::unique_ptr<MediaCameras>()> _open;
    platform::Trace& _trace;
    std::thread _preparing;
    bool _opened = false;
    // The module's cameras go first: they feed the wrappers, which never touch them as they go.
    std::vector<std::unique_ptr<FedCamera>> _cameras;
    std::unique_ptr<MediaCameras> _media;
    bool _inForeground = true;
};

}
