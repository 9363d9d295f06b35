/*
 * Checks the simulated cameras from choice to delivery: which index gives a camera, which mode a
 * request ends in, which videos get frames and when the feeding timer runs. Most tests build a
 * SimCameras from a list of options, take a SimCamera by index and attach VideoElements to it.
 * Frames are then driven either by calling tick() directly or by startFeeding() with a
 * VirtualClock that the test advances by hand. No test waits for real time, so the frame counts
 * are exact.
 */
#include "platform/sim/SimCameras.h"

#include "platform/display/video/VideoElement.h"
#include "platform/sim/VirtualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sim::test {
namespace {

    using platform::CameraPosition;

    CameraOption camera(CameraPosition position, int width, int height)
    {
        return { false, position, width, height };
    }

    // Sets only the first field, the one camera() passes as false; position and size keep their
    // defaults.
    const CameraOption BROKEN { true };

    class RecordingTrace final : public platform::Trace {
    public:
        // Stores a copy, because the text behind a string_view may be gone after the call.
        void line(std::string_view text) override { lines.emplace_back(text); }
        std::vector<std::string> lines;
    };

    // Choice of camera.

    TEST(SimCameras, ABrokenCameraKeepsItsIndexButCannotBeOpened)
    {
        SimCameras cameras({ BROKEN, camera(CameraPosition::Front, 640, 480), camera(CameraPosition::Back, 1280, 720) });
        ASSERT_EQ(cameras.list(), 3);
        EXPECT_EQ(cameras.cameraAt(0), nullptr);
        // An ASSERT, since the next line dereferences the pointer and a failure must end the test
        // here.
        ASSERT_NE(cameras.cameraAt(1), nullptr);
        EXPECT_EQ(cameras.cameraAt(1)->position(), CameraPosition::Front);
        ASSERT_NE(cameras.cameraAt(2), nullptr);
        EXPECT_EQ(cameras.cameraAt(2)->position(), CameraPosition::Back);
        // The default passes over the broken camera at index 0 and is the same object that index 1
        // gives.
        EXPECT_EQ(cameras.defaultCamera(), cameras.cameraAt(1));
    }

    TEST(SimCameras, AnIndexOutsideTheListGivesNoCamera)
    {
        SimCameras cameras({ camera(CameraPosition::Back, 640, 480) });
        EXPECT_EQ(cameras.cameraAt(-1), nullptr);
        EXPECT_EQ(cameras.cameraAt(1), nullptr);
    }

    // Identity matters because a camera carries state: the feeding tests attach a video through
    // one cameraAt(0) call and stall the camera through another, which works only if both reach
    // the same object.
    TEST(SimCameras, EveryCameraAsksForTheSameObjectEachTime)
    {
        SimCameras cameras({ camera(CameraPosition::Back, 640, 480) });
        EXPECT_EQ(cameras.cameraAt(0), cameras.cameraAt(0));
        EXPECT_EQ(cameras.defaultCamera(), cameras.cameraAt(0));
    }

    struct NoDefaultCase {
        const char* name;
        std::vector<CameraOption> cameras;
    };

    class HasNoDefaultCamera : public ::testing::TestWithParam<NoDefaultCase> { };

    // Broken cameras still count in list(), so a count above zero does not promise a default
    // camera.
    TEST_P(HasNoDefaultCamera, WhenNoCameraCanBeOpened)
    {
        SimCameras cameras(GetParam().cameras);
        EXPECT_EQ(cameras.list(), static_cast<int>(GetParam().cameras.size()));
        EXPECT_EQ(cameras.defaultCamera(), nullptr);
    }

    // The lambda names each case by its first field. GoogleTest accepts only letters, digits and
    // underscores in such names, and each must be unique within the suite.
    INSTANTIATE_TEST_SUITE_P(SimCameras, HasNoDefaultCamera,
        ::testing::Values(NoDefaultCase { "None", {} }, NoDefaultCase { "OneBroken", { BROKEN } },
            NoDefaultCase { "AllBroken", { BROKEN, BROKEN } }),
        [](const auto& info) { return std::string(info.param.name); });

    // Modes.

    TEST(SimCamera, CapturesAtTheSensorSizeBeforeAnyRequest)
    {
        SimCameras cameras({ camera(CameraPosition::Back, 1280, 720) });
        EXPECT_EQ(cameras.cameraAt(0)->captureWidth(), 1280);
        EXPECT_EQ(cameras.cameraAt(0)->captureHeight(), 720);
    }

    struct ModesCase {
        int sensorWidth, sensorHeight;
        std::vector<CameraMode> modes;
    };

    class OffersNativeModes : public ::testing::TestWithParam<ModesCase> { };

    TEST_P(OffersNativeModes, FullHalfAndTheOtherShape)
    {
        EXPECT_EQ(nativeModes(GetParam().sensorWidth, GetParam().sensorHeight), GetParam().modes);
    }

