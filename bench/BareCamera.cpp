// The floor for a camera's first frame: a bare pipeline, `pipewiresrc ! videoconvert ! appsink`, on
// the named camera of the session whose environment it runs in. Prints "first-buffer MS" with the
// milliseconds from asking the pipeline to play to its first buffer, or "failed WHY".
//   bare-camera TARGET-OBJECT

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s TARGET-OBJECT\n", argv[0]);
        return 2;
    }
    gst_init(&argc, &argv);
    const std::string description = std::string("pipewiresrc target-object=") + argv[1] + " ! videoconvert ! appsink name=out sync=false";
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
    if (!pipeline) {
        std::printf("failed %s\n", error ? error->message : "no pipeline");
        return 1;
    }
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    const auto asked = std::chrono::steady_clock::now();
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstSample* sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 10 * GST_SECOND);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
    if (sample)
        std::printf("first-buffer %.1f\n", ms);
    else
        std::printf("failed no buffer in 10 s\n");
    std::fflush(stdout);
    if (sample)
        gst_sample_unref(sample);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(sink);
    gst_object_unref(pipeline);
    return sample ? 0 : 1;
}
