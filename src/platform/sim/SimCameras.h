#pragma once

// Simulated cameras, described by the host's --camera option or built by a test.
//   Supported   front, back and other cameras of a given sensor size; cameras that cannot be opened;
//               a short list of native modes per camera and the closest-mode choice; a moving test
//               pattern delivered to every live attached video by an explicit tick or by timers that
//               run only while some camera has a live video; a stall that stops delivery; a
//               camera unplugged while the app runs; a "camera.mode" trace line for each mode
//               request
//   Not         focus, zoom, torch, mirroring, rotation of the sensor, frame rates above 30, cameras
//               that appear while the app runs

#include "platform/CameraModes.h"
#include "platform/display/video/VideoFanOut.h"
#include "platform/Cameras.h"
#include "platform/Result.h"
#include "platform/Timers.h"
#include "platform/Trace.h"
#include "platform/display/tree/Element.h"
#include "platform/sim/TestPattern.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

// One simulated camera, as the host's --camera option describes it.
struct CameraOption {
    bool broken = false; // cannot be opened; position and size mean nothing then
    platform::CameraPosition position = platform::CameraPosition::Other;
    int width = 0; // the sensor's size: the largest native mode
    int height = 0;

    bool operator==(const CameraOption&) const = default;
};

// The largest sensor side the --camera option accepts. Larger frames would cost the host more
// than any test learns from them.
constexpr int MAX_SENSOR_SIDE = 4096;

// What one --camera value reads as, or a one-line message naming the text. "none" is accepted
// and gives no camera: a device without cameras.
using ParsedCameraOption = platform::Result<std::optional<CameraOption>>;

// Reads "front:WxH", "back:WxH", "other:WxH", "broken" or "none".
ParsedCameraOption parseCameraOption(const std::string& text);

// A native capture mode: its size and the highest frame rate it runs at.
struct CameraMode {
    int width = 0;
    int height = 0;
    int fps = 0;

    bool operator==(const CameraMode&) const = default;
};

// The modes a sensor of this size offers: the full size, half size, and the largest centred crop of
// the other common shape (16:9 from a sensor that is not 16:9, 4:3 from one that is). Full size runs
// at 15 frames a second on a sensor larger than 1920x1080, as many phone sensors do; every other
// mode at 30.
std::vector<CameraMode> nativeModes(int sensorWidth, int sensorHeight);

// The mode taken for a request. With `favorSize` it is the one whose width and height come closest
// (the least sum of the differences), ties going to the frame rate closest to the request. Without,
// the closest in size among the modes that reach the frame rate, or among all when none does.
CameraMode chooseMode(const std::vector<CameraMode>& modes, int width, int height, int fps, bool favorSize);

class SimCameras;

class SimCamera final : public platform::Camera {
public:
    SimCamera(SimCameras& owner, const CameraOption& described);

    platform::CameraPosition position() const override { return _position; }
    void requestMode(int width, int height, int fps, bool favorSize) override;
    int captureWidth() const override { return _mode.width; }
    int captureHeight() const override { return _mode.height; }
    void attach(display::VideoElement& video) override;

    const std::vector<CameraMode>& modes() const { return _modes; }
    const CameraMode& mode() const { return _mode; }
    // Drops discarded videos and answers whether any is left.
    bool hasLiveVideo();
    // Renders the next frame of the pattern and hands it to every live attached video. A stalled
    // camera, or one without live videos, renders nothing.
    void tick();
    int64_t framesDelivered() const { return _framesDelivered; }
    // A camera that stops delivering frames, as a device does when another app takes it over.
    void simulateStall(bool stalled) { _stalled = stalled; }
    bool stalled() const { return _stalled; }
    // A camera that goes away, as a plugged-in one does when it is pulled out: it delivers no more
    // frames and the device no longer offers it, but the object lives on for whoever still holds it.
    void simulateUnplug() { _unplugged = true; }
    bool unplugged() const { return _unplugged; }

private:
    SimCameras& _owner;
    platform::CameraPosition _position;
    std::vector<CameraMode> _modes;
    CameraMode _mode;
    display::VideoFanOut _videos;
    std::unique_ptr<TestPattern> _pattern; // made for the current mode on the first frame
    int64_t _framesDelivered = 0;
    bool _stalled = false;
    bool _unplugged = false;
};

class SimCameras final : public platform::Cameras {
public:
    // The cameras in index order. `trace` may be null, and must otherwise outlive this object.
    explicit SimCameras(const std::vector<CameraOption>& described, platform::Trace& trace = platform::nullTrace());
    ~SimCameras() override;

    int list() override { return static_cast<int>(_cameras.size()); }
    SimCamera* cameraAt(int index) override;
    // The first camera that can be opened.
    SimCamera* defaultCamera() override;

    // Ticks every camera that has a live video; answers whether any had one.
    bool tick();
    // From now on, delivers frames at `fps` through one-shot timers. A timer is pending only while
    // some camera has a live video; attaching one starts the timers again. `timers` must outlive
    // this object.
    void startFeeding(platform::Timers& timers, int fps);
    bool feedingArmed() const { return _armed; }

    platform::Trace& trace() const { return _trace; }
    // Called by a camera when a video is attached to it.
    void videoAttached();

private:
    void arm();
    void onTimer();

    std::vector<std::unique_ptr<SimCamera>> _cameras; // null where the camera cannot be opened
    platform::Trace& _trace;
    platform::Timers* _timers = nullptr;
    int _intervalMs = 0;
    bool _armed = false;
    platform::Lifetime _lifetime; // the feeding timer stops with this object
};

}
