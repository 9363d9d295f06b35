/*
 * Exercises the Qt camera backend mostly on null devices, so that no hardware is needed. The frame
 * tests push frames into a camera's own sink and follow them through conversion to the attached
 * video elements. A frame arrives in two steps: finishConversions waits for the conversion, then
 * processEvents lets the main thread deliver the result, so the tests call them in that order
 * before counting frames. Tables of cases cover the pixel layouts, the camera positions and the
 * choice of a format.
 */
#include "platform/qt/cameras/QtCameras.h"

#include "platform/display/Render.h"
#include "platform/display/Stage.h"
#include "platform/display/VideoElement.h"

#include <QGuiApplication>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

namespace qtplatform::test {
namespace {

    // Qt Multimedia loads its backend through the application object, and converting a frame to an
    // image needs a GUI application (a bare core application crashes there). The offscreen platform
    // lets the tests run without a display.
    class QtCamerasTest : public ::testing::Test {
    protected:
        static void SetUpTestSuite()
        {
            // Runs once for each suite built on this fixture, while Qt allows a single application
            // object per process, so later suites find the first one and keep it.
            if (!QCoreApplication::instance()) {
                // The platform is picked when the application is constructed, so the variable must
                // be set before that. A platform chosen by the caller is left as it is.
                if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                    qputenv("QT_QPA_PLATFORM", "offscreen");
                // QGuiApplication keeps referring to argc and argv for as long as it lives, so
                // they are static like the application itself.
                static int argc = 1;
                static char name[] = "QtCamerasTest";
                static char* argv[] = { name, nullptr };
                static QGuiApplication app(argc, argv);
            }
        }
    };

    TEST_F(QtCamerasTest, ADeviceWithoutVideoInputsHasNoCamera)
    {
        QtCameras cameras(QList<QCameraDevice> {}, QCameraDevice {});
        EXPECT_EQ(cameras.count(), 0);
        EXPECT_EQ(cameras.cameraAt(0), nullptr);
        EXPECT_EQ(cameras.defaultCamera(), nullptr);
    }

    TEST_F(QtCamerasTest, AnInputThatCannotBeOpenedAnswersNull)
    {
        // A null device still counts as an input; it is opening it that fails. The second request
        // for index 0 checks that a failed attempt does not change the answer.
        QtCameras cameras(QList<QCameraDevice> { QCameraDevice {} }, QCameraDevice {});
        EXPECT_EQ(cameras.count(), 1);
        EXPECT_EQ(cameras.cameraAt(0), nullptr);
        EXPECT_EQ(cameras.cameraAt(0), nullptr);
        EXPECT_EQ(cameras.defaultCamera(), nullptr);
    }

    // The machine's own list, whatever it holds, must agree with itself.
    TEST_F(QtCamerasTest, TheSystemListHasADefaultOnlyWhenItHasInputs)
    {
        QtCameras cameras;
        if (cameras.count() == 0) {
            EXPECT_EQ(cameras.defaultCamera(), nullptr);
        }
        // Whether an input opens depends on the machine, so the result is ignored and the loop
        // checks just that each index can be asked for.
        for (int index = 0; index < cameras.count(); ++index)
            (void)cameras.cameraAt(index);
    }

    // A frame of `width` by `height` pixels in `format`, each pixel's four bytes as given, in memory
    // order.
    QVideoFrame frameOf(QVideoFrameFormat::PixelFormat format, int width, int height, std::array<uint8_t, 4> bytes)
    {
        QVideoFrame frame(QVideoFrameFormat(QSize(width, height), format));
        // The caller gets an invalid frame when the memory cannot be mapped, and pictureOf turns
        // that into an empty picture.
        if (!frame.map(QVideoFrame::WriteOnly))
            return {};
        for (int y = 0; y < height; ++y) {
            // Rows are found by the frame's own stride, which may be larger than four times the
            // width. Only plane 0 is written, so the format must be a packed one with four bytes
            // to a pixel.
            uchar* row = frame.bits(0) + y * frame.bytesPerLine(0);
            for (int x = 0; x < width; ++x)
                std::memcpy(row + 4 * x, bytes.data(), 4);
        }
        frame.unmap();
        return frame;
    }

