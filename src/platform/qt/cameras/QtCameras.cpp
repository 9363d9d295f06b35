// The real cameras, in order:
//   helpers          capture modes of Qt's formats, the formats converted here, the one thread that
//                    converts frames, the watch's intervals; a frame as a display picture
//   QtCamera         opening a device, the mode choice (requestMode), attaching videos, the watch
//                    that restarts a stalled stream, the hand-over of converted frames (deliver)
//   listing          the inputs Qt lists, matched with where the camera stack says they face
//   QtCameras        the list read again at each step, cameras by index, the default camera

#include "platform/qt/cameras/QtCameras.h"

#include "platform/display/VideoElement.h"
#include "platform/qt/cameras/CameraLocations.h"
#include "platform/qt/cameras/VideoFrameConversion.h"

#include <QCamera>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QObject>
#include <QThreadPool>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace qtplatform {
namespace {

    std::vector<platform::CaptureMode> modesOf(const QList<QCameraFormat>& formats)
    {
        std::vector<platform::CaptureMode> modes;
        modes.reserve(static_cast<size_t>(formats.size()));
        for (const QCameraFormat& format : formats) {
            const QSize size = format.resolution();
            modes.push_back({ size.width(), size.height(), format.minFrameRate(), format.maxFrameRate() });
        }
        return modes;
    }

    // The formats whose frames the backend converts itself, or all of them when it converts none:
    // any other format goes through Qt's own conversion, which costs a second copy.
    QList<QCameraFormat> preferredFormats(const QList<QCameraFormat>& formats)
    {
        QList<QCameraFormat> convertible;
        for (const QCameraFormat& format : formats) {
            if (convertibleFormat(format.pixelFormat()))
                convertible.append(format);
        }
        return convertible.isEmpty() ? formats : convertible;
    }

}

namespace {

    // One thread converts the frames of every camera, one frame at a time, off the main thread.
    QThreadPool& conversionThread()
    {
        static QThreadPool pool;
        static const bool named = [] {
            pool.setMaxThreadCount(1);
            pool.setObjectName("camera frames");
            return true;
        }();
        (void)named;
        return pool;
    }

    // How often a streaming camera is looked at, and after how many quiet looks it is restarted:
    // two at first, doubling to eight for one that stays quiet.
    constexpr int WATCH_MS = 1000;
    constexpr int START_DELAY_MS = 150;
    constexpr int FIRST_RESTART_TICKS = 2;
    constexpr int LAST_RESTART_TICKS = 8;

}

display::Picture pictureOf(const QVideoFrame& frame)
{
    if (convertibleFormat(frame.pixelFormat()))
        return convertFrame(frame);
    QImage image = frame.toImage();
    if (image.isNull())
        return {};
    // Camera frames have no transparency; one that arrives without an alpha channel is marked
    // opaque, so whatever it covers can go undrawn.
    const bool opaque = !image.hasAlphaChannel();
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    display::Picture picture(image.width(), image.height(), 0);
    uint32_t* pixels = picture.premultipliedData();
    if (!pixels)
        return {};
    const size_t rowBytes = static_cast<size_t>(image.width()) * sizeof(uint32_t);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels + static_cast<size_t>(y) * image.width(), image.constScanLine(y), rowBytes);
    if (opaque)
        picture.keepOpaque();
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

int chooseFormat(const std::vector<FormatOption>& formats, int width, int height, int fps, bool favorSize)
{
    return platform::chooseCaptureMode(formats, width, height, fps, favorSize);
}

QtCamera::QtCamera(const QCameraDevice& device, platform::Trace& trace, std::optional<platform::CameraPosition> position)
    : _device(device)
    , _trace(trace)
    , _position(position ? *position : positionOf(device.position()))
    , _context(std::make_unique<QObject>())
    , _camera(std::make_unique<QCamera>(device))
    , _sink(std::make_unique<QVideoSink>())
    , _gate(std::make_shared<Gate>())
{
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
    // A stream that fails while shown is stopped; the watchdog tries it again later.
    QObject::connect(_camera.get(), &QCamera::errorOccurred, _context.get(), [this](QCamera::Error error, const QString&) {
        if (error != QCamera::NoError && !gone())
            _camera->stop();
    });
    _watchdog.setInterval(WATCH_MS);
    QObject::connect(&_watchdog, &QTimer::timeout, _context.get(), [this] { watch(); });
    // Qt 6.4's GStreamer backend gives the sink its frames on the main thread, so each frame goes to
    // the conversion thread, and the gate lets at most one frame be on its way to the main thread: a
    // slow app sees fresh frames rather than an ever longer queue of old ones. Only the frame and
    // the gate go with it; what runs on the main thread again runs only while the context lives.
    std::shared_ptr<Gate> gate = _gate;
    QObject::connect(
        _sink.get(), &QVideoSink::videoFrameChanged, _context.get(), [this, gate](const QVideoFrame& frame) {
            ++gate->frames;
            if (gate->pending.exchange(true))
                return;
            conversionThread().start([this, gate, frame] {
                display::Picture picture = pictureOf(frame);
                // The copy the videos draw a turned frame from is made here too, as they last drew.
                const int degrees = gate->turn.load();
                display::Picture turned = degrees ? display::VideoElement::turned(picture, degrees) : display::Picture {};
                std::lock_guard lock(gate->mutex);
                if (!gate->context || picture.empty()) {
                    gate->pending = false;
                    return;
                }
                QMetaObject::invokeMethod(
                    gate->context, [this, picture, turned, degrees] { deliver(picture, turned, degrees); }, Qt::QueuedConnection);
            });
        },
        Qt::DirectConnection);
}

