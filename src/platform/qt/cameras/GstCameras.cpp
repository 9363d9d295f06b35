// The real cameras on pipelines of our own. Sections:
//   [SECTION] Facts and modes     what a device's properties and caps say, and the mode choice
//   [SECTION] The stream          shared with the streaming thread: conversion and hand-over
//   [SECTION] The control thread  every state change and teardown
//   [SECTION] GstCamera           one device: start, stop, delivery, failures, the background
//   [SECTION] GstCameras          the sources listed and followed

#include "platform/qt/cameras/GstCameras.h"

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gst/video/video.h>

#include <algorithm>
#include <charconv>
#include <cstring>

#if __has_include(<linux/videodev2.h>)
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace qtplatform {

// [SECTION] Facts and modes

std::optional<platform::CameraPosition> positionOfLocation(std::string_view location)
{
    if (location == "front")
        return platform::CameraPosition::Front;
    if (location == "back")
        return platform::CameraPosition::Back;
    if (location == "external")
        return platform::CameraPosition::Other;
    return std::nullopt;
}

int rotationOf(std::string_view text)
{
    int degrees = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), degrees);
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    const int quarter = static_cast<int>(std::lround(degrees / 90.0));
    return ((quarter % 4) + 4) % 4 * 90;
}

int chooseSourceMode(const std::vector<SourceMode>& modes, int rotation, int width, int height, int fps, bool favorSize)
{
    const bool anyRead = std::any_of(modes.begin(), modes.end(), [](const SourceMode& m) { return !m.converted; });
    const bool sideways = rotation == 90 || rotation == 270;
    // Raw modes before MJPEG ones, so that of two equally close the raw one is taken: it needs no
    // decoding.
    std::vector<int> order;
    for (const bool compressed : { false, true }) {
        for (int i = 0; i < static_cast<int>(modes.size()); ++i) {
            const SourceMode& m = modes[size_t(i)];
            if ((m.format == "MJPG") == compressed && !(anyRead && m.converted))
                order.push_back(i);
        }
    }
    std::vector<platform::CaptureMode> upright;
    for (const int i : order) {
        platform::CaptureMode mode = modes[size_t(i)].mode;
        if (sideways)
            std::swap(mode.width, mode.height);
        upright.push_back(mode);
    }
    const int chosen = platform::chooseCaptureMode(upright, width, height, fps, favorSize);
    return chosen < 0 ? -1 : order[size_t(chosen)];
}

namespace {

    std::string textOf(const GstStructure* s, const char* field)
    {
        if (const gchar* text = gst_structure_get_string(s, field))
            return text;
        int number = 0;
        if (gst_structure_get_int(s, field, &number))
            return std::to_string(number);
        return {};
    }

    // The sensor rotation control of a V4L2 device node, 0 where it has none.
    int v4l2Rotation(const std::string& path)
    {
#if defined(V4L2_CID_CAMERA_SENSOR_ROTATION)
        if (path.empty())
            return 0;
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return 0;
        v4l2_control control {};
        control.id = V4L2_CID_CAMERA_SENSOR_ROTATION;
        const int rotation = ::ioctl(fd, VIDIOC_G_CTRL, &control) == 0 ? rotationOf(std::to_string(control.value)) : 0;
        ::close(fd);
        return rotation;
#else
        (void)path;
        return 0;
#endif
    }

    SourceFacts factsOf(GstDevice* device)
    {
        SourceFacts facts;
        GstStructure* properties = gst_device_get_properties(device);
        if (!properties)
            return facts;
        if (const gchar* location = gst_structure_get_string(properties, "api.libcamera.location"))
            facts.position = positionOfLocation(location);
        const std::string rotation = textOf(properties, "api.libcamera.rotation");
        if (!rotation.empty()) {
            facts.rotation = rotationOf(rotation);
        } else {
            std::string path = textOf(properties, "api.v4l2.path");
            if (path.empty() && textOf(properties, "device.api") == "v4l2")
                path = textOf(properties, "device.path");
            facts.rotation = v4l2Rotation(path);
        }
        gboolean isDefault = FALSE;
        facts.isDefault = gst_structure_get_boolean(properties, "is-default", &isDefault) && isDefault;
        gst_structure_free(properties);
        return facts;
    }

