// The real program on PipeWire cameras, as Linux phones deliver them: a private session per test,
// cameras provided to it by a client of our own, and the app's real cameras finding them through
// GStreamer's PipeWire device provider. Each test reports skipped where the session cannot start.

#include "CameraProgram.h"
#include "PipeWireSession.h"
#include "Skipping.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class PipeWireCameras : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString why;
        if (!session.start(why))
            SKIP_WHERE_MISSING() << "no PipeWire session: " << why.toStdString();
        ASSERT_TRUE(folder.isValid());
    }

    void addCamera(const QString& description, const QString& location, const QStringList& more = {})
    {
        QString why;
        ASSERT_TRUE(session.addCamera(description, location, why, more)) << why.toStdString();
    }

    CameraProgramRun run(const QString& script, const std::function<void(QProcess&)>& whileRunning = {})
    {
        return runCameraProgram(session.clientEnvironment(), script, 120000, folder.filePath("trace.txt"), whileRunning);
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    QImage shot(const QString& name) const { return QImage(folder.filePath(name)); }

    PipeWireSession session;
    QTemporaryDir folder;
};

bool hasStill(const CameraProgramRun& run)
{
    for (const QJsonValue& content : run.lastDump()["videoCont"].toArray()) {
        if (content.toObject()["kind"].toString() == "still")
            return true;
    }
    return false;
}

// The scan's net comes down from the top; the bottom strip between the corner marks shows the
// still for a while after the press.
QRect stillStrip()
{
    const QRect area = pictureArea();
    return QRect(area.left() + 80, area.bottom() - 90, area.width() - 160, 80);
}

// The picture area below the camera button and between the corner marks: what the camera shows
// and nothing of the artwork.
QRect cameraView()
{
    const QRect area = pictureArea();
    return QRect(area.left() + 80, area.top() + 110, area.width() - 160, area.height() - 140);
}

// The trace lines of a run that begin so.
QStringList traced(const CameraProgramRun& run, const QString& prefix)
{
    QStringList lines;
    for (const QString& line : run.trace) {
        if (line.startsWith(prefix))
            lines << line;
    }
    return lines;
}

QStringList connects(const CameraProgramRun& run)
{
    return traced(run, "camera.connect");
}

TEST_F(PipeWireCameras, theBackCameraIsShownLiveAndScanned)
{
    addCamera("FrontCamera", "front");
    addCamera("RearCamera", "back");
    // The shots come after the watchdog's first restart, which mends a first start that stalled on
    // a busy machine.
    const CameraProgramRun result = run(QString("press maleBtn\npress makeBtn\nwait 5000\nshot %1\nwait 1000\nshot %2\n"
                                                "wait 1000\nshot %3\npress scanBtn\nwait 300\nshot %4\ndump\nquit\n")
                                            .arg(path("live1.png"), path("live2.png"), path("live3.png"), path("still.png")));
    ASSERT_TRUE(result.finished) << "the program hung";
    ASSERT_FALSE(result.crashed) << result.err.toStdString();
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    SCOPED_TRACE(result.err.toStdString() + result.trace.join('\n').toStdString());
    EXPECT_TRUE(result.trace.contains("camera.connect back 640x480"));
    const int changed = std::max(differingPixels(shot("live1.png"), shot("live2.png"), pictureArea()),
        differingPixels(shot("live2.png"), shot("live3.png"), pictureArea()));
    EXPECT_GT(changed, 100) << "the picture area is not live";
    EXPECT_GE(coloursIn(shot("still.png"), stillStrip()), 3);
    EXPECT_TRUE(hasStill(result));
}

