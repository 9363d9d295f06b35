// The real camera backend (our own GStreamer pipelines) on cameras of our own device provider:
// live test patterns that the device monitor lists and streams like any camera, with no device
// node. The provider is loaded through GST_PLUGIN_PATH, set here before GStreamer starts.

#include "CameraProgram.h"
#include "EventLoop.h"
#include "Skipping.h"

#include "platform/display/pictures/PictureElement.h"
#include "platform/display/tree/Stage.h"
#include "platform/display/video/VideoElement.h"
#include "platform/qt/cameras/GstCameras.h"
#include "platform/qt/media/FedCameras.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const QString YUYV_MODES = "video/x-raw,format=YUY2,width=640,height=480,framerate=30/1;"
                           "video/x-raw,format=YUY2,width=1280,height=720,framerate=30/1;"
                           "video/x-raw,format=YUY2,width=320,height=240,framerate=30/1";
const QString SIDEWAYS_MODE = "video/x-raw,format=YUY2,width=480,height=640,framerate=30/1";
// A phone's two cameras, the front one listed first, as a phone's camera stack lists them; after
// them three back cameras whose sensors are mounted turned, which the app's camera step never
// reaches (the first back camera wins).
const QString CAMERAS = "Fake Front|front|" + YUYV_MODES + "#Fake Rear|back|" + YUYV_MODES + "#Turned 90|back|" + SIDEWAYS_MODE
    + "|90#Turned 180|back|" + YUYV_MODES + "|180#Turned 270|back|" + SIDEWAYS_MODE + "|270";
constexpr int CAMERA_COUNT = 5;

QString pluginDirectory()
{
    return QStringLiteral(FAKE_CAMERA_PLUGIN_DIR);
}

bool pluginBuilt()
{
    return !pluginDirectory().isEmpty() && QDir(pluginDirectory()).exists();
}

// The environment the provider needs: where it is, what it lists, and a registry of its own so
// that no other run's cache decides what is loaded.
QProcessEnvironment providerEnvironment(const QString& registryFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("GST_PLUGIN_PATH", pluginDirectory());
    environment.insert("GST_REGISTRY", registryFile);
    environment.insert("SCANBOOTH_FAKE_CAMERAS", CAMERAS);
    // The machine's other providers stay out: no webcam of the machine's, no sound server.
    environment.insert("GST_PLUGIN_FEATURE_RANK", "pipewiredeviceprovider:NONE,pulsedeviceprovider:NONE,v4l2deviceprovider:NONE");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

class RecordingTrace final : public platform::Trace {
public:
    void line(std::string_view text) override { lines.emplace_back(text); }
    int count(std::string_view prefix) const
    {
        return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
    }
    std::vector<std::string> lines;
};

using testsupport::spinUntil;

class FakeProviderCameras : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!pluginBuilt())
            SKIP_WHERE_MISSING() << "the fake camera provider was not built: GStreamer's development files were missing";
        ASSERT_EQ(cameras.list(), CAMERA_COUNT) << "the device monitor lists other cameras than the fake provider's";
    }

    void TearDown() override { qtplatform::GstCamera::finishStateChanges(); }

    qtplatform::FedCamera* camera(int index) { return cameras.cameraAt(index); }
    // The camera as the module holds it: its pipeline and what it read of the device.
    static qtplatform::GstCamera& module(qtplatform::FedCamera* camera) { return static_cast<qtplatform::GstCamera&>(camera->media()); }

    RecordingTrace trace;
    // The module's cameras as the program sees them.
    qtplatform::FedCameras cameras { [this] { return std::make_unique<qtplatform::GstCameras>(trace); }, trace };
};

TEST_F(FakeProviderCameras, areListedInOrderFacingWhereTheCameraStackSays)
{
    EXPECT_EQ(trace.lines.back(), "camera.list front back back back back");
    ASSERT_NE(camera(0), nullptr);
    EXPECT_EQ(module(camera(0)).name(), "Fake Front");
    EXPECT_EQ(camera(0)->position(), platform::CameraPosition::Front);
    EXPECT_EQ(module(camera(1)).name(), "Fake Rear");
    EXPECT_EQ(camera(1)->position(), platform::CameraPosition::Back);
    EXPECT_EQ(cameras.defaultCamera(), camera(0)) << "no source is marked default, so the first is";
    // The same cameras at the next step.
    qtplatform::FedCamera* rear = camera(1);
    ASSERT_EQ(cameras.list(), CAMERA_COUNT);
    EXPECT_EQ(camera(1), rear);
}