    // The frame rates a caps structure allows, as a range.
    void rateRangeOf(const GstStructure* s, float& lowest, float& highest)
    {
        const GValue* rate = gst_structure_get_value(s, "framerate");
        lowest = highest = 0;
        if (!rate)
            return;
        const auto asFloat = [](const GValue* v) {
            return gst_value_get_fraction_denominator(v) ? float(gst_value_get_fraction_numerator(v)) / float(gst_value_get_fraction_denominator(v)) : 0.f;
        };
        if (GST_VALUE_HOLDS_FRACTION(rate)) {
            lowest = highest = asFloat(rate);
        } else if (GST_VALUE_HOLDS_FRACTION_RANGE(rate)) {
            lowest = asFloat(gst_value_get_fraction_range_min(rate));
            highest = asFloat(gst_value_get_fraction_range_max(rate));
        } else if (GST_VALUE_HOLDS_LIST(rate)) {
            for (guint i = 0; i < gst_value_list_get_size(rate); ++i) {
                const GValue* item = gst_value_list_get_value(rate, i);
                if (!GST_VALUE_HOLDS_FRACTION(item))
                    continue;
                const float fps = asFloat(item);
                lowest = lowest == 0 ? fps : std::min(lowest, fps);
                highest = std::max(highest, fps);
            }
        }
    }

    // The format names a structure allows, in its own order.
    std::vector<std::string> formatsOf(const GstStructure* s)
    {
        std::vector<std::string> names;
        const GValue* format = gst_structure_get_value(s, "format");
        if (format && G_VALUE_HOLDS_STRING(format)) {
            names.emplace_back(g_value_get_string(format));
        } else if (format && GST_VALUE_HOLDS_LIST(format)) {
            for (guint i = 0; i < gst_value_list_get_size(format); ++i) {
                const GValue* item = gst_value_list_get_value(format, i);
                if (G_VALUE_HOLDS_STRING(item))
                    names.emplace_back(g_value_get_string(item));
            }
        }
        return names;
    }

    // Each structure of the device's caps with fixed sizes: raw ones once per format (a format
    // read here is preferred where the structure offers several), and MJPEG. A structure whose
    // size is not one fixed number (a range, a list) is passed over with a trace line.
    void readModes(GstDevice* device, std::vector<SourceMode>& modes, std::vector<GstCaps*>& caps, platform::Trace& trace)
    {
        GstCaps* all = gst_device_get_caps(device);
        if (!all)
            return;
        for (guint i = 0; i < gst_caps_get_size(all); ++i) {
            const GstStructure* s = gst_caps_get_structure(all, i);
            const bool jpeg = gst_structure_has_name(s, "image/jpeg");
            if (!jpeg && !gst_structure_has_name(s, "video/x-raw"))
                continue;
            int width = 0, height = 0;
            if (!gst_structure_get_int(s, "width", &width) || !gst_structure_get_int(s, "height", &height) || width < 1 || height < 1) {
                gchar* text = gst_structure_to_string(s);
                trace.line(std::string("camera.unread ") + text);
                g_free(text);
                continue;
            }
            const std::vector<std::string> formats = jpeg ? std::vector<std::string> { "MJPG" } : formatsOf(s);
            auto read = std::find_if(formats.begin(), formats.end(), [](const std::string& f) { return frameFormatNamed(f).has_value(); });
            if (formats.empty())
                continue;
            SourceMode mode;
            mode.mode.width = width;
            mode.mode.height = height;
            rateRangeOf(s, mode.mode.minFps, mode.mode.maxFps);
            mode.format = read != formats.end() ? *read : formats.front();
            mode.converted = read == formats.end();
            GstStructure* fixed = gst_structure_copy(s);
            if (!jpeg)
                gst_structure_set(fixed, "format", G_TYPE_STRING, mode.format.c_str(), nullptr);
            GstCaps* one = gst_caps_new_empty();
            gst_caps_append_structure(one, fixed);
            modes.push_back(mode);
            caps.push_back(one);
        }
        gst_caps_unref(all);
    }

