/*
 * Holds the camera option's text format in two tables, one of texts that must give an exact camera
 * and one of texts that must be refused. A parse result has two layers, success and then an
 * optional camera, so "none" succeeds yet yields no camera. A refusal must also quote the text it
 * was given.
 */
#include "platform/sim/SimCameras.h"

#include <gtest/gtest.h>

namespace sim::test {
namespace {

    using platform::CameraPosition;

    struct GoodCamera {
        std::string text;
        CameraOption expected;
    };

    class ParsesCameraOption : public ::testing::TestWithParam<GoodCamera> { };

    TEST_P(ParsesCameraOption, IntoItsPositionAndSize)
    {
        const ParsedCameraOption parsed = parseCameraOption(GetParam().text);
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        // An ok result can still be empty, so this check must pass before the double dereference
        // below.
        ASSERT_TRUE(parsed->has_value());
        EXPECT_EQ(**parsed, GetParam().expected);
    }

    // 0480 must read as decimal 480, the leading zero changing nothing, and 4096 is the largest
    // side taken: the table of refusals has 4097 on either side.
    INSTANTIATE_TEST_SUITE_P(CameraOption, ParsesCameraOption,
        ::testing::Values(GoodCamera { "front:640x480", { false, CameraPosition::Front, 640, 480 } },
            GoodCamera { "back:1920x1080", { false, CameraPosition::Back, 1920, 1080 } },
            GoodCamera { "other:1x1", { false, CameraPosition::Other, 1, 1 } },
            GoodCamera { "back:4096x4096", { false, CameraPosition::Back, MAX_SENSOR_SIDE, MAX_SENSOR_SIDE } },
            GoodCamera { "front:0480x0640", { false, CameraPosition::Front, 480, 640 } },
            GoodCamera { "broken", { true, CameraPosition::Other, 0, 0 } }));

    TEST(CameraOption, NoneIsAcceptedAndGivesNoCamera)
    {
        const ParsedCameraOption parsed = parseCameraOption("none");
        ASSERT_TRUE(parsed.ok());
        EXPECT_FALSE(parsed->has_value());
    }

    class RejectsCameraOption : public ::testing::TestWithParam<std::string> { };

    TEST_P(RejectsCameraOption, WithAMessageNamingTheText)
    {
        const ParsedCameraOption parsed = parseCameraOption(GetParam());
        EXPECT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find("'" + GetParam() + "'"), std::string::npos) << parsed.error();
    }

    // 99999999999999999999 does not fit in 64 bits, so it must be refused rather than wrap to a
    // smaller width.
    INSTANTIATE_TEST_SUITE_P(CameraOption, RejectsCameraOption,
        ::testing::Values("front:0x10", "front:10x0", "side:640x480", "back:640", "back:99999x99999", "back:4097x480",
            "back:640x4097", "", "front", "front:", "front:x480", "front:640x", "front:-640x480", "front:+640x480",
            "front: 640x480", "Front:640x480", "back:640x480x2", "back:640X480", "back:1e3x480", "broken:640x480",
            "None", "back:99999999999999999999x1"));

}
}
