#pragma once

// What the program takes from Qt Multimedia and GStreamer, behind an interface of its own. Everything
// that links them (the sound device's output on Qt Multimedia, the real cameras on GStreamer) is
// built into the media module, a shared library the program opens on a thread of its own once its
// first frame is drawn (MediaModule), so start-up neither loads them and the libraries they pull in
// nor initialises them.
//   Supported  starting the sound output for a source of samples, the device's cameras as sources
//              of plain frames
//   Not        unloading the module: what it made may live until the program ends
//
// Only plain data crosses: samples pulled from the program's source, and a camera's frames as
// pixels with their size, stride and format, with the few notices a camera gives (its first frame,
// a failure). No class of the display or the mixer is known on the module's side, so neither is
// compiled into it; the program's own code feeds its videos and its mixer.

#include "platform/Cameras.h"
#include "platform/Trace.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace qtplatform {

// What the sound output pulls: the program's mixer, seen as interleaved float samples.
class SoundSource {
public:
    virtual ~SoundSource() = default;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // Writes `frames` interleaved frames (frames * channels() values); on the audio thread.
    virtual void render(float* out, int64_t frames) = 0;
};

// Sound going out for a source; it stops when the object is destroyed.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
};

// How a camera's frames are wanted: turned clockwise by `turn` degrees (0, 90, 180 or 270) from the
// upright picture, then scaled to `width` by `height` pixels (the turned frame's size; 0 for the
// frame's own size turned).
struct FrameTarget {
    int turn = 0;
    int width = 0;
    int height = 0;

    bool operator==(const FrameTarget&) const = default;
};

// The one pixel format frames cross in: 32-bit words, B, G, R, A in memory on these little-endian
// machines (ARGB as a word), premultiplied; `Opaque` says every alpha is full without looking.
enum class FramePixels { Premultiplied, Opaque };

// A camera frame made ready to be shown: the upright picture turned by `turn` and scaled for the
// video it is meant for. Copies share the pixels.
struct VideoFrame {
    std::shared_ptr<uint32_t> pixels; // `height` rows of `stride` bytes
    int width = 0;
    int height = 0;
    int stride = 0;
    FramePixels format = FramePixels::Opaque;
    int turn = 0; // the turn it was prepared at
    // The same frame at the camera's own size, made on demand (a still that wants every pixel the
    // camera gave); empty where the frame is that size already.
    std::function<VideoFrame()> fullSize;

    bool empty() const { return !pixels; }
    // The premultiplied ARGB word at (x, y); 0 outside.
    uint32_t pixel(int x, int y) const
    {
        if (!pixels || x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels.get()) + size_t(y) * size_t(stride))[x];
    }
};

// What a camera of the module asks of the program that shows it, and hands it. Main thread only.
class CameraFeed {
public:
    virtual ~CameraFeed() = default;
    // Whether anything can still be seen of the camera: a video shows it, uncovered.
    virtual bool wanted() = 0;
    // How the frames are to be prepared (the newest video's placement); none without a video.
    virtual std::optional<FrameTarget> target() = 0;
    // The newest frame.
    virtual void frame(VideoFrame frame) = 0;
};

// One of the device's cameras, opened by the module.
class MediaCamera {
public:
    virtual ~MediaCamera() = default;
    virtual platform::CameraPosition position() const = 0;
    virtual void requestMode(int width, int height, int fps, bool favorSize) = 0;
    virtual int captureWidth() const = 0;
    virtual int captureHeight() const = 0;
    // Where its frames go and what it asks; set once, before show(). Must outlive the camera.
    virtual void setFeed(CameraFeed& feed) = 0;
    // The feed wants frames (a video was attached, or uncovered): streams if it does not yet. It
    // stops by itself once the feed wants none.
    virtual void show() = 0;
    // Whether the device is no longer listed; once gone, always gone.
    virtual bool gone() = 0;
};

// The device's cameras as the module finds them.
class MediaCameras {
public:
    virtual ~MediaCameras() = default;
    // Reads the sources as they are now and answers how many; the indices below are this
    // listing's.
    virtual int list() = 0;
    // Null when the camera at `index` cannot be opened. Owned by this object; the same camera for
    // the same source from one listing to the next, until it went.
    virtual MediaCamera* cameraAt(int index) = 0;
    virtual MediaCamera* defaultCamera() = 0;
    // Lets a camera go (one that went, which nothing shows any more); it is destroyed.
    virtual void release(MediaCamera* camera) = 0;
    virtual void setForeground(bool inForeground) = 0;
    // Starts what listing needs (the camera system, the device monitor), so the first list() finds
    // the sources ready. Any thread, once; list() does it itself when not done.
    virtual void prepare() = 0;
};

class MediaBackend {
public:
    virtual ~MediaBackend() = default;
    // Output to the system's default audio device; null where there is none. `stopped` runs on the
    // main thread if the device fails later, after which nothing more is pulled. The source must
    // outlive the output. Main thread only, with a Qt application running.
    virtual std::unique_ptr<SoundOutput> startSoundOutput(SoundSource& source, std::function<void(const std::string&)> stopped) = 0;
    // The device's real cameras; `trace` must outlive them. Any thread; used on the main thread.
    virtual std::unique_ptr<MediaCameras> makeCameras(platform::Trace& trace) = 0;
};

// The module's one exported function, looked up by this name: the backend, which lives as long as
// the program. The version guards against a module left over from another build of the program.
inline constexpr int MEDIA_MODULE_VERSION = 2;
inline constexpr const char* MEDIA_MODULE_ENTRY = "scanbooth_media_backend";
using MediaModuleEntry = MediaBackend* (*)(int version);

}