    // What the appsink takes: every format CameraFrame reads.
    GstCaps* readableCaps()
    {
        return gst_caps_from_string("video/x-raw,format=(string){YUY2,UYVY,NV12,NV21,I420,YV12,BGRA,BGRx,RGBA,RGBx,ARGB,xRGB,ABGR,xBGR}; image/jpeg");
    }

    // The colours the caps name, or GStreamer's defaults for the size where they name none (BT.601
    // up to standard definition, BT.709 above, limited range), as GStreamer's own conversion reads
    // them: gst_video_info_from_caps fills in those defaults.
    void coloursOf(const GstVideoInfo& info, FrameLayout& layout)
    {
        switch (info.colorimetry.matrix) {
        case GST_VIDEO_COLOR_MATRIX_BT709:
            layout.matrix = ColourMatrix::BT709;
            break;
        case GST_VIDEO_COLOR_MATRIX_BT2020:
            layout.matrix = ColourMatrix::BT2020;
            break;
        default:
            layout.matrix = ColourMatrix::BT601;
            break;
        }
        layout.fullRange = info.colorimetry.range == GST_VIDEO_COLOR_RANGE_0_255;
    }

}

bool layoutOf(GstCaps* caps, GstBuffer* buffer, FrameLayout& layout)
{
    if (caps && gst_caps_get_size(caps) > 0 && gst_structure_has_name(gst_caps_get_structure(caps, 0), "image/jpeg")) {
        const GstStructure* s = gst_caps_get_structure(caps, 0);
        layout.format = FrameFormat::MJPG;
        return gst_structure_get_int(s, "width", &layout.width) && gst_structure_get_int(s, "height", &layout.height);
    }
    GstVideoInfo info;
    if (!caps || !gst_video_info_from_caps(&info, caps))
        return false;
    const std::optional<FrameFormat> format = frameFormatNamed(gst_video_format_to_string(GST_VIDEO_INFO_FORMAT(&info)));
    if (!format)
        return false;
    layout.format = *format;
    layout.width = GST_VIDEO_INFO_WIDTH(&info);
    layout.height = GST_VIDEO_INFO_HEIGHT(&info);
    const GstVideoMeta* meta = gst_buffer_get_video_meta(buffer);
    const int planes = planeCount(*format);
    if (meta && (int(meta->n_planes) < planes || int(meta->width) != layout.width || int(meta->height) != layout.height))
        return false;
    for (int i = 0; i < planes; ++i) {
        layout.offsets[size_t(i)] = meta ? meta->offset[i] : GST_VIDEO_INFO_PLANE_OFFSET(&info, i);
        layout.strides[size_t(i)] = meta ? meta->stride[i] : GST_VIDEO_INFO_PLANE_STRIDE(&info, i);
    }
    if (!meta && !layoutFits(layout, gst_buffer_get_size(buffer)))
        layout = packedAfterOneAnother(layout);
    coloursOf(info, layout);
    layout.premultiplied = GST_VIDEO_INFO_FLAGS(&info) & GST_VIDEO_FLAG_PREMULTIPLIED_ALPHA;
    return true;
}

// [SECTION] The stream

// What a camera shares with its streaming threads. Every field but `frames` is under `mutex`,
// which is only ever held to copy or swap a few values: neither side waits on the other's work.
struct CameraStream {
    std::mutex mutex;
    QObject* context = nullptr; // the camera's, in the main thread; null once it is being torn down
    std::function<void()> deliver; // the camera's delivery, run in the context
    std::function<void(uint64_t, std::string)> ended; // the camera's failure report, likewise
    int rotation = 0; // the sensor's mounting
    FrameTarget target; // how the videos are placed: their turn and the device pixels they cover
    uint64_t generation = 0; // the start whose frames are wanted
    // The newest finished frame, waiting for the main thread.
    VideoFrame picture;
    bool posted = false; // a delivery is queued, and takes whatever is newest when it runs
    std::atomic<int64_t> frames { 0 };

