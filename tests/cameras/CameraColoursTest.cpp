// A camera's colours as GStreamer's own conversion gives them: colour bars of GStreamer's test
// source, standard and high definition, in each YUV format, read by the frame path from their caps
// and converted by videoconvert from the same caps and bytes. Caps that name no colours mean BT.601
// at standard definition and BT.709 above it, as GStreamer reads them; caps that name them are
// taken at their word.

#include "platform/qt/cameras/CameraFrame.h"
#include "platform/qt/cameras/GstCameras.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gst/video/video.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace qtplatform::test {
namespace {

    GstSample* pullOne(const std::string& description, const std::function<void(GstElement*)>& feed = {})
    {
        GError* error = nullptr;
        GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
        if (!pipeline) {
            ADD_FAILURE() << description << ": " << (error ? error->message : "no pipeline");
            g_clear_error(&error);
            return nullptr;
        }
        GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "out");
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        if (feed) {
            GstElement* source = gst_bin_get_by_name(GST_BIN(pipeline), "in");
            feed(source);
            gst_object_unref(source);
        }
        GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 10 * GST_SECOND);
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(sink);
        gst_object_unref(pipeline);
        return sample;
    }

    // The same bytes through videoconvert under `caps`, to 16 bits a channel: its 8-bit path takes
    // its coefficients in 1/64ths and truncates, up to 4 levels off exact colour bars by itself.
    GstSample* convertedByGStreamer(GstCaps* caps, GstBuffer* buffer)
    {
        return pullOne("appsrc name=in format=time ! videoconvert ! video/x-raw,format=ARGB64 ! appsink name=out sync=false",
            [&](GstElement* source) {
                g_object_set(source, "caps", caps, nullptr);
                gst_app_src_push_buffer(GST_APP_SRC(source), gst_buffer_ref(buffer));
                gst_app_src_end_of_stream(GST_APP_SRC(source));
            });
    }

    // The pixel at (x, y) of a 16-bit ARGB sample, rounded to 8 bits a channel, as an ARGB word.
    uint32_t argbAt(GstSample* sample, int x, int y)
    {
        GstVideoInfo info;
        gst_video_info_from_caps(&info, gst_sample_get_caps(sample));
        GstMapInfo map;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        gst_buffer_map(buffer, &map, GST_MAP_READ);
        uint16_t channels[4] = {};
        std::memcpy(channels, map.data + GST_VIDEO_INFO_PLANE_OFFSET(&info, 0) + size_t(y) * GST_VIDEO_INFO_PLANE_STRIDE(&info, 0) + size_t(x) * 8, 8);
        gst_buffer_unmap(buffer, &map);
        uint32_t pixel = 0;
        for (const uint16_t channel : channels)
            pixel = pixel << 8 | uint32_t((channel + 128) / 257);
        return pixel;
    }

    int channelDistance(uint32_t a, uint32_t b)
    {
        int largest = 0;
        for (int shift = 0; shift < 24; shift += 8)
            largest = std::max(largest, std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)));
        return largest;
    }

    TEST(CameraColours, AreGStreamersOwnForEveryFormatAtStandardAndHighDefinition)
    {
        ASSERT_TRUE(gst_init_check(nullptr, nullptr, nullptr));
        struct Case {
            const char* format;
            int width, height;
            const char* colorimetry; // what the caps name; null for nothing
        };
        std::vector<Case> cases;
        for (const char* format : { "YUY2", "UYVY", "NV12", "NV21", "I420", "YV12" }) {
            for (const auto& [w, h] : { std::pair { 640, 480 }, std::pair { 1280, 720 }, std::pair { 1920, 1080 } })
                cases.push_back({ format, w, h, nullptr });
        }
        cases.push_back({ "YUY2", 640, 480, "bt709" });
        cases.push_back({ "NV12", 1280, 720, "bt601" });
        cases.push_back({ "I420", 1920, 1080, "bt2020" });
        cases.push_back({ "YUY2", 640, 480, "1:4:0:0" }); // BT.601 in full range, as JPEG means it
        for (const Case& c : cases) {
            const std::string name = std::string(c.format) + " " + std::to_string(c.width) + "x" + std::to_string(c.height) + " "
                + (c.colorimetry ? c.colorimetry : "unnamed");
            SCOPED_TRACE(name);
            GstSample* bars = pullOne("videotestsrc pattern=smpte100 num-buffers=1 ! video/x-raw,format=" + std::string(c.format)
                + ",width=" + std::to_string(c.width) + ",height=" + std::to_string(c.height) + " ! appsink name=out sync=false");
            ASSERT_NE(bars, nullptr);
            GstCaps* caps = gst_caps_copy(gst_sample_get_caps(bars));
            GstStructure* s = gst_caps_get_structure(caps, 0);
            gst_structure_remove_field(s, "colorimetry");
            if (c.colorimetry)
                gst_structure_set(s, "colorimetry", G_TYPE_STRING, c.colorimetry, nullptr);
            GstBuffer* buffer = gst_sample_get_buffer(bars);
            GstSample* reference = convertedByGStreamer(caps, buffer);
            ASSERT_NE(reference, nullptr);

            FrameLayout layout;
            ASSERT_TRUE(layoutOf(caps, buffer, layout));
            GstMapInfo map;
            gst_buffer_map(buffer, &map, GST_MAP_READ);
            const VideoFrame ours = prepareFrame(map.data, map.size, layout, {});
            gst_buffer_unmap(buffer, &map);
            ASSERT_FALSE(ours.empty());
            // The middle of each of the eight bars, away from the edges each conversion blends its own way.
            int worst = 0;
            for (int bar = 0; bar < 8; ++bar) {
                const int x = (2 * bar + 1) * c.width / 16, y = c.height / 3;
                worst = std::max(worst, channelDistance(ours.pixel(x, y), argbAt(reference, x, y)));
            }
            EXPECT_LE(worst, 3);
            RecordProperty(name, worst);
            gst_sample_unref(reference);
            gst_caps_unref(caps);
            gst_sample_unref(bars);
        }
    }

}
}
