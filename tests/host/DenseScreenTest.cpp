// The app's screens on a phone denser than its units (scale 1.5 to 3) are what the same phone at
// scale 1 with that many pixels shows: drawn in the screen's pixels, never a drawing at units
// enlarged. Shots and shares have the screen's pixels.

#include "host/Host.h"
#include "platform/display/tree/Stage.h"

#include "PixelDifference.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

host::HostOptions phoneOf(int width, int height)
{
    host::HostOptions options;
    options.virtualTime = true;
    options.seed = 11;
    options.language = "en";
    options.logPath = "/dev/null";
    options.cameraBackend = host::CameraBackend::Simulated;
    options.cameras = { "back:640x480" };
    options.picker = host::PickerBackend::Scripted;
    options.browser = host::BrowserBackend::Recording;
    options.width = width;
    options.height = height;
    options.sizeGiven = true;
    return options;
}

struct Screen {
    const char* name;
    std::vector<std::pair<const char*, int>> steps; // presses, each followed by a wait
};

TEST(DenseScreens, showWhatAScreenWithThatManyPixelsShows)
{
    const Screen screens[] = {
        { "gender", {} },
        { "photo", { { "maleBtn", 400 }, { "makeBtn", 700 } } },
        { "result", { { "femaleBtn", 400 }, { "makeBtn", 700 }, { "scanBtn", 21000 } } },
    };
    constexpr int WIDTH = 360, HEIGHT = 720;
    for (double ratio : { 1.0, 1.5, 2.0, 3.0 }) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(testing::Message() << screen.name << " screen at a pixel ratio of " << ratio);
            host::Host dense(phoneOf(WIDTH, HEIGHT));
            host::Host large(phoneOf(int(WIDTH * ratio), int(HEIGHT * ratio)));
            ASSERT_TRUE(dense.start());
            ASSERT_TRUE(large.start());
            dense.setPixelRatio(ratio);
            large.setPixelRatio(1);
            for (auto [path, ms] : screen.steps) {
                ASSERT_TRUE(dense.pressPath(path)) << path;
                ASSERT_TRUE(large.pressPath(path)) << path;
                dense.wait(ms);
                large.wait(ms);
            }
            if (screen.name == std::string("result")) {
                ASSERT_TRUE(dense.elementAtPath("newBtn")->visible()) << "no result shows";
            }
            const QImage shown = dense.renderDisplay();
            ASSERT_EQ(shown.width(), int(WIDTH * ratio));
            ASSERT_EQ(shown.height(), int(HEIGHT * ratio));
            const double difference = meanDifference(shown, large.renderDisplay());
            std::printf("figures: %s screen at %.1f: mean difference %.3f\n", screen.name, ratio, difference);
            EXPECT_LE(difference, 1.0);
            // A screenshot, as a share takes it, has the screen's pixels too.
            const display::Picture shot = dense.stage().screenshot();
            EXPECT_EQ(shot.width(), int(WIDTH * ratio));
            EXPECT_EQ(shot.height(), int(HEIGHT * ratio));
        }
    }
}

}