TEST_F(FakeProviderCameras, takeTheModeClosestToTheAppsRequest)
{
    platform::Camera* rear = camera(1);
    ASSERT_NE(rear, nullptr);
    rear->requestMode(580, 434, 30, true);
    EXPECT_EQ(rear->captureWidth(), 640);
    EXPECT_EQ(rear->captureHeight(), 480);
    EXPECT_EQ(trace.lines.back(), "camera.mode 580x434 -> 640x480");
    rear->requestMode(1200, 700, 30, true);
    EXPECT_EQ(trace.lines.back(), "camera.mode 1200x700 -> 1280x720");
}

// Off the stage a video is drawn at its own size, at its own turn; placed on the stage, smaller and
// turned, the frames come prepared for that: turned, and scaled to the pixels it covers.
TEST_F(FakeProviderCameras, deliverMovingFramesPreparedForTheirVideo)
{
    qtplatform::FedCamera* rear = camera(1);
    ASSERT_NE(rear, nullptr);
    rear->requestMode(580, 434, 30, true);
    auto owned = std::make_unique<display::VideoElement>(640, 480);
    display::VideoElement& video = *owned;
    rear->attach(video);
    ASSERT_TRUE(spinUntil([&] { return video.framesReceived() >= 3; })) << video.framesReceived() << " frames";
    EXPECT_EQ(video.frame().width(), 640);
    EXPECT_EQ(video.frame().height(), 480);
    EXPECT_EQ(video.frameTurn(), 0);
    EXPECT_TRUE(video.frame().knownOpaque());
    EXPECT_EQ(trace.count("camera.frame 640x480"), 1);
    const display::Picture first = video.frame();
    ASSERT_TRUE(spinUntil([&] { return video.frame().premultipliedData() != first.premultipliedData(); }));
    int differing = 0;
    for (int y = 0; y < 480; y += 4) {
        for (int x = 0; x < 640; x += 4)
            differing += first.pixel(x, y) != video.frame().pixel(x, y);
    }
    EXPECT_GT(differing, 0) << "two frames of a moving pattern are the same";

    display::Stage stage(400, 400);
    display::Element* area = stage.addChild(std::make_unique<display::Element>());
    area->setScale(0.5, 0.5);
    video.setRotation(90);
    video.setPosition(480, 0);
    area->addChild(std::move(owned));
    ASSERT_TRUE(spinUntil([&] { return video.frame().width() == 240 && video.frame().height() == 320; }))
        << video.frame().width() << "x" << video.frame().height();
    EXPECT_EQ(video.frameTurn(), 90);
    EXPECT_EQ(trace.count("camera.frame"), 1) << "one start, one first frame";
}

TEST_F(FakeProviderCameras, stopOnceNoVideoShowsThem)
{
    qtplatform::FedCamera* front = camera(0);
    ASSERT_NE(front, nullptr);
    auto video = std::make_unique<display::VideoElement>(640, 480);
    front->attach(*video);
    ASSERT_TRUE(spinUntil([&] { return video->framesReceived() >= 5; }));
    EXPECT_TRUE(module(front).streaming());
    video.reset();
    EXPECT_TRUE(spinUntil([&] { return !module(front).streaming(); })) << "the camera was not given back";
}

// A video wholly under an opaque still (the scan's) shows nothing of the camera, which rests until
// something of it can be seen again.
TEST_F(FakeProviderCameras, restWhileAStillCoversTheirVideo)
{
    qtplatform::FedCamera* rear = camera(1);
    ASSERT_NE(rear, nullptr);
    display::Element area;
    auto* video = area.addChild(std::make_unique<display::VideoElement>(640, 480));
    rear->attach(*video);
    ASSERT_TRUE(spinUntil([&] { return video->framesReceived() >= 3; }));
    auto* still = area.addChild(std::make_unique<display::PictureElement>(display::Picture(640, 480, 0xFFFFFFFF)));
    EXPECT_TRUE(spinUntil([&] { return !module(rear).streaming(); })) << "the covered camera streams on";
    ASSERT_TRUE(qtplatform::GstCamera::finishStateChanges());
    const int shown = video->framesReceived();
    still->setVisible(false);
    EXPECT_TRUE(spinUntil([&] { return video->framesReceived() >= shown + 3; })) << "the camera did not resume once uncovered";
    EXPECT_EQ(trace.count("camera.frame"), 2) << "a start of its own, with its first frame";
}

