#pragma once

// The device's real cameras, on pipelines of our own built with GStreamer's API.
//   Supported   the video sources a device monitor follows ("Video/Source"), read again at each
//               camera step (each list()), so a camera plugged in or provided after start is found
//               by the next step and one that went is no longer offered; a "camera.list" trace line
//               with their positions; front / back / other from the camera stack's location
//               property; the sensor's mounting rotation (the camera stack's rotation property, or
//               V4L2's sensor rotation control), undone before the app's own turn, so the
//               capture size is the upright picture's; the device's default source (the one its
//               provider marks as default, else the first)
//               the native mode closest to a request among all of the device's own caps, raw and
//               MJPEG (of two equally close, the raw one), in the formats converted here where it
//               has any (others through GStreamer's converter), and a "camera.mode" trace line; a
//               caps structure whose size is no fixed number passed over ("camera.unread CAPS");
//               any width and height, odd ones too, and frames packed with the rows they really
//               have where GStreamer would round them up; the colours the negotiated caps name, or
//               GStreamer's defaults (BT.601 to standard definition, BT.709 above); each pipeline made of the device's own source element, a
//               caps filter and an appsink
//               frames converted, turned and scaled to the device pixels the video covers where it
//               is placed (CameraFrame.h), on the stream's own thread; the newest handed to the main
//               thread, one at a time, a frame that arrives while the last is on its way taking its
//               place; a still drawn from the frame at the camera's own size where the video is
//               shown smaller; "camera.frame WxH" at the first frame of each start
//               streaming while its feed wants frames (a video shows the camera, uncovered) and the
//               app is in the foreground; stopped once it wants none (within a second at most) or
//               while the app is in the background, and resumed on return or when shown again
//               a stream that fails (an error on its bus, its end) restarted after two seconds and
//               then less and less often ("camera.restart POSITION"); one whose device is no longer
//               listed ("camera.gone POSITION") left as it is, its videos keeping the last frame
//               a camera that went let go once the program no longer shows it (release())
//   Not         focus, zoom, torch, mirroring, compressed formats but MJPEG (H.264), a camera that went
//               being replaced by another while it is shown (the next camera step finds the ones
//               there then)
// Threads: the main thread lists, attaches and receives finished frames; a stream's own thread
// converts its frames and never waits for the main thread; one control thread of our own makes
// every state change and teardown, so neither of the others ever waits for a pipeline to start or
// stop.

#include "platform/CameraModes.h"
#include "platform/Cameras.h"
#include "platform/Trace.h"
#include "platform/qt/cameras/CameraFrame.h"
#include "platform/qt/media/MediaBackend.h"

#include <QTimer>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class QObject;
typedef struct _GstDevice GstDevice;
typedef struct _GstDeviceMonitor GstDeviceMonitor;
typedef struct _GstElement GstElement;
typedef struct _GstCaps GstCaps;
typedef struct _GstBuffer GstBuffer;

namespace qtplatform {

struct CameraStream;

// What the camera stack says of a source beyond its caps.
struct SourceFacts {
    std::optional<platform::CameraPosition> position; // none where the stack does not say
    int rotation = 0; // clockwise degrees that make the sensor's picture upright
    bool isDefault = false;
};

// The position a location text means; none for a text that names no side ("external" is Other).
std::optional<platform::CameraPosition> positionOfLocation(std::string_view location);
// A mounting rotation given as text or number, to the nearest quarter turn in 0..270; 0 for none.
int rotationOf(std::string_view text);

// A mode of a device's caps, with the format it comes in. `converted` modes come in a format this
// backend does not read and pass through GStreamer's converter.
struct SourceMode {
    platform::CaptureMode mode;
    std::string format;
    bool converted = false;
};

// The mode taken for a request: among the modes read here where there are any, by
// platform::chooseCaptureMode on their upright sizes (width and height swapped for a sensor mounted
// at a quarter turn). -1 for none.
int chooseSourceMode(const std::vector<SourceMode>& modes, int rotation, int width, int height, int fps, bool favorSize);

// The layout of a sample's frame from its caps and buffer: the video meta's planes where the buffer
// has one, else the caps' own packing; where the buffer is too short for that, the planes one after
// another with the same strides and the rows they really have (GStreamer rounds the rows of 4:2:0
// frames up to an even count, a camera packing an odd height does not). The colours are the caps'
// colorimetry, or GStreamer's defaults for the size where it names none. False for caps not read
// here.
bool layoutOf(GstCaps* caps, GstBuffer* buffer, FrameLayout& layout);

class GstCamera final : public MediaCamera {
public:
    // `device` is referenced while the camera lives; `trace` must outlive it.
    GstCamera(GstDevice* device, const SourceFacts& facts, platform::Trace& trace);
    ~GstCamera() override;