    // Runs `work` in the camera's context unless the camera is going; under `mutex`.
    void post(std::function<void()> work)
    {
        if (context)
            QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
    }
};

namespace {

    // A pipeline's hold on its camera's stream, for one start: the appsink's and the bus's.
    struct StreamHold {
        std::shared_ptr<CameraStream> stream;
        uint64_t generation;
    };

    void releaseHold(gpointer hold)
    {
        delete static_cast<StreamHold*>(hold);
    }

    // A frame kept as it came, for a still drawn larger than the prepared frame.
    struct RawFrame {
        std::vector<uint8_t> bytes;
        FrameLayout layout;
        int turn = 0;
    };

    // On the streaming thread: the sample converted, turned and scaled for the videos, and left
    // for the main thread in place of any frame still waiting there.
    GstFlowReturn takeSample(GstAppSink* sink, gpointer data)
    {
        const StreamHold& hold = *static_cast<StreamHold*>(data);
        CameraStream& stream = *hold.stream;
        GstSample* sample = gst_app_sink_pull_sample(sink);
        if (!sample)
            return GST_FLOW_EOS;
        FrameTarget target;
        int rotation = 0;
        {
            std::lock_guard lock(stream.mutex);
            if (!stream.context || stream.generation != hold.generation) {
                gst_sample_unref(sample);
                return GST_FLOW_OK;
            }
            target = stream.target;
            rotation = stream.rotation;
        }
        FrameLayout layout;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        if (!buffer || !layoutOf(gst_sample_get_caps(sample), buffer, layout) || !gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            gst_sample_unref(sample);
            return GST_FLOW_OK;
        }
        // The sensor's mounting is turned in whole first, then the turn the video is shown at; the
        // frame is the upright picture turned by the video's own turn.
        const int turn = (rotation + target.turn) % 360;
        VideoFrame picture = prepareFrame(map.data, map.size, layout, { turn, target.width, target.height });
        picture.turn = target.turn;
        const bool sideways = rotation == 90 || rotation == 270;
        const int width = sideways ? layout.height : layout.width, height = sideways ? layout.width : layout.height;
        // Shown smaller than the camera's own size, the frame is also kept as it came, for a still
        // that wants every pixel the camera gave.
        if (!picture.empty() && int64_t(picture.width) * picture.height < int64_t(width) * height) {
            auto kept = std::make_shared<RawFrame>();
            kept->bytes.assign(map.data, map.data + map.size);
            kept->layout = layout;
            kept->turn = turn;
            picture.fullSize = [kept, shown = target.turn] {
                VideoFrame full = prepareFrame(kept->bytes.data(), kept->bytes.size(), kept->layout, { kept->turn, 0, 0 });
                full.turn = shown;
                return full;
            };
        }
        gst_buffer_unmap(buffer, &map);
        gst_sample_unref(sample);
        if (picture.empty())
            return GST_FLOW_OK;
        ++stream.frames;
        std::lock_guard lock(stream.mutex);
        if (!stream.context || stream.generation != hold.generation)
            return GST_FLOW_OK;
        stream.picture = std::move(picture);
        if (!stream.posted) {
            stream.posted = true;
            stream.post(stream.deliver);
        }
        return GST_FLOW_OK;
    }