    struct ConversionCase {
        const char* name;
        QVideoFrameFormat::PixelFormat format;
        std::array<uint8_t, 4> bytes;
        uint32_t expected; // plain ARGB
    };

    // Takes WithParamInterface rather than TestWithParam, because the fixture already brings in
    // ::testing::Test and a second copy of that base would be ambiguous.
    class ConvertsFrame : public QtCamerasTest, public ::testing::WithParamInterface<ConversionCase> { };

    TEST_P(ConvertsFrame, IntoTheDisplaysPixels)
    {
        const ConversionCase& c = GetParam();
        const display::Picture picture = pictureOf(frameOf(c.format, 4, 2, c.bytes));
        ASSERT_EQ(picture.width(), 4);
        ASSERT_EQ(picture.height(), 2);
        EXPECT_EQ(picture.pixel(0, 0), c.expected);
        EXPECT_EQ(picture.pixel(3, 1), c.expected);
    }

    // Each row spells the same colour in its own byte order: for BGRA, 30 20 10 FF is blue 0x30,
    // green 0x20, red 0x10 and full alpha, hence 0xFF102030. The Bgrx row has 0 in its unused byte
    // and must still come out opaque.
    INSTANTIATE_TEST_SUITE_P(QtCameras, ConvertsFrame,
        ::testing::Values(ConversionCase { "Bgra", QVideoFrameFormat::Format_BGRA8888, { 0x30, 0x20, 0x10, 0xFF }, 0xFF102030 },
            ConversionCase { "Rgba", QVideoFrameFormat::Format_RGBA8888, { 0x10, 0x20, 0x30, 0xFF }, 0xFF102030 },
            ConversionCase { "Argb", QVideoFrameFormat::Format_ARGB8888, { 0xFF, 0x10, 0x20, 0x30 }, 0xFF102030 },
            ConversionCase { "Bgrx", QVideoFrameFormat::Format_BGRX8888, { 0x30, 0x20, 0x10, 0x00 }, 0xFF102030 }),
        [](const auto& info) { return std::string(info.param.name); });

    TEST_F(QtCamerasTest, AnInvalidFrameGivesAnEmptyPicture)
    {
        EXPECT_TRUE(pictureOf(QVideoFrame {}).empty());
    }

    // The frame path, fed through the camera's own sink as a capture session would feed it.
    class QtCameraFrames : public QtCamerasTest {
    protected:
        // The null device opens nothing, yet the camera has a sink, which is all these tests feed.
        QtCamera camera { QCameraDevice {}, platform::nullTrace() };
        QVideoFrame frame = frameOf(QVideoFrameFormat::Format_BGRA8888, 8, 6, { 0x30, 0x20, 0x10, 0xFF });
    };

    TEST_F(QtCameraFrames, ReachAnAttachedVideoOnTheMainThread)
    {
        display::VideoElement video(8, 6);
        camera.attach(video);
        camera.sink()->setVideoFrame(frame);
        EXPECT_EQ(video.framesReceived(), 0); // handed over, not yet delivered
        QtCamera::finishConversions();
        QCoreApplication::processEvents();
        ASSERT_EQ(video.framesReceived(), 1);
        EXPECT_EQ(video.frame().pixel(7, 5), 0xFF102030u);
    }

    TEST_F(QtCameraFrames, ArriveFromACaptureThread)
    {
        display::VideoElement video(8, 6);
        camera.attach(video);
        // Joining the thread before finishConversions makes sure the frame has been handed over by
        // then. Delivery still happens in this thread's processEvents.
        std::thread capture([&] { camera.sink()->setVideoFrame(frame); });
        capture.join();
        QtCamera::finishConversions();
        QCoreApplication::processEvents();
        EXPECT_EQ(video.framesReceived(), 1);
    }

