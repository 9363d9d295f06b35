/*
 * Opens cameras through Qt Multimedia and passes their frames to video elements. A frame reaches
 * the sink, perhaps on a capture thread, is copied there into a premultiplied picture, and is
 * queued to the context object's thread, where deliver gives it to the attached videos. The gate
 * is shared by both sides: its flag drops frames while one is under way, and its mutex guards the
 * context pointer during teardown. The device list is read at first need, and a camera is built
 * when it is first asked for.
 */
#include "platform/qt/QtCameras.h"

#include "platform/display/VideoElement.h"

#include <QCamera>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QObject>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace qtplatform {
namespace {

    // The two side differences added up: 1280x720 against a wanted 1920x1080 gives 640 + 360 =
    // 1000.
    int sizeDistance(const FormatOption& format, int width, int height)
    {
        return std::abs(format.width - width) + std::abs(format.height - height);
    }

    // Zero inside the range, ends included, otherwise the gap to the nearer end: for a 15 to 30
    // fps format, 10 gives 5 and 60 gives 30.
    float fpsDistance(const FormatOption& format, int fps)
    {
        if (fps < format.minFps)
            return format.minFps - float(fps);
        if (fps > format.maxFps)
            return float(fps) - format.maxFps;
        return 0;
    }

    // Keeps the order of the list, so an index found in the result also fits the Qt formats it
    // came from.
    std::vector<FormatOption> optionsOf(const QList<QCameraFormat>& formats)
    {
        std::vector<FormatOption> options;
        options.reserve(static_cast<size_t>(formats.size()));
        for (const QCameraFormat& format : formats) {
            const QSize size = format.resolution();
            options.push_back({ size.width(), size.height(), format.minFrameRate(), format.maxFrameRate() });
        }
        return options;
    }

    std::string sizeText(int width, int height)
    {
        return std::to_string(width) + "x" + std::to_string(height);
    }

}

// Gives an empty picture when the frame cannot become an image or the picture has no pixels to
// write to; the sink's handler drops such a frame.
display::Picture pictureOf(const QVideoFrame& frame)
{
    QImage image = frame.toImage();
    if (image.isNull())
        return {};
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    display::Picture picture(image.width(), image.height(), 0);
    uint32_t* pixels = picture.premultipliedData();
    if (!pixels)
        return {};
    const size_t rowBytes = static_cast<size_t>(image.width()) * sizeof(uint32_t);
    // Copied row by row because the image has its own line stride, while the picture's rows lie
    // exactly one width apart.
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels + static_cast<size_t>(y) * image.width(), image.constScanLine(y), rowBytes);
    return picture;
}

platform::CameraPosition positionOf(QCameraDevice::Position position)
{
    switch (position) {
    case QCameraDevice::FrontFace:
        return platform::CameraPosition::Front;
    case QCameraDevice::BackFace:
        return platform::CameraPosition::Back;
    case QCameraDevice::UnspecifiedPosition:
        break;
    }
    return platform::CameraPosition::Other;
}

// Answers the index of the nearest size, with the nearer rate breaking a tie and the earlier entry
// winning a full tie; -1 only for an empty list. Asked for 1280x720 at 30 fps, with 1280x720 at 5
// to 10 fps and 640x480 at 30 fps on offer, favorSize picks the first and its absence the second.
int chooseFormat(const std::vector<FormatOption>& formats, int width, int height, int fps, bool favorSize)
{
    const auto holdsRate = [&](const FormatOption& f) { return fpsDistance(f, fps) == 0; };
    const bool anyHoldsRate = std::any_of(formats.begin(), formats.end(), holdsRate);
    int best = -1;
    for (int index = 0; index < static_cast<int>(formats.size()); ++index) {
        const FormatOption& format = formats[static_cast<size_t>(index)];
        // Formats that miss the rate are passed over only if another one holds it; otherwise all
        // stay in the running and something is still chosen.
        if (!favorSize && anyHoldsRate && fpsDistance(format, fps) > 0)
            continue;
        if (best < 0) {
            best = index;
            continue;
        }
        const FormatOption& chosen = formats[static_cast<size_t>(best)];
        const int size = sizeDistance(format, width, height);
        const int chosenSize = sizeDistance(chosen, width, height);
        if (size < chosenSize || (size == chosenSize && fpsDistance(format, fps) < fpsDistance(chosen, fps)))
            best = index;
    }
    return best;
}