    // On whichever thread posts it: an error or the end of the stream is reported to the main
    // thread; nothing is kept on the bus, which nobody reads.
    GstBusSyncReply busMessage(GstBus*, GstMessage* message, gpointer data)
    {
        const StreamHold& hold = *static_cast<StreamHold*>(data);
        std::string why;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError* error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            why = error && error->message ? error->message : "error";
            g_clear_error(&error);
        } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
            why = "end of stream";
        } else {
            return GST_BUS_DROP;
        }
        CameraStream& stream = *hold.stream;
        std::lock_guard lock(stream.mutex);
        if (stream.generation == hold.generation && stream.ended) {
            auto ended = stream.ended;
            const uint64_t generation = hold.generation;
            stream.post([ended, generation, why] { ended(generation, why); });
        }
        return GST_BUS_DROP;
    }

}

// [SECTION] The control thread

namespace {

    // One thread makes every state change of every camera, in the order asked: a start that takes
    // a while (a PipeWire node being linked) or a teardown that blocks holds up neither the main
    // thread nor a stream.
    QThreadPool& controlThread()
    {
        static QThreadPool* pool = [] {
            auto* made = new QThreadPool; // lives to the end: state changes may still be queued then
            made->setMaxThreadCount(1);
            made->setExpiryTimeout(-1);
            made->setObjectName("camera control");
            return made;
        }();
        return *pool;
    }

    void setState(GstElement* pipeline, GstState state)
    {
        controlThread().start([pipeline, state] {
            gst_element_set_state(pipeline, state);
            if (state == GST_STATE_NULL)
                gst_object_unref(pipeline);
        });
    }

}

void GstCamera::startControlThread()
{
    controlThread().start([] {});
}

bool GstCamera::finishStateChanges(int timeoutMs)
{
    return controlThread().waitForDone(timeoutMs);
}

// [SECTION] GstCamera

namespace {

    constexpr int WATCH_MS = 1000;
    constexpr int FIRST_RESTART_MS = 2000;
    constexpr int LAST_RESTART_MS = 8000;

    std::string displayNameOf(GstDevice* device)
    {
        std::string name;
        if (gchar* text = gst_device_get_display_name(device)) {
            name = text;
            g_free(text);
        }
        return name;
    }

}

GstCamera::GstCamera(GstDevice* device, const SourceFacts& facts, platform::Trace& trace)
    : _device(GST_DEVICE(gst_object_ref(device)))
    , _name(displayNameOf(device))
    , _trace(trace)
    , _position(facts.position.value_or(platform::CameraPosition::Other))
    , _rotation(facts.rotation)
    , _context(std::make_unique<QObject>())
    , _stream(std::make_shared<CameraStream>())
{
    readModes(device, _modes, _modeCaps, trace);
    // Until a mode is asked for, the device's first in a format read here.
    const auto read = std::find_if(_modes.begin(), _modes.end(), [](const SourceMode& m) { return !m.converted; });
    _chosen = _modes.empty() ? -1 : static_cast<int>(read == _modes.end() ? 0 : read - _modes.begin());
    if (_chosen >= 0) {
        const platform::CaptureMode& mode = _modes[size_t(_chosen)].mode;
        const bool sideways = _rotation == 90 || _rotation == 270;
        _width = sideways ? mode.height : mode.width;
        _height = sideways ? mode.width : mode.height;
    }
    _stream->context = _context.get();
    _stream->rotation = _rotation;
    _stream->deliver = [this] { deliver(); };
    _stream->ended = [this](uint64_t generation, const std::string& why) { ended(generation, why); };
    _watchdog.setInterval(WATCH_MS);
    QObject::connect(&_watchdog, &QTimer::timeout, _context.get(), [this] { watch(); });
    _restart.setSingleShot(true);
    QObject::connect(&_restart, &QTimer::timeout, _context.get(), [this] {
        if (!_pipeline && _inForeground && wanted() && !gone())
            start();
    });
}

GstCamera::~GstCamera()
{
    _watchdog.stop();
    _restart.stop();
    {
        // After this no streaming thread posts to the context, which is about to go.
        std::lock_guard lock(_stream->mutex);
        _stream->context = nullptr;
        _stream->deliver = {};
        _stream->ended = {};
    }
    stop();
    for (GstCaps* caps : _modeCaps)
        gst_caps_unref(caps);
    gst_object_unref(_device);
}