// A camera that goes away while shown (its provider killed) or stalls: the picture area keeps the
// last frame, and the scan takes it as its still.
TEST_F(PipeWireCameras, aCameraThatGoesOrStallsLeavesItsLastFrame)
{
    struct Case {
        const char* name;
        std::function<void(PipeWireSession&)> fault;
    };
    const Case cases[] = {
        { "gone", [](PipeWireSession& s) { s.removeCamera("RearCamera"); } },
        { "stalled", [](PipeWireSession& s) { s.stallCamera("RearCamera", true); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addCamera("RearCamera", "back");
        // The fault comes once the camera has been shown for a while (the first dump): long enough for a
        // first start that stalled to have been restarted.
        const CameraProgramRun result = run(QString("press maleBtn\npress makeBtn\nwait 4500\ndump\nwait 3000\nshot %1\n"
                                                    "press scanBtn\nwait 300\nshot %2\nwait 9000\ndump\nquit\n")
                                                .arg(path("after.png"), path("still.png")),
            [&](QProcess& program) {
                if (waitForALine(program, 60000))
                    c.fault(session);
            });
        ASSERT_TRUE(result.finished) << "the program hung";
        ASSERT_FALSE(result.crashed) << result.err.toStdString();
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        SCOPED_TRACE(result.trace.join('\n').toStdString());
        EXPECT_EQ(connects(result), QStringList { "camera.connect back 640x480" });
        EXPECT_GE(coloursIn(shot("after.png"), cameraView()), 3) << "the last frame is gone";
        EXPECT_GE(coloursIn(shot("still.png"), stillStrip()), 3);
        session.stallCamera("RearCamera", false);
        session.removeCamera("RearCamera");
    }
}

// A camera provided once the app runs is found by the next camera step: here the switch from the
// front camera, the only one at start, to the back one that came later.
TEST_F(PipeWireCameras, aCameraThatAppearsAfterStartIsFoundByTheNextStep)
{
    addCamera("FrontCamera", "front");
    // The back camera comes once the first step has found the front one alone (the first dump);
    // the switch waits for it (the second).
    const CameraProgramRun result = run(QString("press maleBtn\npress makeBtn\nwait 500\ndump\nwait 3000\ndump\n"
                                                "press cameraBtn\nwait 5000\nshot %1\nwait 1000\nshot %2\nwait 1000\n"
                                                "shot %3\nquit\n")
                                            .arg(path("live1.png"), path("live2.png"), path("live3.png")),
        [&](QProcess& program) {
            if (waitForALine(program, 60000))
                addCamera("RearCamera", "back");
        });
    ASSERT_TRUE(result.finished) << "the program hung";
    ASSERT_FALSE(result.crashed) << result.err.toStdString();
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    SCOPED_TRACE(result.err.toStdString() + result.trace.join('\n').toStdString());
    EXPECT_EQ(connects(result), QStringList({ "camera.connect front 640x480", "camera.connect back 640x480" }));
    EXPECT_TRUE(result.trace.contains("camera.list front"));
    EXPECT_TRUE(result.trace.contains("camera.list front back") || result.trace.contains("camera.list back front"));
    const int changed = std::max(differingPixels(shot("live1.png"), shot("live2.png"), pictureArea()),
        differingPixels(shot("live2.png"), shot("live3.png"), pictureArea()));
    EXPECT_GT(changed, 100) << "the picture area is not live";
}

// Cameras as webcams and phones' sensors offer themselves: MJPEG alone (most webcams' larger
// modes), and raw frames of odd sizes in every format, each shown live.
TEST_F(PipeWireCameras, camerasOfEveryFormatAndSizeAreShownLive)
{
    struct Case {
        const char* modes;
        const char* connect;
    };
    const Case cases[] = {
        { "MJPG:1280x720", "camera.connect back 1280x720" },
        { "MJPG:641x481", "camera.connect back 641x481" },
        { "I420:641x481", "camera.connect back 641x481" },
        { "NV12:638x478", "camera.connect back 638x478" },
        { "NV12:641x481", "camera.connect back 641x481" },
        { "YUY2:641x481", "camera.connect back 641x481" },
        { "BGRx:639x479", "camera.connect back 639x479" },
        { "I420:1x1", "camera.connect back 1x1" },
        { "YUY2:2x2", "camera.connect back 2x2" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modes);
        addCamera("RearCamera", "back", { "", c.modes });
        const CameraProgramRun result = run(QString("press maleBtn\nwait 3000\nshot %1\nwait 700\nshot %2\nquit\n").arg(path("a.png"), path("b.png")));
        ASSERT_TRUE(result.finished) << "the program hung";
        ASSERT_FALSE(result.crashed) << result.err.toStdString();
        SCOPED_TRACE(result.err.toStdString() + result.trace.join('\n').toStdString());
        EXPECT_TRUE(result.trace.contains(c.connect));
        EXPECT_EQ(traced(result, "camera.frame").size(), 1) << "no frame was shown";
        const QSize size = QString(c.modes).section(':', 1).split('x').size() == 2
            ? QSize(QString(c.modes).section(':', 1).section('x', 0, 0).toInt(), QString(c.modes).section(':', 1).section('x', 1).toInt())
            : QSize();
        // A camera of a few pixels shows a video of a few units; one of a picture's size fills the area.
        if (size.width() > 100)
            EXPECT_GT(differingPixels(shot("a.png"), shot("b.png"), cameraView()), 100) << "the picture area is not live";
        session.removeCamera("RearCamera");
    }
}

// Where the pattern's red corner (the sensor's top left) lands in the picture area, as the
// quadrant holding most of its red.
QString redQuadrant(const QImage& shot)
{
    const QRect area = pictureArea();
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    int counts[2][2] = {};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qRed(p) > 160 && qGreen(p) < 90 && qBlue(p) < 90)
                ++counts[y > area.center().y()][x > area.center().x()];
        }
    }
    int bestY = 0, bestX = 0;
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
            if (counts[y][x] > counts[bestY][bestX])
                bestY = y, bestX = x;
        }
    }
    if (counts[bestY][bestX] < 200)
        return "none";
    return QString(bestY ? "bottom" : "top") + (bestX ? " right" : " left");
}