QtCamera::~QtCamera()
{
    QObject::disconnect(_sink.get(), nullptr, _context.get(), nullptr);
    _watchdog.stop();
    {
        // After this no capture thread posts to the context, which is about to go.
        std::lock_guard lock(_gate->mutex);
        _gate->context = nullptr;
    }
    if (gone()) {
        // Left as it is, for the process's end to take: the pipeline of a PipeWire camera whose
        // node went crashes inside PipeWire's client code when it is stopped or torn down.
        (void)_sink.release();
        (void)_session.release();
        (void)_camera.release();
        return;
    }
    _camera->stop();
    if (_session) {
        _session->setVideoSink(nullptr);
        _session->setCamera(nullptr);
    }
}

bool QtCamera::gone()
{
    if (!_gone && _listed && !_listed(_device)) {
        _gone = true;
        _trace.line(std::string("camera.gone ") + platform::positionName(_position));
    }
    return _gone;
}

void QtCamera::requestMode(int width, int height, int fps, bool favorSize)
{
    const QList<QCameraFormat> formats = preferredFormats(_device.videoFormats());
    const int index = platform::chooseCaptureMode(modesOf(formats), width, height, fps, favorSize);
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
    _trace.line(platform::modeTraceLine(width, height, _width, _height));
}

void QtCamera::attach(display::VideoElement& video)
{
    _videos.attach(video);
    _trace.line(platform::connectTraceLine(*this));
    if (_failed || _camera->isActive() || _startPending)
        return;
    // Qt's GStreamer renderer needs the main thread within a second of a stream's start and gives
    // the stream up otherwise. A camera is attached as its screen is being built, just before that
    // screen's first (and slowest) drawing, so the stream starts once the event loop has drawn it.
    _startPending = true;
    QTimer::singleShot(START_DELAY_MS, _context.get(), [this] {
        _startPending = false;
        if (_camera->isActive() || !_videos.anyLive())
            return;
        _camera->start();
        _quietTicks = 0;
        _restartAfter = FIRST_RESTART_TICKS;
        _watchdog.start();
    });
}

void QtCamera::stopStreaming()
{
    _watchdog.stop();
    // A camera whose input went keeps its pipeline as it is (see the destructor).
    if (!gone())
        _camera->stop();
}

void QtCamera::watch()
{
    if (!_videos.anyLive()) {
        // Nothing shows the camera any more, even if no frame came to notice it.
        stopStreaming();
        return;
    }
    const int64_t frames = _gate->frames.load();
    if (frames != _framesAtWatch) {
        _framesAtWatch = frames;
        _quietTicks = 0;
        _restartAfter = FIRST_RESTART_TICKS;
        return;
    }
    // A camera whose input went (unplugged, its service ended) has nothing to restart: its videos
    // keep the last frame. Restarting a stream whose PipeWire node is gone crashed the program
    // inside PipeWire's client code. It is noticed at the first quiet look, before anything else
    // could stop it.
    if (gone()) {
        _watchdog.stop();
        return;
    }
    if (++_quietTicks < _restartAfter)
        return;
    // Qt's GStreamer pipeline can fail to negotiate when it starts on a busy machine, or stall after
    // its first frame, and a device can go away and come back; a restart brings such a stream
    // back. A camera that stays quiet is tried less and less often.
    _quietTicks = 0;
    _restartAfter = std::min(_restartAfter * 2, LAST_RESTART_TICKS);
    _trace.line(std::string("camera.restart ") + platform::positionName(_position));
    _camera->stop();
    // Qt's renderer gives up for good on a start it could not finish; a sink set afresh makes a new
    // one.
    _session->setVideoSink(nullptr);
    _session->setVideoSink(_sink.get());
    _camera->start();
}

void QtCamera::finishConversions()
{
    conversionThread().waitForDone();
}

bool QtCamera::streaming() const
{
    return _camera->isActive() || _startPending;
}

void QtCamera::deliver(const display::Picture& picture, const display::Picture& turned, int degrees)
{

    _gate->pending = false;
    if (!_videos.anyLive()) {
        // Nothing shows the camera any more, so it stops until the next attach.
        stopStreaming();
        return;
    }
    _videos.feed(picture, turned, degrees);
    _gate->turn = _videos.lastTurn();
}