    // Each list runs full size, half size, then the other shape cut from the sensor. 640x480 is
    // 4:3, so its third mode is 16:9: 640 * 9 / 16 = 360. 1920x1080 is 16:9 already, so it gets
    // 4:3: 1080 * 4 / 3 = 1440. The 2000x500 sensor is wider than both and is cut to 16:9, where
    // 500 * 16 / 9 = 888.9 becomes 888. For 1x1 the half size and the other shape would have a
    // side of zero, so the full size alone remains.
    INSTANTIATE_TEST_SUITE_P(SimCamera, OffersNativeModes,
        ::testing::Values(ModesCase { 640, 480, { { 640, 480, 30 }, { 320, 240, 30 }, { 640, 360, 30 } } },
            ModesCase { 1920, 1080, { { 1920, 1080, 30 }, { 960, 540, 30 }, { 1440, 1080, 30 } } },
            ModesCase { 4032, 3024, { { 4032, 3024, 15 }, { 2016, 1512, 30 }, { 4032, 2268, 30 } } },
            ModesCase { 480, 640, { { 480, 640, 30 }, { 240, 320, 30 }, { 480, 270, 30 } } },
            ModesCase { 2000, 500, { { 2000, 500, 30 }, { 1000, 250, 30 }, { 888, 500, 30 } } },
            ModesCase { 1, 1, { { 1, 1, 30 } } }));

    struct ModeRequest {
        int sensorWidth, sensorHeight;
        int width, height, fps;
        bool favorSize;
        int expectedWidth, expectedHeight;
    };

    class TakesTheClosestMode : public ::testing::TestWithParam<ModeRequest> { };

    TEST_P(TakesTheClosestMode, ForTheRequest)
    {
        const ModeRequest& c = GetParam();
        SimCameras cameras({ camera(CameraPosition::Back, c.sensorWidth, c.sensorHeight) });
        SimCamera* cam = cameras.cameraAt(0);
        cam->requestMode(c.width, c.height, c.fps, c.favorSize);
        EXPECT_EQ(cam->captureWidth(), c.expectedWidth);
        EXPECT_EQ(cam->captureHeight(), c.expectedHeight);
    }

    // A 1920x1080 sensor offers 1920x1080, 960x540 and 1440x1080, so 580x434 ends in 960x540 and
    // 1400x1000 in 1440x1080. A request below every mode, such as 1x1, still gets the smallest
    // one.
    INSTANTIATE_TEST_SUITE_P(SimCamera, TakesTheClosestMode,
        ::testing::Values(ModeRequest { 640, 480, 580, 434, 30, true, 640, 480 },
            ModeRequest { 1920, 1080, 580, 434, 30, true, 960, 540 },
            ModeRequest { 1920, 1080, 1920, 1080, 30, true, 1920, 1080 },
            ModeRequest { 1920, 1080, 1400, 1000, 30, true, 1440, 1080 },
            ModeRequest { 640, 480, 1, 1, 30, true, 320, 240 },
            // The full size of a large sensor runs slower: taken when size is favoured, passed over
            // for a mode that keeps the frame rate when it is not.
            ModeRequest { 4032, 3024, 4032, 3024, 30, true, 4032, 3024 },
            ModeRequest { 4032, 3024, 4032, 3024, 30, false, 4032, 2268 },
            ModeRequest { 4032, 3024, 4032, 3024, 15, false, 4032, 3024 }));

    TEST(SimCamera, AModeOfTheSameSizeButAFasterRateWinsATie)
    {
        const std::vector<CameraMode> modes = { { 100, 100, 15 }, { 120, 100, 30 }, { 80, 100, 30 } };
        // An exact size wins although it runs at 15 frames and 30 were asked for, as size is
        // favoured.
        EXPECT_EQ(chooseMode(modes, 100, 100, 30, true), (CameraMode { 100, 100, 15 }));
        // 110 lies 10 from both 100 and 120, so the sizes tie and the rate decides for 120x100 at
        // 30. The slower mode stands first in the list, so order alone would give the other
        // answer.
        EXPECT_EQ(chooseMode(modes, 110, 100, 30, true), (CameraMode { 120, 100, 30 }));
    }

    TEST(SimCamera, TracesEachModeRequest)
    {
        // Declared before the cameras, so it outlives them.
        RecordingTrace trace;
        SimCameras cameras({ camera(CameraPosition::Back, 640, 480) }, trace);
        cameras.cameraAt(0)->requestMode(580, 434, 30, true);
        // The whole list is compared: building the cameras and looking one up must add no line of
        // their own.
        EXPECT_EQ(trace.lines, (std::vector<std::string> { "camera.mode 580x434 -> 640x480" }));
    }

    // Frames.

