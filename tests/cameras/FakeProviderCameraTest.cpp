// The real camera backend (Qt Multimedia on GStreamer) on cameras of our own device provider: live
// test patterns that Qt lists and streams like any camera, with no device node. The provider is
// loaded through GST_PLUGIN_PATH, set here before Qt's multimedia backend starts.

#include "CameraProgram.h"
#include "EventLoop.h"

#include "platform/display/VideoElement.h"
#include "platform/qt/cameras/QtCameras.h"

#include <QCameraDevice>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QThread>
#include <QVideoFrame>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const QString YUYV_MODES = "video/x-raw,format=YUY2,width=640,height=480,framerate=30/1;"
                           "video/x-raw,format=YUY2,width=1280,height=720,framerate=30/1;"
                           "video/x-raw,format=YUY2,width=320,height=240,framerate=30/1";
// A phone's two cameras, the front one listed first, as a phone's camera stack lists them.
const QString CAMERAS = "Fake Front|front|" + YUYV_MODES + "#Fake Rear|back|" + YUYV_MODES;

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
    // The machine's other providers stay out: one that cannot reach its server (PipeWire, the sound
    // server) makes the whole device monitor fail to start, and Qt then lists every camera anew on
    // each question.
    environment.insert("GST_PLUGIN_FEATURE_RANK", "pipewiredeviceprovider:NONE,pulsedeviceprovider:NONE,v4l2deviceprovider:NONE");
    environment.insert("QT_MEDIA_BACKEND", "gstreamer");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    return environment;
}

class RecordingTrace final : public platform::Trace {
public:
    void line(std::string_view text) override { lines.emplace_back(text); }
    std::vector<std::string> lines;
};

using testsupport::spinUntil;

class FakeProviderCameras : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!pluginBuilt())
            GTEST_SKIP() << "the fake camera provider was not built: GStreamer's development files were missing";
        QStringList names;
        for (const QCameraDevice& input : QMediaDevices::videoInputs())
            names << input.description() + "/" + input.id();
        ASSERT_EQ(cameras.count(), 2) << "Qt lists other cameras than the fake provider's: " << names.join(", ").toStdString();
    }

    RecordingTrace trace;
    qtplatform::QtCameras cameras { trace };
};

TEST_F(FakeProviderCameras, areListedWithTheirFormats)
{
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    ASSERT_EQ(inputs.size(), 2);
    EXPECT_EQ(inputs[0].description(), "Fake Front");
    EXPECT_EQ(inputs[1].description(), "Fake Rear");
    for (const QCameraDevice& input : inputs) {
        ASSERT_EQ(input.videoFormats().size(), 3) << input.description().toStdString();
        for (const QCameraFormat& format : input.videoFormats()) {
            EXPECT_EQ(format.pixelFormat(), QVideoFrameFormat::Format_YUYV);
            EXPECT_EQ(format.maxFrameRate(), 30);
        }
    }
}

// Qt reports no position for these; the camera stack's location property says where each faces.
TEST_F(FakeProviderCameras, faceWhereTheCameraStackSays)
{
    ASSERT_NE(cameras.cameraAt(0), nullptr);
    ASSERT_NE(cameras.cameraAt(1), nullptr);
    EXPECT_EQ(cameras.cameraAt(0)->position(), platform::CameraPosition::Front);
    EXPECT_EQ(cameras.cameraAt(1)->position(), platform::CameraPosition::Back);
}

TEST_F(FakeProviderCameras, takeTheModeClosestToTheAppsRequest)
{
    platform::Camera* camera = cameras.cameraAt(1);
    ASSERT_NE(camera, nullptr);
    camera->requestMode(580, 434, 30, true);
    EXPECT_EQ(camera->captureWidth(), 640);
    EXPECT_EQ(camera->captureHeight(), 480);
    EXPECT_EQ(trace.lines.back(), "camera.mode 580x434 -> 640x480");
}

