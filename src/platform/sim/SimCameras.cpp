/*
 * Simulates a device's cameras from parsed option text to delivered frames. Each camera derives
 * its modes from its sensor size, takes the closest one on request and renders a test pattern that
 * it fans out to its attached videos. The owning set drives them, either through explicit ticks or
 * through one-shot timers that re-arm themselves while some video is live. Attaching a video
 * reports back to the set, which is how feeding restarts after it has gone idle.
 */
#include "platform/sim/SimCameras.h"

#include "platform/Size.h"
#include "platform/display/video/VideoElement.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace sim {
namespace {

    std::optional<platform::CameraPosition> parsePosition(const std::string& text)
    {
        if (text == "front")
            return platform::CameraPosition::Front;
        if (text == "back")
            return platform::CameraPosition::Back;
        if (text == "other")
            return platform::CameraPosition::Other;
        return std::nullopt;
    }

    ParsedCameraOption failure(const std::string& text, const std::string& why)
    {
        return platform::Failure { why + ", got '" + text + "'" };
    }

    // Keeps the list free of empty and repeated sizes. Halving a side of 1 gives 0, for example,
    // so that mode is dropped; of two modes with the same size the earlier one stays, with its
    // frame rate.
    void addMode(std::vector<CameraMode>& modes, CameraMode mode)
    {
        if (mode.width < 1 || mode.height < 1)
            return;
        const auto sameSize = [&](const CameraMode& m) { return m.width == mode.width && m.height == mode.height; };
        if (std::none_of(modes.begin(), modes.end(), sameSize))
            modes.push_back(mode);
    }

}

// "none" is a success that holds an empty optional, so callers must tell it apart from a failure,
// which carries the message.
ParsedCameraOption parseCameraOption(const std::string& text)
{
    if (text == "none")
        return std::optional<CameraOption>();
    if (text == "broken")
        return std::optional(CameraOption { true });
    const auto colon = text.find(':');
    const std::string kinds = "a camera is front:WxH, back:WxH, other:WxH, broken or none";
    if (colon == std::string::npos)
        return failure(text, kinds);
    const auto position = parsePosition(text.substr(0, colon));
    if (!position)
        return failure(text, kinds);
    const auto size = platform::parseSize(std::string_view(text).substr(colon + 1), MAX_SENSOR_SIDE);
    if (!size)
        return failure(text, "a camera's size is WxH with sides from 1 to " + std::to_string(MAX_SENSOR_SIDE));
    return std::optional(CameraOption { false, *position, size->width, size->height });
}

std::vector<CameraMode> nativeModes(int sensorWidth, int sensorHeight)
{
    constexpr int FULL_RATE = 30;
    constexpr int LARGE_SENSOR_RATE = 15;
    // Multiplied in 64 bits so that large sides cannot overflow. Exactly 1920x1080 still counts as
    // not large and keeps the full rate.
    const bool large = static_cast<int64_t>(sensorWidth) * sensorHeight > 1920 * 1080;
    std::vector<CameraMode> modes;
    addMode(modes, { sensorWidth, sensorHeight, large ? LARGE_SENSOR_RATE : FULL_RATE });
    addMode(modes, { sensorWidth / 2, sensorHeight / 2, FULL_RATE });
    // A 1920x1080 sensor is wide (both products are 17280), so its crop is 4:3: 1080 * 4 / 3 =
    // 1440 by 1080. A 4000x3000 sensor is not, and gets 4000 by 4000 * 9 / 16 = 2250.
    const bool wide = static_cast<int64_t>(sensorWidth) * 9 == static_cast<int64_t>(sensorHeight) * 16;
    const int shapeWidth = wide ? 4 : 16;
    const int shapeHeight = wide ? 3 : 9;
    // The largest crop of that shape: full height when the sensor is wider than the shape, else
    // full width.
    if (static_cast<int64_t>(sensorWidth) * shapeHeight >= static_cast<int64_t>(sensorHeight) * shapeWidth)
        addMode(modes, { sensorHeight * shapeWidth / shapeHeight, sensorHeight, FULL_RATE });
    else
        addMode(modes, { sensorWidth, sensorWidth * shapeHeight / shapeWidth, FULL_RATE });
    return modes;
}

