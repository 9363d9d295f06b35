#include "platform/qt/cameras/CameraLocations.h"

#include <gtest/gtest.h>

namespace qtplatform::test {
namespace {

    using platform::CameraPosition;

    TEST(CameraLocations, NameTheSideACameraFaces)
    {
        EXPECT_EQ(positionOfLocation("front"), CameraPosition::Front);
        EXPECT_EQ(positionOfLocation("back"), CameraPosition::Back);
        EXPECT_EQ(positionOfLocation("external"), CameraPosition::Other);
        EXPECT_EQ(positionOfLocation(""), std::nullopt);
        EXPECT_EQ(positionOfLocation("Back"), std::nullopt);
    }

    struct MatchCase {
        const char* name;
        std::vector<std::string> inputs;
        CameraStack stack;
        std::vector<size_t> kept;
        std::vector<std::optional<CameraPosition>> positions; // of the kept inputs
    };

    class MatchesInputs : public ::testing::TestWithParam<MatchCase> { };

    TEST_P(MatchesInputs, ToTheStacksSources)
    {
        const MatchCase& c = GetParam();
        const std::vector<size_t> kept = distinctInputs(c.inputs, c.stack);
        EXPECT_EQ(kept, c.kept);
        std::vector<std::string> keptNames;
        for (size_t index : kept)
            keptNames.push_back(c.inputs[index]);
        EXPECT_EQ(matchLocations(keptNames, c.stack), c.positions);
    }

    const CameraLocation FRONT { "Cam", CameraPosition::Front };
    const CameraLocation BACK { "Cam", CameraPosition::Back };
    const CameraLocation WEBCAM { "Webcam", std::nullopt };

    INSTANTIATE_TEST_SUITE_P(CameraLocations, MatchesInputs,
        ::testing::Values(MatchCase { "NoStack", { "A", "B" }, std::nullopt, { 0, 1 }, { std::nullopt, std::nullopt } },
            MatchCase { "OnePerSource", { "Webcam", "Cam" }, std::vector { BACK, WEBCAM }, { 0, 1 }, { std::nullopt, CameraPosition::Back } },
            // Qt 6.4 lists a camera again for the announcement of its provider's start.
            MatchCase { "ListedTwice", { "Cam", "Webcam", "Cam", "Webcam" }, std::vector { FRONT, WEBCAM }, { 2, 3 },
                { CameraPosition::Front, std::nullopt } },
            // Two cameras of one name keep their own positions, in the stack's order.
            MatchCase { "SameName", { "Cam", "Cam", "Cam" }, std::vector { FRONT, BACK }, { 1, 2 },
                { CameraPosition::Front, CameraPosition::Back } },
            MatchCase { "UnknownToTheStack", { "Other" }, std::vector { FRONT }, {}, {} },
            // A camera listed twice went: Qt still lists its second entry, which is no camera.
            MatchCase { "Gone", { "Cam", "Webcam" }, std::vector { WEBCAM }, { 1 }, { std::nullopt } },
            MatchCase { "AllGone", { "Cam" }, std::vector<CameraLocation> {}, {}, {} },
            // It came back: it arrives after the entry left of it.
            MatchCase { "GoneAndBack", { "Cam", "Webcam", "Cam" }, std::vector { WEBCAM, BACK }, { 1, 2 },
                { std::nullopt, CameraPosition::Back } }),
        [](const auto& info) { return std::string(info.param.name); });

}
}