// The stream converts its frames whatever the main thread does: busy when the stream starts (a
// first screen drawn on a slow phone) and for a while after, it finds frames waiting once free.
TEST_F(FakeProviderCameras, streamOnThroughABusyMainThread)
{
    qtplatform::FedCamera* rear = camera(1);
    ASSERT_NE(rear, nullptr);
    display::VideoElement video(640, 480);
    rear->attach(video);
    // The main thread stays busy, handling no event, until the stream has converted frames of
    // its own accord; the bound only ends a stream that waits for the main thread.
    QElapsedTimer busy;
    busy.start();
    while (module(rear).framesConverted() <= 5 && busy.elapsed() < 30000)
        QThread::msleep(5);
    EXPECT_GT(module(rear).framesConverted(), 5) << "the stream waited for the main thread";
    EXPECT_TRUE(spinUntil([&] { return video.framesReceived() >= 10; })) << video.framesReceived() << " frames";
}

// In the background the pipeline stops (a phone takes the camera from background apps); back in
// the foreground the same camera resumes for the same video, with a first frame of its own.
TEST_F(FakeProviderCameras, stopInTheBackgroundAndResumeOnReturn)
{
    qtplatform::FedCamera* rear = camera(1);
    ASSERT_NE(rear, nullptr);
    display::VideoElement video(640, 480);
    rear->attach(video);
    ASSERT_TRUE(spinUntil([&] { return video.framesReceived() >= 3; }));
    cameras.setForeground(false);
    EXPECT_FALSE(module(rear).streaming());
    ASSERT_TRUE(qtplatform::GstCamera::finishStateChanges());
    const int64_t converted = module(rear).framesConverted();
    spinUntil([] { return false; }, 300);
    EXPECT_EQ(module(rear).framesConverted(), converted) << "frames came in the background";
    const int shown = video.framesReceived();
    cameras.setForeground(true);
    EXPECT_TRUE(module(rear).streaming());
    EXPECT_TRUE(spinUntil([&] { return video.framesReceived() >= shown + 3; }));
    EXPECT_EQ(trace.count("camera.frame"), 2);
}

// How many columns of the picture's top half show one colour all the way down, of those looked at:
// the test pattern's bars are upright, so an upright picture has them all so, a turned one few.
double uprightColumns(const display::Picture& picture)
{
    int upright = 0, looked = 0;
    for (int x = 4; x < picture.width(); x += 8) {
        ++looked;
        const uint32_t top = picture.pixel(x, picture.height() / 10);
        const uint32_t middle = picture.pixel(x, picture.height() / 2);
        int worst = 0;
        for (int shift : { 0, 8, 16 })
            worst = std::max(worst, std::abs(int(top >> shift & 0xFF) - int(middle >> shift & 0xFF)));
        upright += worst <= 24;
    }
    return double(upright) / looked;
}

// A sensor mounted turned delivers the scene turned back; the camera turns it upright before the
// app's own turn, and its capture size is the upright picture's.
TEST_F(FakeProviderCameras, showTheSceneUprightOnAnySensor)
{
    const std::pair<int, int> mounted[] = { { 1, 0 }, { 2, 90 }, { 3, 180 }, { 4, 270 } };
    for (const auto& [index, rotation] : mounted) {
        SCOPED_TRACE(rotation);
        qtplatform::FedCamera* turned = camera(index);
        ASSERT_NE(turned, nullptr);
        EXPECT_EQ(module(turned).mountingRotation(), rotation);
        turned->requestMode(580, 434, 30, true);
        EXPECT_EQ(turned->captureWidth(), 640);
        EXPECT_EQ(turned->captureHeight(), 480);
        auto video = std::make_unique<display::VideoElement>(640, 480);
        turned->attach(*video);
        ASSERT_TRUE(spinUntil([&] { return video->framesReceived() >= 2; }));
        ASSERT_EQ(video->frame().width(), 640);
        ASSERT_EQ(video->frame().height(), 480);
        EXPECT_EQ(video->frameTurn(), 0) << "the mounting is turned in whole before the video's own turn";
        EXPECT_GT(uprightColumns(video->frame()), 0.9);
        video.reset();
        EXPECT_TRUE(spinUntil([&] { return !module(turned).streaming(); }));
    }
}