    // No events run while the three frames are pushed, so one of them takes the waiting place and
    // the others are dropped: the count is 1, not 3. Once that one is delivered the place is free,
    // and the next frame brings the count to 2.
    TEST_F(QtCameraFrames, AreDroppedWhileOneIsStillWaiting)
    {
        display::VideoElement video(8, 6);
        camera.attach(video);
        // Each frame is a new one: the sink ignores a frame equal to the one it holds.
        for (int i = 0; i < 3; ++i)
            camera.sink()->setVideoFrame(frameOf(QVideoFrameFormat::Format_BGRA8888, 8, 6, { 0, 0, 0, 0xFF }));
        QtCamera::finishConversions();
        QCoreApplication::processEvents();
        EXPECT_EQ(video.framesReceived(), 1);
        camera.sink()->setVideoFrame(frameOf(QVideoFrameFormat::Format_BGRA8888, 8, 6, { 0, 0, 0, 0xFF }));
        QtCamera::finishConversions();
        QCoreApplication::processEvents();
        EXPECT_EQ(video.framesReceived(), 2);
    }

    TEST_F(QtCameraFrames, ReachAVideoAttachedTwiceOnce)
    {
        display::VideoElement video(8, 6);
        camera.attach(video);
        camera.attach(video);
        camera.sink()->setVideoFrame(frame);
        QtCamera::finishConversions();
        QCoreApplication::processEvents();
        EXPECT_EQ(video.framesReceived(), 1);
    }

    // Attaching must not tie the camera to the video's lifetime: an element destroyed while a
    // frame is under way is passed over, and the other one still gets its frame.
    TEST_F(QtCameraFrames, SkipADiscardedVideo)
    {
        display::VideoElement kept(8, 6);
        auto discarded = std::make_unique<display::VideoElement>(8, 6);
        camera.attach(kept);
        camera.attach(*discarded);
        camera.sink()->setVideoFrame(frame);
        discarded.reset(); // after the hand-over, before the delivery
        QtCamera::finishConversions();
        QCoreApplication::processEvents();
        EXPECT_EQ(kept.framesReceived(), 1);
    }

    // The video is shown turned, as a phone's sideways camera is: once a delivered frame has been
    // drawn so, the frames converted after that come with their turned copy made off the main
    // thread, which draws them without a copy.
    TEST_F(QtCameraFrames, ComeTurnedAsTheVideoIsDrawn)
    {
        display::Stage stage(6, 8);
        auto* video = stage.addChild(std::make_unique<display::VideoElement>(8, 6));
        video->setRotation(90);
        // Turning by 90 degrees about the origin maps (x, y) to (-y, x), so the 8 by 6 video
        // covers x from -6 to 0 and y from 0 to 8. Moving it 6 to the right makes it fill the 6 by
        // 8 stage exactly.
        video->setPosition(6, 0);
        camera.attach(*video);
        // Starts out black, so the corner checks at the end pass only if the video was really
        // drawn there.
        display::Picture shown(6, 8, 0xFF000000);
        // One round of convert, deliver and draw. Drawing comes last because it is what records
        // the turn that a later conversion uses.
        auto showNextFrame = [&] {
            camera.sink()->setVideoFrame(frameOf(QVideoFrameFormat::Format_BGRA8888, 8, 6, { 0x30, 0x20, 0x10, 0xFF }));
            QtCamera::finishConversions();
            QCoreApplication::processEvents();
            display::drawInto(shown, stage);
        };
        showNextFrame();
        EXPECT_FALSE(video->hasTurnedCopy(90)); // converted before any drawing said how it is shown
        EXPECT_EQ(video->lastTurn(), 90);
        showNextFrame(); // converted before the drawing's turn was handed back
        showNextFrame();
        // Three frames received means none was dropped, so the turned copy checked next belongs to
        // the third.
        ASSERT_EQ(video->framesReceived(), 3);
        EXPECT_TRUE(video->hasTurnedCopy(90));
        EXPECT_EQ(shown.pixel(0, 0), 0xFF102030u);
        EXPECT_EQ(shown.pixel(5, 7), 0xFF102030u);
    }