    GstDevice* device() const { return _device; }
    const std::string& name() const { return _name; }
    // How the camera tells whether its device is still listed; without one it always is.
    void setListedCheck(std::function<bool(const GstCamera&)> listed) { _listed = std::move(listed); }
    // Whether its device is no longer listed ("camera.gone POSITION" the first time); once gone,
    // always gone: what comes back is a camera of its own.
    bool gone() override;

    platform::CameraPosition position() const override { return _position; }
    void requestMode(int width, int height, int fps, bool favorSize) override;
    int captureWidth() const override { return _width; }
    int captureHeight() const override { return _height; }
    void setFeed(CameraFeed& feed) override { _feed = &feed; }
    void show() override;

    // Stops streaming while in the background, resumes on return when a video still shows it.
    void setForeground(bool inForeground);
    // Whether a pipeline is up or on its way.
    bool streaming() const { return _pipeline != nullptr; }
    // Frames converted since the camera was made, delivered or not.
    int64_t framesConverted() const;
    int mountingRotation() const { return _rotation; }

    // Makes the thread of the state changes ahead of the first start, which then begins at once.
    static void startControlThread();
    // Waits until every state change asked for so far is made (tests, and the end of the program).
    static bool finishStateChanges(int timeoutMs = 5000);

private:
    void start();
    void stop();
    void deliver();
    void ended(uint64_t generation, const std::string& why);
    void watch();
    void updateTarget();
    GstCaps* chosenCaps() const;

    GstDevice* _device;
    std::string _name;
    platform::Trace& _trace;
    platform::CameraPosition _position;
    int _rotation;
    std::vector<SourceMode> _modes;
    std::vector<GstCaps*> _modeCaps; // each mode's caps as the device gives them
    int _chosen = -1;
    int _fps = 30;
    int _width = 0;
    int _height = 0;
    std::unique_ptr<QObject> _context; // lives in the main thread; queued work dies with it
    std::shared_ptr<CameraStream> _stream;
    GstElement* _pipeline = nullptr;
    uint64_t _generation = 0;
    bool _firstFrameSeen = false;
    bool _inForeground = true;
    bool _gone = false;
    QTimer _watchdog;
    QTimer _restart;
    int _restartAfterMs = 0;
    int64_t _framesAtWatch = 0;
    std::function<bool(const GstCamera&)> _listed;
    CameraFeed* _feed = nullptr;
    bool wanted() const { return _feed && _feed->wanted(); }
};

class GstCameras final : public MediaCameras {
public:
    // Starts following the sources when prepared or first listed. Its cameras need a
    // QGuiApplication.
    explicit GstCameras(platform::Trace& trace = platform::nullTrace());
    ~GstCameras() override;

    void prepare() override;
    int list() override;
    GstCamera* cameraAt(int index) override;
    GstCamera* defaultCamera() override;
    void release(MediaCamera* camera) override;
    void setForeground(bool inForeground) override;
    // The cameras opened and not let go.
    size_t openedCount() const { return _opened.size(); }

    // Whether `device` is among the sources listed now.
    bool listsNow(GstDevice* device);

private:
    struct Listed {
        GstDevice* device;
        SourceFacts facts;
    };
    std::vector<Listed> sourcesNow();

    platform::Trace& _trace;
    std::once_flag _prepared;
    GstDeviceMonitor* _monitor = nullptr;
    bool _monitorStarted = false;
    bool _listed = false;
    std::vector<Listed> _sources; // referenced
    std::vector<std::unique_ptr<GstCamera>> _opened; // the cameras opened and not let go
    std::vector<GstCamera*> _current; // the camera of each source listed now, null until asked
    bool _inForeground = true;
};

}