    TEST(SimCamera, FeedsEveryAttachedVideoAFrameOfTheCaptureSize)
    {
        SimCameras cameras({ camera(CameraPosition::Front, 1920, 1080) });
        SimCamera* cam = cameras.cameraAt(0);
        cam->requestMode(580, 434, 30, true);
        display::VideoElement first(cam->captureWidth(), cam->captureHeight());
        display::VideoElement second(cam->captureWidth(), cam->captureHeight());
        cam->attach(first);
        cam->attach(second);
        cam->tick();
        EXPECT_EQ(first.framesReceived(), 1);
        EXPECT_EQ(second.framesReceived(), 1);
        // 960x540 is the mode chosen for 580x434, so the frame follows the mode and not the
        // 1920x1080 sensor.
        EXPECT_EQ(first.frame().width(), 960);
        EXPECT_EQ(first.frame().height(), 540);
    }

    TEST(SimCamera, AVideoAttachedTwiceGetsOneFrameATick)
    {
        SimCameras cameras({ camera(CameraPosition::Back, 64, 48) });
        SimCamera* cam = cameras.cameraAt(0);
        display::VideoElement video(64, 48);
        cam->attach(video);
        cam->attach(video);
        cam->tick();
        EXPECT_EQ(video.framesReceived(), 1);
    }

    TEST(SimCamera, StopsFeedingADiscardedVideo)
    {
        SimCameras cameras({ camera(CameraPosition::Back, 64, 48) });
        SimCamera* cam = cameras.cameraAt(0);
        display::VideoElement kept(64, 48);
        // On the heap, so the test can destroy it while the camera still has it attached.
        auto discarded = std::make_unique<display::VideoElement>(64, 48);
        cam->attach(kept);
        cam->attach(*discarded);
        cam->tick();
        discarded.reset();
        cam->tick();
        // The tick after the discard must neither touch the destroyed video nor skip the one that
        // is left.
        EXPECT_EQ(kept.framesReceived(), 2);
        EXPECT_TRUE(cam->hasLiveVideo());
    }

    TEST(SimCamera, RendersNothingOnceItsOnlyVideoIsRemovedFromTheScreen)
    {
        SimCameras cameras({ camera(CameraPosition::Back, 64, 48) });
        SimCamera* cam = cameras.cameraAt(0);
        display::Element screen;
        auto* video = screen.addChild(std::make_unique<display::VideoElement>(64, 48));
        cam->attach(*video);
        cam->tick();
        screen.removeChild(video); // the returned element is discarded at once
        cam->tick();
        EXPECT_FALSE(cam->hasLiveVideo());
        // Only the first tick counts; the second finds no live video and delivers nothing.
        EXPECT_EQ(cam->framesDelivered(), 1);
    }

    TEST(SimCamera, DeliversNothingWhileStalled)
    {
        SimCameras cameras({ camera(CameraPosition::Back, 64, 48) });
        SimCamera* cam = cameras.cameraAt(0);
        display::VideoElement video(64, 48);
        cam->attach(video);
        cam->simulateStall(true);
        cam->tick();
        EXPECT_EQ(video.framesReceived(), 0);
        cam->simulateStall(false);
        cam->tick();
        // One frame and not two: the tick missed during the stall is not made up for later.
        EXPECT_EQ(video.framesReceived(), 1);
    }

    TEST(SimCamera, SuccessiveFramesMove)
    {
        SimCameras cameras({ camera(CameraPosition::Back, 320, 240) });
        SimCamera* cam = cameras.cameraAt(0);
        display::VideoElement video(320, 240);
        cam->attach(video);
        cam->tick();
        // Held as an object of its own, because the next tick replaces the video's frame.
        const display::Picture first = video.frame();
        cam->tick();
        const display::Picture second = video.frame();
        // Compares the middle column over the full height and stops at the first pixel that
        // differs.
        bool differ = false;
        for (int y = 0; y < 240 && !differ; ++y)
            differ = first.pixel(160, y) != second.pixel(160, y);
        EXPECT_TRUE(differ);
    }

    TEST(SimCamera, FramesFollowANewModeRequest)
    {
        SimCameras cameras({ camera(CameraPosition::Back, 640, 480) });
        SimCamera* cam = cameras.cameraAt(0);
        display::VideoElement video(640, 480);
        cam->attach(video);
        cam->tick();
        cam->requestMode(300, 200, 30, true);
        cam->tick();
        // Of 640x480, 320x240 and 640x360, the mode nearest to 300x200 is 320x240. The video was
        // attached at 640x480 and gets the new size without being attached again.
        EXPECT_EQ(video.frame().width(), 320);
        EXPECT_EQ(video.frame().height(), 240);
    }

    // Feeding by timers.

