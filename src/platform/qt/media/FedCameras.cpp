#include "platform/qt/media/FedCameras.h"

#include <algorithm>
#include <cstring>

namespace qtplatform {

display::Picture pictureOf(const VideoFrame& frame)
{
    if (frame.empty() || frame.width < 1 || frame.height < 1)
        return {};
    display::Picture picture;
    if (frame.stride == frame.width * 4) {
        picture = display::Picture::adopt(frame.width, frame.height, frame.pixels);
    } else {
        picture = display::Picture::unset(frame.width, frame.height);
        uint32_t* out = picture.premultipliedData();
        if (!out)
            return {};
        for (int y = 0; y < frame.height; ++y)
            std::memcpy(out + size_t(y) * size_t(frame.width), reinterpret_cast<const uint8_t*>(frame.pixels.get()) + size_t(y) * size_t(frame.stride),
                size_t(frame.width) * 4);
    }
    if (frame.format == FramePixels::Opaque)
        picture.keepOpaque();
    return picture;
}

// [SECTION] FedCamera

FedCamera::FedCamera(MediaCamera& camera, platform::Trace& trace)
    : _camera(camera)
    , _trace(trace)
{
    _camera.setFeed(*this);
    _coverCheck.setInterval(COVER_CHECK_MS);
    QObject::connect(&_coverCheck, &QTimer::timeout, [this] { checkCover(); });
}

FedCamera::~FedCamera() = default;

void FedCamera::attach(display::VideoElement& video)
{
    _videos.attach(video);
    _trace.line(platform::connectTraceLine(*this));
    _coverCheck.start();
    _camera.show();
}

bool FedCamera::wanted()
{
    bool seen = false;
    _videos.forEach([&](display::VideoElement& video) { seen = seen || !video.hiddenFromView(); });
    return seen;
}

std::optional<FrameTarget> FedCamera::target()
{
    const std::optional<display::VideoElement::Placement> placement = _videos.placement();
    if (!placement)
        return std::nullopt;
    return FrameTarget { placement->turn, placement->width, placement->height };
}

void FedCamera::frame(VideoFrame frame)
{
    std::function<display::Picture()> fullSize;
    if (frame.fullSize)
        fullSize = [make = frame.fullSize] { return pictureOf(make()); };
    _videos.feedPrepared(pictureOf(frame), frame.turn, fullSize);
}

// A camera rests while nothing of its videos can be seen (the module stops it at its next frame or
// look); once something can again, it is asked to stream. With no video left, nothing is looked at.
void FedCamera::checkCover()
{
    if (!_videos.anyLive()) {
        _coverCheck.stop();
        return;
    }
    if (wanted())
        _camera.show();
}

// [SECTION] FedCameras

FedCameras::FedCameras(std::function<std::unique_ptr<MediaCameras>()> open, platform::Trace& trace)
    : _open(std::move(open))
    , _trace(trace)
{
}

FedCameras::~FedCameras()
{
    if (_preparing.joinable())
        _preparing.join();
    _media.reset();
    _cameras.clear();
}

void FedCameras::prepareInBackground()
{
    if (_opened || _preparing.joinable())
        return;
    _opened = true;
    _preparing = std::thread([this] {
        _media = _open ? _open() : nullptr;
        if (_media)
            _media->prepare();
    });
}

MediaCameras* FedCameras::media()
{
    if (_preparing.joinable())
        _preparing.join();
    if (!std::exchange(_opened, true))
        _media = _open ? _open() : nullptr;
    if (_media && !_inForeground)
        _media->setForeground(false);
    return _media.get();
}

int FedCameras::list()
{
    MediaCameras* media = this->media();
    if (!media)
        return 0;
    const int count = media->list();
    // A camera that went is let go once nothing shows it; one that did not is kept for the next
    // step, so the same source gives the same camera.
    std::erase_if(_cameras, [media](const std::unique_ptr<FedCamera>& camera) {
        if (camera->hasVideos() || !camera->media().gone())
            return false;
        media->release(&camera->media());
        return true;
    });
    return count;
}

FedCamera* FedCameras::wrap(MediaCamera* camera)
{
    if (!camera)
        return nullptr;
    const auto known = std::find_if(_cameras.begin(), _cameras.end(), [camera](const auto& c) { return &c->media() == camera; });
    if (known != _cameras.end())
        return known->get();
    _cameras.push_back(std::make_unique<FedCamera>(*camera, _trace));
    return _cameras.back().get();
}

FedCamera* FedCameras::cameraAt(int index)
{
    MediaCameras* media = this->media();
    return media ? wrap(media->cameraAt(index)) : nullptr;
}

FedCamera* FedCameras::defaultCamera()
{
    MediaCameras* media = this->media();
    return media ? wrap(media->defaultCamera()) : nullptr;
}

void FedCameras::setForeground(bool inForeground)
{
    _inForeground = inForeground;
    // Before the module is open, no camera streams that could be stopped; the module's cameras
    // are told when they are made.
    if (MediaCameras* media = _opened && !_preparing.joinable() ? _media.get() : nullptr)
        media->setForeground(inForeground);
}

}
