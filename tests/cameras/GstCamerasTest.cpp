// What the real camera backend reads of a device without streaming from it: where it faces, how
// its sensor is mounted, and which of its modes a request takes.

#include "platform/qt/cameras/GstCameras.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qtplatform::test {
namespace {

    using platform::CameraPosition;

    TEST(GstCameras, NameTheSideACameraFaces)
    {
        EXPECT_EQ(positionOfLocation("front"), CameraPosition::Front);
        EXPECT_EQ(positionOfLocation("back"), CameraPosition::Back);
        EXPECT_EQ(positionOfLocation("external"), CameraPosition::Other);
        EXPECT_EQ(positionOfLocation(""), std::nullopt);
        EXPECT_EQ(positionOfLocation("Back"), std::nullopt);
    }

    TEST(GstCameras, ReadTheSensorsMountingToAQuarterTurn)
    {
        const std::pair<const char*, int> cases[] = {
            { "0", 0 }, { "90", 90 }, { "180", 180 }, { "270", 270 }, { "360", 0 }, { "-90", 270 }, { "88", 90 }, { "", 0 },
            { "ninety", 0 }, { "90deg", 0 },
        };
        for (const auto& [text, degrees] : cases)
            EXPECT_EQ(rotationOf(text), degrees) << text;
    }

    SourceMode mode(int width, int height, float minFps, float maxFps, bool converted = false)
    {
        return { { width, height, minFps, maxFps }, converted ? "P010_10LE" : "YUY2", converted };
    }

    SourceMode mjpeg(int width, int height, float minFps, float maxFps)
    {
        return { { width, height, minFps, maxFps }, "MJPG", false };
    }

    // A webcam's typical list: several sizes, some only at low rates.
    const std::vector<SourceMode> WEBCAM = {
        mode(1280, 720, 5, 10), // 0
        mode(640, 480, 5, 30), // 1
        mode(1920, 1080, 5, 5), // 2
        mode(640, 480, 5, 15), // 3
        mode(320, 240, 5, 30), // 4
        mode(1280, 720, 30, 30), // 5
    };

    TEST(GstCameras, TakeTheModeClosestInSizeThenRate)
    {
        struct Case {
            const char* name;
            std::vector<SourceMode> modes;
            int rotation;
            int width, height, fps;
            bool favorSize;
            int expected;
        };
        const Case cases[] = {
            { "the app's request", WEBCAM, 0, 580, 434, 30, true, 1 },
            { "same size, faster rate", WEBCAM, 0, 1280, 720, 30, true, 5 },
            { "size over rate", WEBCAM, 0, 1920, 1080, 30, true, 2 },
            { "rate over size", WEBCAM, 0, 1920, 1080, 30, false, 5 },
            { "none holds the rate", { mode(1920, 1080, 5, 5), mode(640, 480, 5, 10) }, 0, 1920, 1080, 60, false, 0 },
            { "no modes", {}, 0, 640, 480, 30, true, -1 },
            // Upright, a sensor mounted sideways gives its modes' sizes the other way round.
            { "sideways sensor", { mode(480, 640, 30, 30), mode(640, 480, 30, 30) }, 90, 580, 434, 30, true, 0 },
            { "upside-down sensor", { mode(480, 640, 30, 30), mode(640, 480, 30, 30) }, 180, 580, 434, 30, true, 1 },
            // A format read here wins over a closer one that would need GStreamer's converter.
            { "read before converted", { mode(640, 480, 30, 30, true), mode(1280, 720, 30, 30) }, 0, 580, 434, 30, true, 1 },
            { "only converted", { mode(1280, 720, 30, 30, true), mode(640, 480, 30, 30, true) }, 0, 580, 434, 30, true, 1 },
            // MJPEG is one of the camera's formats like any: the closest size wins whatever its format,
            // and of one size the raw mode, which needs no decoding.
            { "only MJPEG", { mjpeg(1280, 720, 30, 30), mjpeg(640, 480, 30, 30) }, 0, 580, 434, 30, true, 1 },
            { "MJPEG closer", { mode(1280, 720, 5, 10), mjpeg(640, 480, 30, 30) }, 0, 580, 434, 30, true, 1 },
            { "raw of the same size", { mjpeg(640, 480, 30, 30), mode(640, 480, 30, 30), mjpeg(1280, 720, 30, 30) }, 0, 580, 434, 30, true, 1 },
            { "MJPEG at the rate", { mode(1920, 1080, 5, 5), mjpeg(1920, 1080, 30, 30) }, 0, 1920, 1080, 30, true, 1 },
            { "MJPEG read before converted", { mode(640, 480, 30, 30, true), mjpeg(1280, 720, 30, 30) }, 0, 580, 434, 30, true, 1 },
        };
        for (const Case& c : cases)
            EXPECT_EQ(chooseSourceMode(c.modes, c.rotation, c.width, c.height, c.fps, c.favorSize), c.expected) << c.name;
    }

}
}