    TEST_F(QtCamerasTest, AFrameWaitingWhenTheCameraGoesIsNeverDelivered)
    {
        display::VideoElement video(8, 6);
        {
            QtCamera camera(QCameraDevice {}, platform::nullTrace());
            camera.attach(video);
            camera.sink()->setVideoFrame(frameOf(QVideoFrameFormat::Format_BGRA8888, 8, 6, { 0, 0, 0, 0xFF }));
        }
        // The camera is gone by now, which is possible because finishConversions is static. The
        // video outlives it, so a stray delivery would show up in the count.
        QtCamera::finishConversions();
        QCoreApplication::processEvents();
        EXPECT_EQ(video.framesReceived(), 0);
    }

    struct PositionCase {
        QCameraDevice::Position qt;
        platform::CameraPosition expected;
    };

    // The mapping is a plain function of its argument, so this fixture does without the
    // application object.
    class MapsPosition : public ::testing::TestWithParam<PositionCase> { };

    TEST_P(MapsPosition, ToTheAppsPosition)
    {
        EXPECT_EQ(positionOf(GetParam().qt), GetParam().expected);
    }

    INSTANTIATE_TEST_SUITE_P(QtCameras, MapsPosition,
        ::testing::Values(PositionCase { QCameraDevice::FrontFace, platform::CameraPosition::Front },
            PositionCase { QCameraDevice::BackFace, platform::CameraPosition::Back },
            PositionCase { QCameraDevice::UnspecifiedPosition, platform::CameraPosition::Other }));

    // A webcam's typical list: several sizes, some only at low rates.
    const std::vector<FormatOption> WEBCAM = {
        { 1280, 720, 5, 10 }, // 0
        { 640, 480, 5, 30 }, // 1
        { 1920, 1080, 5, 5 }, // 2
        { 640, 480, 5, 15 }, // 3
        { 320, 240, 5, 30 }, // 4
        { 1280, 720, 30, 30 }, // 5
    };

    // The expected value is an index into formats, or -1 when there is nothing to choose from.
    struct FormatRequest {
        const char* name;
        std::vector<FormatOption> formats;
        int width, height, fps;
        bool favorSize;
        int expected;
    };

    class ChoosesFormat : public ::testing::TestWithParam<FormatRequest> { };

    TEST_P(ChoosesFormat, ClosestInSizeThenRate)
    {
        const FormatRequest& c = GetParam();
        EXPECT_EQ(chooseFormat(c.formats, c.width, c.height, c.fps, c.favorSize), c.expected);
    }

    // For 580x434 at 30 the answer is entry 1, 640x480 up to 30; entry 3 has the same size but
    // stops at 15. Full HD is offered only at 5, so a request for it at 30 takes entry 2 when size
    // is favoured and entry 5, 1280x720 at 30, when rate is. If no format reaches the rate, as
    // with 60 here, the closest size wins, even over a faster but smaller one.
    INSTANTIATE_TEST_SUITE_P(QtCameras, ChoosesFormat,
        ::testing::Values(FormatRequest { "AppRequest", WEBCAM, 580, 434, 30, true, 1 },
            FormatRequest { "SameSizeFasterRate", WEBCAM, 1280, 720, 30, true, 5 },
            FormatRequest { "SizeOverRate", WEBCAM, 1920, 1080, 30, true, 2 },
            FormatRequest { "RateOverSize", WEBCAM, 1920, 1080, 30, false, 5 },
            FormatRequest { "NoneHoldsTheRate", { { 1920, 1080, 5, 5 }, { 640, 480, 5, 10 } }, 1920, 1080, 60, false, 0 },
            FormatRequest { "NoFormats", {}, 640, 480, 30, true, -1 }),
        [](const auto& info) { return std::string(info.param.name); });

}
}