    TEST(SimCamerasFeeding, NoTimerRunsWithoutAVideo)
    {
        VirtualClock clock;
        SimCameras cameras({ camera(CameraPosition::Back, 64, 48) });
        cameras.startFeeding(clock, 30);
        EXPECT_EQ(clock.pending(), 0u);
        EXPECT_FALSE(cameras.feedingArmed());
    }

    TEST(SimCamerasFeeding, DeliversAtTheFrameRateWhileAVideoIsAttached)
    {
        VirtualClock clock;
        SimCameras cameras({ camera(CameraPosition::Back, 64, 48), camera(CameraPosition::Front, 32, 24) });
        cameras.startFeeding(clock, 30);
        display::VideoElement back(64, 48);
        display::VideoElement front(32, 24);
        cameras.cameraAt(0)->attach(back);
        cameras.cameraAt(1)->attach(front);
        // One timer serves both cameras, however many videos are attached.
        EXPECT_EQ(clock.pending(), 1u);
        clock.advance(1000); // 33 ms a frame
        // 1000 / 30 gives 33 ms in whole numbers. The 30th frame falls at 990 ms and the 31st
        // would be due at 1023 ms, so 30 have arrived and one timer is waiting.
        EXPECT_EQ(back.framesReceived(), 30);
        EXPECT_EQ(front.framesReceived(), 30);
        EXPECT_EQ(clock.pending(), 1u);
    }

    TEST(SimCamerasFeeding, StopsReArmingOnceTheLastVideoIsDiscarded)
    {
        VirtualClock clock;
        SimCameras cameras({ camera(CameraPosition::Back, 64, 48) });
        auto video = std::make_unique<display::VideoElement>(64, 48);
        cameras.cameraAt(0)->attach(*video);
        // Here the video is attached before feeding starts, the reverse of the test above; either
        // order arms the timer.
        cameras.startFeeding(clock, 30);
        clock.advance(33);
        EXPECT_EQ(video->framesReceived(), 1);
        video.reset();
        // The timer armed at 33 ms still fires at 66 ms, finds no video and does not arm itself
        // again, so the delivered count stays at 1.
        clock.advance(33);
        EXPECT_EQ(clock.pending(), 0u);
        EXPECT_FALSE(cameras.feedingArmed());
        EXPECT_EQ(cameras.cameraAt(0)->framesDelivered(), 1);
    }

    TEST(SimCamerasFeeding, StartsAgainWhenAVideoIsAttachedAfterAPause)
    {
        VirtualClock clock;
        SimCameras cameras({ camera(CameraPosition::Back, 64, 48) });
        cameras.startFeeding(clock, 30);
        auto video = std::make_unique<display::VideoElement>(64, 48);
        cameras.cameraAt(0)->attach(*video);
        clock.advance(33);
        video.reset();
        clock.advance(33);
        // The pause has to be real: with a timer still pending, the check after the next attach
        // would prove nothing.
        ASSERT_EQ(clock.pending(), 0u);
        display::VideoElement next(64, 48);
        cameras.cameraAt(0)->attach(next);
        // Attaching is enough to arm the timer again, without a second startFeeding().
        EXPECT_EQ(clock.pending(), 1u);
        clock.advance(33);
        EXPECT_EQ(next.framesReceived(), 1);
    }

    TEST(SimCamerasFeeding, KeepsTheTimerWhileAStalledCameraHasAVideo)
    {
        VirtualClock clock;
        SimCameras cameras({ camera(CameraPosition::Back, 64, 48) });
        cameras.startFeeding(clock, 30);
        display::VideoElement video(64, 48);
        cameras.cameraAt(0)->attach(video);
        cameras.cameraAt(0)->simulateStall(true);
        // Passes the ticks at 33, 66 and 99 ms. None delivers a frame, yet each arms the next,
        // since a stalled camera's video still counts as attached.
        clock.advance(100);
        EXPECT_EQ(video.framesReceived(), 0);
        EXPECT_EQ(clock.pending(), 1u);
        cameras.cameraAt(0)->simulateStall(false);
        // The next tick is due at 132 ms and the clock now reaches 133, so exactly one frame
        // arrives.
        clock.advance(33);
        EXPECT_EQ(video.framesReceived(), 1);
    }

    TEST(SimCamerasFeeding, ATimerThatOutlivesTheCamerasDoesNothing)
    {
        // Clock and video live outside the inner block, so both outlast the cameras.
        VirtualClock clock;
        display::VideoElement video(64, 48);
        {
            SimCameras cameras({ camera(CameraPosition::Back, 64, 48) });
            cameras.startFeeding(clock, 30);
            cameras.cameraAt(0)->attach(video);
        }
        // Runs well past 33 ms, when the first tick was due, with the cameras already destroyed:
        // no frame may reach the video and no new timer may be left behind.
        clock.advance(100);
        EXPECT_EQ(video.framesReceived(), 0);
        EXPECT_EQ(clock.pending(), 0u);
    }

}
}