// The real program, without --camera, on these cameras.
class FakeProviderProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!pluginBuilt())
            SKIP_WHERE_MISSING() << "the fake camera provider was not built: GStreamer's development files were missing";
        ASSERT_TRUE(folder.isValid());
    }

    CameraProgramRun run(const QString& script)
    {
        // The registry this process built already: a program that had to scan every plugin first
        // would start its camera on a main thread still busy with that.
        return runCameraProgram(providerEnvironment(qEnvironmentVariable("GST_REGISTRY")), script, 120000,
            folder.filePath("trace.txt"));
    }

    QImage shot(const QString& name) const { return QImage(folder.filePath(name)); }
    QString path(const QString& name) const { return folder.filePath(name); }

    QTemporaryDir folder;
};

TEST_F(FakeProviderProgram, showsTheBackCameraLiveAndScansARealFrame)
{
    const QString script = QString("press maleBtn\npress makeBtn\nwait 5000\nshot %1\nwait 1000\nshot %2\nwait 1000\n"
                                   "shot %3\npress scanBtn\nwait 300\nshot %4\nwait 1000\nshot %5\ndump\nquit\n")
                               .arg(path("live1.png"), path("live2.png"), path("live3.png"), path("still1.png"),
                                   path("still2.png"));
    const CameraProgramRun result = run(script);
    ASSERT_TRUE(result.finished) << "the program hung";
    ASSERT_FALSE(result.crashed) << result.err.toStdString();
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    SCOPED_TRACE(result.err.toStdString() + result.trace.join('\n').toStdString());
    EXPECT_TRUE(result.trace.contains("camera.mode 580x434 -> 640x480")) << result.trace.join('\n').toStdString();
    EXPECT_TRUE(result.trace.contains("camera.connect back 640x480")) << result.trace.join('\n').toStdString();

    const QRect area = pictureArea();
    // On a loaded machine a second may pass without a new frame shown; over two it may not.
    const int changed = std::max(differingPixels(shot("live1.png"), shot("live2.png"), area),
        differingPixels(shot("live2.png"), shot("live3.png"), area));
    EXPECT_GT(changed, 100) << "the picture area is not live";
    // The still is what the camera showed: a frame of the pattern, no longer moving. The scan's net
    // comes down over the area from the top, so the bottom strip between the glowing corner marks
    // shows the still for a while.
    const QRect strip(area.left() + 80, area.bottom() - 90, area.width() - 160, 80);
    EXPECT_EQ(differingPixels(shot("still1.png"), shot("still2.png"), strip), 0);
    EXPECT_GE(coloursIn(shot("still1.png"), strip), 3);
    bool still = false;
    for (const QJsonValue& content : result.lastDump()["videoCont"].toArray())
        still = still || content.toObject()["kind"].toString() == "still";
    EXPECT_TRUE(still);
}

TEST_F(FakeProviderProgram, switchesToTheFrontCameraAndBack)
{
    const CameraProgramRun result = run("press maleBtn\npress makeBtn\nwait 1500\npress cameraBtn\nwait 1500\n"
                                        "press cameraBtn\nwait 1500\nquit\n");
    ASSERT_TRUE(result.finished) << "the program hung";
    ASSERT_FALSE(result.crashed) << result.err.toStdString();
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    QStringList connects;
    for (const QString& line : result.trace) {
        if (line.startsWith("camera.connect"))
            connects << line;
    }
    EXPECT_EQ(connects,
        QStringList({ "camera.connect back 640x480", "camera.connect front 640x480", "camera.connect back 640x480" }));
}

}

int main(int argc, char** argv)
{
    // The provider must be in place before GStreamer first looks for cameras.
    QTemporaryDir registry;
    const QProcessEnvironment environment = providerEnvironment(registry.filePath("registry.bin"));
    for (const char* name : { "GST_PLUGIN_PATH", "GST_REGISTRY", "SCANBOOTH_FAKE_CAMERAS", "GST_PLUGIN_FEATURE_RANK" })
        qputenv(name, environment.value(name).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Build this process's registry now: each case runs in a process of its own, and a program
    // started by the first case would otherwise scan every plugin as its camera starts.
    gst_init(nullptr, nullptr);
    testing::InitGoogleTest(&argc, argv);
    return testsupport::exitCodeOf(RUN_ALL_TESTS());
}