CameraMode chooseMode(const std::vector<CameraMode>& modes, int width, int height, int fps, bool favorSize)
{
    // A mode runs at any rate up to its highest, so only a request above that is missed.
    std::vector<platform::CaptureMode> ranges;
    ranges.reserve(modes.size());
    for (const CameraMode& mode : modes)
        ranges.push_back({ mode.width, mode.height, 0, float(mode.fps) });
    // The ranges stand in the order of the modes, so the index fits both lists. A negative index
    // gives a mode of 0x0 at rate 0.
    const int index = platform::chooseCaptureMode(ranges, width, height, fps, favorSize);
    return index < 0 ? CameraMode {} : modes[static_cast<size_t>(index)];
}

SimCamera::SimCamera(SimCameras& owner, const CameraOption& described)
    : _owner(owner)
    , _position(described.position)
    , _modes(nativeModes(described.width, described.height))
    , _mode(_modes.front())
{
}

void SimCamera::requestMode(int width, int height, int fps, bool favorSize)
{
    _mode = chooseMode(_modes, width, height, fps, favorSize);
    // The pattern is built for one size, so a new size discards it and the next tick makes
    // another. The frame count is kept, so the numbering runs on across the change.
    if (_pattern && (_pattern->width() != _mode.width || _pattern->height() != _mode.height))
        _pattern.reset();
    _owner.trace().line(platform::modeTraceLine(width, height, _mode.width, _mode.height));
}

void SimCamera::attach(display::VideoElement& video)
{
    // The video must be in the fan-out before the owner is told, because the owner looks for a
    // live video to decide whether to start the timer.
    _videos.attach(video);
    _owner.trace().line(platform::connectTraceLine(*this));
    _owner.videoAttached();
}

bool SimCamera::hasLiveVideo()
{
    return _videos.anyLive();
}

void SimCamera::tick()
{
    if (_stalled || _unplugged || !hasLiveVideo())
        return;
    if (!_pattern)
        _pattern = std::make_unique<TestPattern>(_mode.width, _mode.height);
    const display::Picture frame = _pattern->render(_framesDelivered);
    ++_framesDelivered;
    _videos.feed(frame);
}

SimCameras::SimCameras(const std::vector<CameraOption>& described, platform::Trace& trace)
    : _trace(trace)
{
    // A broken camera keeps its place as a null entry, so the indices of the cameras after it do
    // not shift.
    for (const CameraOption& camera : described)
        _cameras.push_back(camera.broken ? nullptr : std::make_unique<SimCamera>(*this, camera));
}

SimCameras::~SimCameras() = default;

SimCamera* SimCameras::cameraAt(int index)
{
    if (index < 0 || index >= static_cast<int>(_cameras.size()))
        return nullptr;
    SimCamera* camera = _cameras[static_cast<size_t>(index)].get();
    return camera && !camera->unplugged() ? camera : nullptr;
}

SimCamera* SimCameras::defaultCamera()
{
    for (const auto& camera : _cameras) {
        if (camera && !camera->unplugged())
            return camera.get();
    }
    return nullptr;
}

// A stalled or unplugged camera with a live video still counts here although it delivers nothing.
// The timer therefore keeps running, and frames resume once a stall ends without another attach.
bool SimCameras::tick()
{
    bool any = false;
    for (const auto& camera : _cameras) {
        if (camera && camera->hasLiveVideo()) {
            any = true;
            camera->tick();
        }
    }
    return any;
}

void SimCameras::startFeeding(platform::Timers& timers, int fps)
{
    _timers = &timers;
    // At 30 frames a second this is 1000 / 30 = 33 ms. The inner bound prevents a division by
    // zero, and the outer one keeps the interval at 1 ms or more for rates above 1000.
    _intervalMs = std::max(1, 1000 / std::max(1, fps));
    // Videos may have been attached before feeding began, and those attaches armed nothing.
    videoAttached();
}

void SimCameras::videoAttached()
{
    // One pending timer serves all cameras; a second would double the frame rate.
    if (!_timers || _armed)
        return;
    const auto live = [](const auto& camera) { return camera && camera->hasLiveVideo(); };
    if (std::any_of(_cameras.begin(), _cameras.end(), live))
        arm();
}

void SimCameras::arm()
{
    _armed = true;
    _timers->startFor(_lifetime.token(), _intervalMs, [this] { onTimer(); });
}

void SimCameras::onTimer()
{
    // The timer that fired is spent. If no video is live the flag stays false, which lets the next
    // attach arm a new one.
    _armed = false;
    if (tick())
        arm();
}

}