QtCamera::QtCamera(const QCameraDevice& device, platform::Trace* trace)
    : _device(device)
    , _trace(trace)
    , _position(positionOf(device.position()))
    , _context(std::make_unique<QObject>())
    , _camera(std::make_unique<QCamera>(device))
    , _sink(std::make_unique<QVideoSink>())
    , _gate(std::make_shared<Gate>())
{
    // The first listed format stands in as the size until requestMode settles one.
    const QList<QCameraFormat> formats = device.videoFormats();
    if (!formats.isEmpty()) {
        _width = formats.first().resolution().width();
        _height = formats.first().resolution().height();
    }
    _failed = device.isNull() || !_camera->isAvailable() || _camera->error() != QCamera::NoError;
    _gate->context = _context.get();
    // A camera that cannot be opened gets no capture session: with some backends a session runs a
    // pipeline of its own even without a device, and tearing that down can hang.
    if (!_failed) {
        _session = std::make_unique<QMediaCaptureSession>();
        _session->setCamera(_camera.get());
        _session->setVideoSink(_sink.get());
    }
    QObject::connect(_camera.get(), &QCamera::errorOccurred, _context.get(), [this](QCamera::Error error, const QString&) {
        if (error != QCamera::NoError) {
            _failed = true;
            _camera->stop();
        }
    });
    // The sink may deliver on a capture thread. Converting there keeps the main thread free, and the
    // gate lets at most one converted frame wait for the main thread, so a slow app sees fresh frames
    // rather than an ever longer queue of old ones.
    std::shared_ptr<Gate> gate = _gate;
    QObject::connect(
        _sink.get(), &QVideoSink::videoFrameChanged, _context.get(), [this, gate](const QVideoFrame& frame) {
            // The slot is claimed before the costly conversion, so a frame arriving meanwhile is
            // dropped cheaply. Each way out must lead to the flag being cleared, here or in
            // deliver, or no later frame would get through.
            if (gate->pending.exchange(true))
                return;
            display::Picture picture = pictureOf(frame);
            // Held across both the check and the post, so the destructor cannot clear the context
            // between them. Qt discards a queued call whose context object is destroyed before it
            // runs.
            std::lock_guard lock(gate->mutex);
            if (!gate->context || picture.empty()) {
                gate->pending = false;
                return;
            }
            QMetaObject::invokeMethod(
                gate->context, [this, picture] { deliver(picture); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

QtCamera::~QtCamera()
{
    // Disconnecting comes first so no new frame enters the handler. One already converting keeps
    // the gate alive through its own shared pointer and finds the context null once it gets the
    // lock.
    QObject::disconnect(_sink.get(), nullptr, _context.get(), nullptr);
    {
        // After this no capture thread posts to the context, which is about to go.
        std::lock_guard lock(_gate->mutex);
        _gate->context = nullptr;
    }
    _camera->stop();
    // The session lets go of the sink and the camera while all three still exist, whatever order
    // the members are destroyed in.
    if (_session) {
        _session->setVideoSink(nullptr);
        _session->setCamera(nullptr);
    }
}

void QtCamera::requestMode(int width, int height, int fps, bool favorSize)
{
    // The same list is used for choosing and for indexing, so the index cannot point at a
    // different format.
    const QList<QCameraFormat> formats = _device.videoFormats();
    const int index = chooseFormat(optionsOf(formats), width, height, fps, favorSize);
    if (index >= 0) {
        const QCameraFormat& format = formats[index];
        _camera->setCameraFormat(format);
        _width = format.resolution().width();
        _height = format.resolution().height();
    } else {
        // A device that lists no formats picks one itself; the request is the best guess of its size.
        _width = width;
        _height = height;
    }
    if (_trace)
        _trace->line("camera.mode " + sizeText(width, height) + " -> " + sizeText(_width, _height));
}

// Attaching a video twice keeps one entry, so it gets each frame once. The camera is started here
// if it is idle, which also revives one that deliver stopped.
void QtCamera::attach(display::VideoElement& video)
{
    const bool known = std::any_of(_videos.begin(), _videos.end(), [&](const auto& ref) { return ref == &video; });
    if (!known)
        _videos.emplace_back(&video);
    if (_trace)
        _trace->line(platform::connectTraceLine(*this));
    if (!_failed && !_camera->isActive())
        _camera->start();
}

bool QtCamera::pruneVideos()
{
    std::erase_if(_videos, [](const auto& ref) { return !ref; });
    return !_videos.empty();
}

void QtCamera::deliver(const display::Picture& picture)
{
    // Cleared before the videos are served, so the next frame can be converted while this one is
    // handed out.
    _gate->pending = false;
    if (!pruneVideos()) {
        // Nothing shows the camera any more, so it stops until the next attach.
        _camera->stop();
        return;
    }
    // Walks a copy, so a setFrame that leads back to attach cannot upset the loop; each reference
    // is looked up again just before use.
    const auto videos = _videos;
    for (const auto& ref : videos) {
        if (display::VideoElement* video = ref.get())
            video->setFrame(picture);
    }
}

QtCameras::QtCameras(platform::Trace* trace)
    : _trace(trace)
{
}

// Marked as listed from the start, so the system is not asked for devices. The camera slots are
// sized from the _devices member, which must therefore be initialised before them.
QtCameras::QtCameras(QList<QCameraDevice> devices, QCameraDevice defaultDevice, platform::Trace* trace)
    : _listed(true)
    , _devices(std::move(devices))
    , _default(std::move(defaultDevice))
    , _trace(trace)
    , _cameras(static_cast<size_t>(_devices.size()))
{
}

// Runs its body once; the slots are sized with the list, so an index means the same device in
// both.
void QtCameras::list() const
{
    if (_listed)
        return;
    _listed = true;
    _devices = QMediaDevices::videoInputs();
    _default = QMediaDevices::defaultVideoInput();
    _cameras.resize(static_cast<size_t>(_devices.size()));
}

int QtCameras::count() const
{
    list();
    return static_cast<int>(_devices.size());
}

QtCameras::~QtCameras() = default;

// The camera stays owned by this object. One that is not ok keeps its slot as well, so asking
// again answers null without opening the device anew.
platform::Camera* QtCameras::cameraAt(int index)
{
    list();
    if (index < 0 || index >= count())
        return nullptr;
    auto& camera = _cameras[static_cast<size_t>(index)];
    if (!camera)
        camera = std::make_unique<QtCamera>(_devices[index], _trace);
    return camera->ok() ? camera.get() : nullptr;
}

// Goes through cameraAt, so the default and its index share one camera object instead of opening
// the device twice.
platform::Camera* QtCameras::defaultCamera()
{
    list();
    if (_default.isNull())
        return nullptr;
    const auto found = std::find(_devices.begin(), _devices.end(), _default);
    if (found == _devices.end())
        return nullptr;
    return cameraAt(static_cast<int>(found - _devices.begin()));
}

}