bool GstCamera::gone()
{
    if (!_gone && _listed && !_listed(*this)) {
        _gone = true;
        _trace.line(std::string("camera.gone ") + platform::positionName(_position));
    }
    return _gone;
}

void GstCamera::requestMode(int width, int height, int fps, bool favorSize)
{
    _fps = fps;
    _chosen = chooseSourceMode(_modes, _rotation, width, height, fps, favorSize);
    if (_chosen >= 0) {
        const platform::CaptureMode& mode = _modes[size_t(_chosen)].mode;
        const bool sideways = _rotation == 90 || _rotation == 270;
        _width = sideways ? mode.height : mode.width;
        _height = sideways ? mode.width : mode.height;
    } else {
        // A device that lists no modes picks one itself; the request is the best guess of its size.
        _width = width;
        _height = height;
    }
    _trace.line(platform::modeTraceLine(width, height, _width, _height));
}

void GstCamera::show()
{
    updateTarget();
    // The video is placed by now but joins the screen just after this: its size on the screen is
    // read again once it is there, before the first frame can be converted.
    QTimer::singleShot(0, _context.get(), [this] { updateTarget(); });
    if (!_pipeline && _inForeground && !gone())
        start();
}

GstCaps* GstCamera::chosenCaps() const
{
    if (_chosen < 0)
        return nullptr;
    GstCaps* caps = gst_caps_copy(_modeCaps[size_t(_chosen)]);
    GstStructure* s = gst_caps_get_structure(caps, 0);
    gst_structure_fixate_field_nearest_fraction(s, "framerate", _fps, 1);
    return caps;
}

void GstCamera::start()
{
    GstElement* source = gst_device_create_element(_device, nullptr);
    GstElement* filter = gst_element_factory_make("capsfilter", nullptr);
    GstElement* sink = gst_element_factory_make("appsink", nullptr);
    const bool converted = _chosen >= 0 && _modes[size_t(_chosen)].converted;
    GstElement* converter = converted ? gst_element_factory_make("videoconvert", nullptr) : nullptr;
    if (!source || !filter || !sink || (converted && !converter)) {
        for (GstElement* element : { source, filter, sink, converter }) {
            if (element)
                gst_object_unref(gst_object_ref_sink(element));
        }
        _trace.line(std::string("camera.error ") + platform::positionName(_position) + ": no source element");
        return;
    }
    if (GstCaps* caps = chosenCaps()) {
        g_object_set(filter, "caps", caps, nullptr);
        gst_caps_unref(caps);
    }
    GstCaps* readable = readableCaps();
    // Frames as they come, never held back for a clock, and at most one waiting.
    g_object_set(sink, "caps", readable, "sync", FALSE, "max-buffers", 1u, "drop", TRUE, "enable-last-sample", FALSE, nullptr);
    gst_caps_unref(readable);

    ++_generation;
    _firstFrameSeen = false;
    {
        std::lock_guard lock(_stream->mutex);
        _stream->generation = _generation;
    }
    GstAppSinkCallbacks callbacks {};
    callbacks.new_sample = takeSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, new StreamHold { _stream, _generation }, releaseHold);

    _pipeline = gst_pipeline_new(nullptr);
    gst_object_ref_sink(_pipeline);
    gst_bin_add_many(GST_BIN(_pipeline), source, filter, sink, nullptr);
    bool linked;
    if (converter) {
        gst_bin_add(GST_BIN(_pipeline), converter);
        linked = gst_element_link_many(source, filter, converter, sink, nullptr);
    } else {
        linked = gst_element_link_many(source, filter, sink, nullptr);
    }
    GstBus* bus = gst_element_get_bus(_pipeline);
    gst_bus_set_sync_handler(bus, busMessage, new StreamHold { _stream, _generation }, releaseHold);
    gst_object_unref(bus);
    _watchdog.start();
    if (!linked) {
        ended(_generation, "the source does not give the chosen mode");
        return;
    }
    setState(_pipeline, GST_STATE_PLAYING);
}