TEST_F(FakeProviderCameras, deliverMovingFramesAtTheCamerasRate)
{
    auto* camera = dynamic_cast<qtplatform::QtCamera*>(cameras.cameraAt(1));
    ASSERT_NE(camera, nullptr);
    camera->requestMode(580, 434, 30, true);
    // The stream's own timestamps tell its rate, whatever the load on this machine.
    std::vector<qint64> starts;
    QObject context;
    QObject::connect(camera->sink(), &QVideoSink::videoFrameChanged, &context,
        [&](const QVideoFrame& frame) { starts.push_back(frame.startTime()); }, Qt::DirectConnection);
    display::VideoElement video(640, 480);
    camera->attach(video);
    ASSERT_TRUE(spinUntil([&] { return video.framesReceived() >= 30; }))
        << video.framesReceived() << " frames shown of " << starts.size() << " the sink had";
    const display::Picture first = video.frame();
    ASSERT_TRUE(spinUntil([&] { return video.frame().premultipliedData() != first.premultipliedData(); }));
    EXPECT_EQ(video.frame().width(), 640);
    EXPECT_EQ(video.frame().height(), 480);
    EXPECT_TRUE(video.frame().knownOpaque());

    int differing = 0;
    for (int y = 0; y < 480; y += 4) {
        for (int x = 0; x < 640; x += 4)
            differing += first.pixel(x, y) != video.frame().pixel(x, y);
    }
    EXPECT_GT(differing, 0) << "two frames of a moving pattern are the same";

    QObject::disconnect(camera->sink(), nullptr, &context, nullptr);
    ASSERT_GE(starts.size(), 10u);
    std::vector<qint64> gaps;
    for (size_t i = 1; i < starts.size(); ++i)
        gaps.push_back(starts[i] - starts[i - 1]);
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    // A frame a slow consumer missed leaves one wider gap; the typical gap is the camera's own.
    EXPECT_NEAR(double(gaps[gaps.size() / 2]), 1e6 / 30, 1500);
}

TEST_F(FakeProviderCameras, stopOnceNoVideoShowsThem)
{
    auto* camera = dynamic_cast<qtplatform::QtCamera*>(cameras.cameraAt(0));
    ASSERT_NE(camera, nullptr);
    auto video = std::make_unique<display::VideoElement>(640, 480);
    camera->attach(*video);
    // Several frames: the stream runs (Qt 6.4 can stall a stream after its first frame on a busy
    // machine until it is restarted, and stopping it then can hang its teardown).
    ASSERT_TRUE(spinUntil([&] { return video->framesReceived() >= 5; }));
    EXPECT_TRUE(camera->streaming());
    video.reset();
    EXPECT_TRUE(spinUntil([&] { return !camera->streaming(); })) << "the camera was not given back";
}

// Qt 6.4's GStreamer renderer waits a second for the main thread when a stream starts, then gives
// up on that stream for good. A busy main thread at that moment must not leave the camera dark: the
// watchdog restarts the quiet stream with a sink set afresh. The fixture's cameras are new objects
// for devices that earlier tests streamed from.
TEST_F(FakeProviderCameras, recoverFromAMainThreadBusyAsTheyStart)
{
    auto* camera = dynamic_cast<qtplatform::QtCamera*>(cameras.cameraAt(1));
    ASSERT_NE(camera, nullptr);
    display::VideoElement video(640, 480);
    camera->attach(video);
    // The stream's start due (the camera starts once its screen could be drawn)...
    spinUntil([] { return false; }, 150);
    // ...and the main thread busy past Qt's wait: a first screen being drawn on a slow phone.
    QThread::msleep(2500);
    EXPECT_TRUE(spinUntil([&] { return video.framesReceived() >= 10; })) << video.framesReceived() << " frames";
}

// The real program, without --camera, on these cameras.
class FakeProviderProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!pluginBuilt())
            GTEST_SKIP() << "the fake camera provider was not built: GStreamer's development files were missing";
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
    // The provider must be in place before Qt's multimedia backend first looks for cameras.
    QTemporaryDir registry;
    const QProcessEnvironment environment = providerEnvironment(registry.filePath("registry.bin"));
    for (const char* name : { "GST_PLUGIN_PATH", "GST_REGISTRY", "SCANBOOTH_FAKE_CAMERAS", "GST_PLUGIN_FEATURE_RANK", "QT_MEDIA_BACKEND" })
        qputenv(name, environment.value(name).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Build this process's registry now: each case runs in a process of its own, and a program
    // started by the first case would otherwise scan every plugin on its main thread as its camera
    // starts.
    QMediaDevices::videoInputs();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