namespace {

    struct Inputs {
        QList<QCameraDevice> devices;
        std::vector<std::optional<platform::CameraPosition>> positions; // the stack's, where it says
    };

    Inputs inputsNow()
    {
        const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
        std::vector<std::string> names;
        for (const QCameraDevice& input : inputs)
            names.push_back(input.description().toStdString());
        const CameraStack stack = listCameraLocations();
        Inputs now;
        std::vector<std::string> keptNames;
        for (size_t index : distinctInputs(names, stack)) {
            now.devices.append(inputs[static_cast<qsizetype>(index)]);
            keptNames.push_back(names[index]);
        }
        // Qt knows no position for the inputs of its GStreamer backend; the stack's location stands in.
        now.positions = matchLocations(keptNames, stack);
        for (qsizetype i = 0; i < now.devices.size(); ++i) {
            if (now.devices[i].position() != QCameraDevice::UnspecifiedPosition)
                now.positions[static_cast<size_t>(i)].reset();
        }
        return now;
    }

    std::string listTraceLine(const Inputs& inputs)
    {
        std::string line = "camera.list";
        if (inputs.devices.isEmpty())
            line += " none";
        for (qsizetype i = 0; i < inputs.devices.size(); ++i) {
            const std::optional<platform::CameraPosition>& position = inputs.positions[static_cast<size_t>(i)];
            line += std::string(" ") + platform::positionName(position ? *position : positionOf(inputs.devices[i].position()));
        }
        return line;
    }

}

bool listedNow(const QCameraDevice& device)
{
    // By name: Qt keeps listing an entry of a camera that went (see distinctInputs), and the entry
    // kept for a camera changes once Qt has seen its provider's announcements, while the camera
    // stack lists what is there now.
    const std::string name = device.description().toStdString();
    if (const CameraStack stack = listCameraLocations())
        return std::any_of(stack->begin(), stack->end(), [&](const CameraLocation& source) { return source.name == name; });
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    return std::any_of(inputs.begin(), inputs.end(), [&](const QCameraDevice& input) { return input.description() == device.description(); });
}

QtCameras::QtCameras(platform::Trace& trace)
    : _trace(trace)
{
}

QtCameras::QtCameras(QList<QCameraDevice> devices, QCameraDevice defaultDevice, platform::Trace& trace)
    : _given(true)
    , _listed(true)
    , _devices(std::move(devices))
    , _default(std::move(defaultDevice))
    , _trace(trace)
    , _positions(static_cast<size_t>(_devices.size()))
    , _current(static_cast<size_t>(_devices.size()), nullptr)
{
}

void QtCameras::list() const
{
    if (_given)
        return;
    _listed = true;
    copyCameraBuffers();
    Inputs now = inputsNow();
    _default = QMediaDevices::defaultVideoInput();
    _devices = std::move(now.devices);
    _positions = std::move(now.positions);
    _current.assign(static_cast<size_t>(_devices.size()), nullptr);
    _trace.line(listTraceLine({ _devices, _positions }));
}

int QtCameras::count() const
{
    list();
    return static_cast<int>(_devices.size());
}

QtCameras::~QtCameras() = default;

platform::Camera* QtCameras::cameraAt(int index)
{
    if (!_listed)
        list();
    if (index < 0 || index >= static_cast<int>(_devices.size()))
        return nullptr;
    QtCamera*& current = _current[static_cast<size_t>(index)];
    if (!current) {
        // The camera opened for an input of this name at an earlier step, unless that one went
        // (an input that went and came back is opened afresh), or one of its own for this step.
        const QCameraDevice& device = _devices[index];
        for (const auto& camera : _opened) {
            const bool taken = std::find(_current.begin(), _current.end(), camera.get()) != _current.end();
            if (!taken && camera->device().description() == device.description() && !camera->gone()) {
                current = camera.get();
                break;
            }
        }
        if (!current) {
            auto camera = std::make_unique<QtCamera>(device, _trace, _positions[static_cast<size_t>(index)]);
            if (!_given)
                camera->setListedCheck(listedNow);
            current = camera.get();
            _opened.push_back(std::move(camera));
        }
    }
    return current->ok() ? current : nullptr;
}

platform::Camera* QtCameras::defaultCamera()
{
    if (!_listed)
        list();
    if (_default.isNull())
        return nullptr;
    auto found = std::find(_devices.begin(), _devices.end(), _default);
    // Qt's default may be the first of a camera it lists twice, where the newer one is kept.
    if (found == _devices.end()) {
        found = std::find_if(_devices.begin(), _devices.end(),
            [&](const QCameraDevice& device) { return device.description() == _default.description(); });
    }
    if (found == _devices.end())
        return nullptr;
    return cameraAt(static_cast<int>(found - _devices.begin()));
}

}