void GstCamera::stop()
{
    _watchdog.stop();
    if (!_pipeline)
        return;
    {
        std::lock_guard lock(_stream->mutex);
        ++_stream->generation; // whatever the old pipeline still delivers is dropped
    }
    GstElement* pipeline = std::exchange(_pipeline, nullptr);
    // A pipeline whose device went is left as it is, for the process's end to take: stopping a
    // stream whose PipeWire node is gone can crash inside PipeWire's client code.
    if (_gone) {
        (void)pipeline;
        return;
    }
    setState(pipeline, GST_STATE_NULL);
}

void GstCamera::deliver()
{
    VideoFrame picture;
    {
        std::lock_guard lock(_stream->mutex);
        _stream->posted = false;
        if (_stream->generation != _generation || !_pipeline)
            return;
        picture = std::exchange(_stream->picture, {});
    }
    if (picture.empty())
        return;
    if (!wanted()) {
        // Nothing of the camera can be seen any more, so it stops until it is shown again.
        stop();
        return;
    }
    if (!_firstFrameSeen) {
        _firstFrameSeen = true;
        // The size it was prepared at: the device pixels the video covers.
        _trace.line("camera.frame " + std::to_string(picture.width) + "x" + std::to_string(picture.height));
    }
    _restartAfterMs = 0;
    _feed->frame(std::move(picture));
    updateTarget();
}

void GstCamera::updateTarget()
{
    const std::optional<FrameTarget> target = _feed ? _feed->target() : std::nullopt;
    if (!target)
        return;
    // The sensor's mounting is undone first, so what the video's turn turns is the upright
    // picture, and the size it covers is what the frame is scaled to.
    std::lock_guard lock(_stream->mutex);
    _stream->target = *target;
}

void GstCamera::ended(uint64_t generation, const std::string& why)
{
    if (generation != _generation || !_pipeline)
        return;
    _trace.line(std::string("camera.error ") + platform::positionName(_position) + ": " + why);
    const bool wasGone = gone();
    stop();
    if (wasGone || !wanted())
        return;
    // A device that is busy or comes back after a failure is tried again, less and less often.
    _restartAfterMs = _restartAfterMs ? std::min(_restartAfterMs * 2, LAST_RESTART_MS) : FIRST_RESTART_MS;
    _trace.line(std::string("camera.restart ") + platform::positionName(_position));
    _restart.start(_restartAfterMs);
}

void GstCamera::watch()
{
    if (!wanted()) {
        // Nothing of the camera can be seen any more, even if no frame came to notice it.
        stop();
        return;
    }
    // A quiet camera whose device went has nothing more to give: its videos keep the last frame.
    const int64_t frames = _stream->frames.load();
    if (frames == _framesAtWatch && gone()) {
        _watchdog.stop();
        return;
    }
    _framesAtWatch = frames;
}

void GstCamera::setForeground(bool inForeground)
{
    if (inForeground == _inForeground)
        return;
    _inForeground = inForeground;
    if (!inForeground) {
        _restart.stop();
        if (!_gone)
            stop();
        return;
    }
    // The same camera resumes for the videos that still show it.
    if (!_pipeline && wanted() && !gone())
        start();
}

int64_t GstCamera::framesConverted() const
{
    return _stream->frames.load();
}

// [SECTION] GstCameras

GstCameras::GstCameras(platform::Trace& trace)
    : _trace(trace)
{
}

GstCameras::~GstCameras()
{
    _current.clear();
    _opened.clear();
    // The pipelines' teardowns are the control thread's; the program waits for them a while, so
    // a device is let go properly, but never for good on one that hangs.
    GstCamera::finishStateChanges(3000);
    for (const Listed& source : _sources)
        gst_object_unref(source.device);
    // The monitor is left running for the process's end to take: stopping PipeWire's provider
    // just after a stream of a stalled camera was torn down crashed the program in a double free.
}