// A sensor's mounting is turned in whole before the video's own quarter turn (clockwise for the back
// camera, anticlockwise for the front): the sensor's top left lands where both turns take it.
TEST_F(PipeWireCameras, everyMountingIsTurnedBeforeTheVideosOwnTurn)
{
    struct Case {
        const char* location;
        int rotation;
        const char* corner;
    };
    const Case cases[] = {
        { "back", 0, "top right" }, { "back", 90, "bottom right" }, { "back", 180, "bottom left" }, { "back", 270, "top left" },
        { "front", 0, "bottom left" }, { "front", 90, "top left" }, { "front", 180, "top right" }, { "front", 270, "bottom right" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.rotation));
        addCamera("MountedCamera", c.location, { QString::number(c.rotation), "YUY2:640x480", "marked" });
        const CameraProgramRun result = run(QString("press maleBtn\nwait 2500\nshot %1\nquit\n").arg(path("mounted.png")));
        ASSERT_TRUE(result.finished) << "the program hung";
        ASSERT_FALSE(result.crashed) << result.err.toStdString();
        SCOPED_TRACE(result.err.toStdString() + result.trace.join('\n').toStdString());
        const bool sideways = c.rotation == 90 || c.rotation == 270;
        EXPECT_TRUE(result.trace.contains(QString("camera.connect ") + c.location + (sideways ? " 480x640" : " 640x480")));
        EXPECT_EQ(redQuadrant(shot("mounted.png")), c.corner);
        session.removeCamera("MountedCamera");
    }
}

// The first frame under PipeWire once crashed the program in Qt's frame conversion. Many short
// runs, each a fresh start on the session's camera.
TEST_F(PipeWireCameras, manyStartsOnTheCameraNeverCrash)
{
    addCamera("RearCamera", "back");
    const int runs = qEnvironmentVariableIntValue("SCANBOOTH_CAMERA_RUNS") > 0 ? qEnvironmentVariableIntValue("SCANBOOTH_CAMERA_RUNS") : 10;
    int crashes = 0;
    int hangs = 0;
    int criticals = 0;
    int connected = 0;
    for (int i = 0; i < runs; ++i) {
        const CameraProgramRun result = run("press maleBtn\nwait 1500\ndump\nquit\n");
        connected += result.trace.contains("camera.connect back 640x480");
        crashes += result.crashed;
        hangs += !result.finished;
        criticals += result.err.contains("CRITICAL");
        if (result.crashed || !result.finished)
            ADD_FAILURE() << "run " << i << ": " << result.err.toStdString();
    }
    RecordProperty("runs", runs);
    std::printf("%d runs: %d crashes, %d hangs, %d with a GLib critical\n", runs, crashes, hangs, criticals);
    EXPECT_EQ(connected, runs) << "some runs did not find the camera";
    EXPECT_EQ(crashes, 0);
    EXPECT_EQ(hangs, 0);
}

}
