#pragma once

// The device's real cameras, through Qt Multimedia.
//   Supported   the video inputs QMediaDevices lists, read again at each camera step (each count()),
//               so a camera plugged in or provided after start is found by the next step, and one
//               that went is no longer offered; their front / back / other position (an unspecified
//               one taken from the camera stack's location where it gives one, else other), the
//               system's default input; a "camera.list" trace line with the positions found; the native format closest to a
//               requested mode, among those the backend converts itself where there are any; frames
//               converted to premultiplied pixels in one pass on a conversion thread of their own
//               (Qt 6.4's GStreamer backend gives them to the sink on the main thread) and handed to
//               the main thread one at a time, a frame that arrives while the last is still on its
//               way being dropped; the
//               camera runs while it has a live attached video and stops once none is left; a
//               "camera.mode" trace line for each mode request
//               a stream that goes quiet or fails restarted, after two quiet seconds and then less
//               and less often ("camera.restart POSITION" in the trace), unless its input is no
//               longer listed ("camera.gone POSITION": its videos keep the last frame); the camera
//               stopped within a second of its last video going, frames or none
//   Not         focus, zoom, torch, mirroring, a camera that went being replaced by another while
//               it is shown (the next camera step finds the cameras there then)
// Qt 6.4's GStreamer renderer gives up for good on a stream whose start found the main thread busy
// for a second; the restart (with the sink set afresh) brings such a stream back, also for a device
// that streamed before (FakeProviderCameraTest).
// FIXME: on two cores shared with other work, a stream now and then stays quiet past its first
// restart for longer than the real-camera tests look at it; each of their cases gets three tries
// (`make test`).
// A PipeWire camera's source copies each frame out of PipeWire's pool (copyCameraBuffers): read in
// place, a frame's memory could be unmapped under the conversion, which crashed the program in
// about one start of five (first inside QVideoFrame::toImage, then inside convertFrame).

#include "platform/CameraModes.h"
#include "platform/Cameras.h"
#include "platform/Trace.h"
#include "platform/display/Element.h"
#include "platform/display/Picture.h"

#include <QCameraDevice>
#include <QList>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class QCamera;
class QMediaCaptureSession;
class QObject;
class QVideoFrame;
class QVideoSink;

namespace qtplatform {

// A native format as the mode choice sees it, free of Qt so the choice can be tested without a
// device.
using FormatOption = platform::CaptureMode;

// The index of the format taken for a request, by platform::chooseCaptureMode.
int chooseFormat(const std::vector<FormatOption>& formats, int width, int height, int fps, bool favorSize);

// The frame in the display's own pixel form, converted in one pass where convertFrame reads its
// format and through Qt's conversion otherwise; an empty picture when the frame cannot be read.
display::Picture pictureOf(const QVideoFrame& frame);

class QtCamera final : public platform::Camera {
public:
    // `trace` may be null, and must otherwise outlive the camera. `position`, where given, is where
    // the camera stack says the camera faces; otherwise Qt's position counts.
    QtCamera(const QCameraDevice& device, platform::Trace& trace, std::optional<platform::CameraPosition> position = {});
    ~QtCamera() override;

    // False when the camera could not be opened or has failed since.
    bool ok() const { return !_failed; }
    const QCameraDevice& device() const { return _device; }
    // How the camera tells, before restarting a quiet stream, whether its input is still listed;
    // without one it always is.
    void setListedCheck(std::function<bool(const QCameraDevice&)> listed) { _listed = std::move(listed); }
    // Whether its input is no longer listed ("camera.gone POSITION" the first time); once gone,
    // always gone: what comes back under its name is a camera of its own.
    bool gone();

    platform::CameraPosition position() const override { return _position; }
    void requestMode(int width, int height, int fps, bool favorSize) override;
    int captureWidth() const override { return _width; }
    int captureHeight() const override { return _height; }
    void attach(display::VideoElement& video) override;

    // Whether the device is capturing: from the first attach until the first frame that finds no
    // live video.
    bool streaming() const;

    // Where the capture session delivers frames. A test may push frames of its own into it, from any
    // thread, as a capture thread would.
    QVideoSink* sink() const { return _sink.get(); }
    // Waits until every frame handed to the conversion thread is converted and, where it is to be
    // shown, posted to the main thread: a test then sees it delivered on its next processEvents().
    static void finishConversions();

private:
    // Shared with the sink's thread: the frame hand-over and whether the camera still takes frames.
    struct Gate {
        std::mutex mutex;
        QObject* context = nullptr; // null once the camera is being torn down
        std::atomic<bool> pending { false };
        std::atomic<int64_t> frames { 0 }; // every frame the sink gave, delivered or dropped
        // The turn the videos last drew a frame with: the conversion thread turns the next one so.
        std::atomic<int> turn { 0 };
    };

    void deliver(const display::Picture& picture, const display::Picture& turned, int degrees);
    void stopStreaming();
    void watch();

    QCameraDevice _device;
    platform::Trace& _trace;
    platform::CameraPosition _position;
    int _width = 0;
    int _height = 0;
    bool _failed = false;
    std::unique_ptr<QObject> _context; // lives in the main thread; queued frames die with it
    std::unique_ptr<QCamera> _camera;
    std::unique_ptr<QMediaCaptureSession> _session; // only for a camera that could be opened
    std::unique_ptr<QVideoSink> _sink;
    std::shared_ptr<Gate> _gate;
    // Looks at a streaming camera once a second: stops it once nothing shows it, restarts it when
    // it has gone quiet.
    QTimer _watchdog;
    int64_t _framesAtWatch = 0;
    int _quietTicks = 0;
    int _restartAfter = 0;
    bool _startPending = false; // attached, the start waiting for the screen to be drawn
    bool _gone = false; // its input was no longer listed when the stream went quiet
    std::function<bool(const QCameraDevice&)> _listed;
    platform::VideoFanOut _videos;
};

class QtCameras final : public platform::Cameras {
public:
    // The inputs QMediaDevices lists, and its default input, read on the first question and again
    // at each count(): listing them loads the multimedia backend, which start-up need not wait
    // for. Needs a QGuiApplication.
    explicit QtCameras(platform::Trace& trace = platform::nullTrace());
    // A given list, for tests and for hosts that choose inputs themselves; it is never read again.
    // A null `defaultDevice` means the device has no default camera.
    QtCameras(QList<QCameraDevice> devices, QCameraDevice defaultDevice, platform::Trace& trace = platform::nullTrace());
    ~QtCameras() override;

    // The inputs as they are now: the camera step's first question.
    int count() const override;
    // From the listing of the last count(). Each camera is opened on the first ask and kept for the
    // life of the service, even once its input has gone (the app may still hold it).
    platform::Camera* cameraAt(int index) override;
    platform::Camera* defaultCamera() override;

private:
    void list() const;

    const bool _given = false; // a list given at construction, never read again
    mutable bool _listed = false;
    mutable QList<QCameraDevice> _devices;
    mutable QCameraDevice _default;
    platform::Trace& _trace;
    mutable std::vector<std::optional<platform::CameraPosition>> _positions; // the stack's, where it says
    std::vector<std::unique_ptr<QtCamera>> _opened; // every camera opened, listed now or not
    mutable std::vector<QtCamera*> _current; // the camera of each input listed now, null until asked for
};

// Whether `device` is among the inputs there now (chosen from Qt's list with the camera stack's).
bool listedNow(const QCameraDevice& device);

platform::CameraPosition positionOf(QCameraDevice::Position position);

}