void GstCameras::prepare()
{
    std::call_once(_prepared, [this] {
        if (!gst_init_check(nullptr, nullptr, nullptr))
            return;
        _monitor = gst_device_monitor_new();
        gst_device_monitor_add_filter(_monitor, "Video/Source", nullptr);
        // Started, the monitor follows the providers' devices as they come and go; where no
        // provider can start it still asks each for what it has now.
        _monitorStarted = gst_device_monitor_start(_monitor);
        GstCamera::startControlThread();
    });
}

std::vector<GstCameras::Listed> GstCameras::sourcesNow()
{
    std::vector<Listed> found;
    prepare();
    if (!_monitor)
        return found;
    GList* devices = gst_device_monitor_get_devices(_monitor);
    // In the order the providers announced them.
    for (GList* item = devices; item; item = item->next) {
        GstDevice* device = GST_DEVICE(item->data);
        found.push_back({ GST_DEVICE(gst_object_ref(device)), factsOf(device) });
    }
    g_list_free_full(devices, gst_object_unref);
    return found;
}

int GstCameras::list()
{
    std::vector<Listed> now = sourcesNow();
    for (const Listed& source : _sources)
        gst_object_unref(source.device);
    _sources = std::move(now);
    _listed = true;
    _current.assign(_sources.size(), nullptr);
    std::string line = "camera.list";
    if (_sources.empty())
        line += " none";
    for (const Listed& source : _sources)
        line += std::string(" ") + platform::positionName(source.facts.position.value_or(platform::CameraPosition::Other));
    _trace.line(line);
    return static_cast<int>(_sources.size());
}

bool GstCameras::listsNow(GstDevice* device)
{
    const std::vector<Listed> now = sourcesNow();
    bool found = false;
    const std::string name = displayNameOf(device);
    for (const Listed& source : now) {
        // The same object while the monitor follows the provider; where it only asks, by name.
        found = found || source.device == device || (!_monitorStarted && displayNameOf(source.device) == name);
        gst_object_unref(source.device);
    }
    return found;
}

GstCamera* GstCameras::cameraAt(int index)
{
    if (!_listed)
        list();
    if (index < 0 || index >= static_cast<int>(_sources.size()))
        return nullptr;
    GstCamera*& current = _current[size_t(index)];
    if (!current) {
        // The camera opened for this source at an earlier step, unless it went (a source that
        // went and came back is opened afresh), or one of its own for this step.
        const Listed& source = _sources[size_t(index)];
        const std::string name = displayNameOf(source.device);
        for (const auto& camera : _opened) {
            const bool taken = std::find(_current.begin(), _current.end(), camera.get()) != _current.end();
            const bool same = camera->device() == source.device || (!_monitorStarted && camera->name() == name);
            if (!taken && same && !camera->gone()) {
                current = camera.get();
                break;
            }
        }
        if (!current) {
            auto camera = std::make_unique<GstCamera>(source.device, source.facts, _trace);
            camera->setListedCheck([this](const GstCamera& c) { return listsNow(c.device()); });
            camera->setForeground(_inForeground);
            current = camera.get();
            _opened.push_back(std::move(camera));
        }
    }
    return current;
}

GstCamera* GstCameras::defaultCamera()
{
    if (!_listed)
        list();
    if (_sources.empty())
        return nullptr;
    const auto marked = std::find_if(_sources.begin(), _sources.end(), [](const Listed& s) { return s.facts.isDefault; });
    return cameraAt(marked == _sources.end() ? 0 : static_cast<int>(marked - _sources.begin()));
}

void GstCameras::release(MediaCamera* camera)
{
    std::replace(_current.begin(), _current.end(), static_cast<GstCamera*>(camera), static_cast<GstCamera*>(nullptr));
    std::erase_if(_opened, [camera](const auto& opened) { return opened.get() == camera; });
}

void GstCameras::setForeground(bool inForeground)
{
    _inForeground = inForeground;
    for (const auto& camera : _opened)
        camera->setForeground(inForeground);
}

}
