// The real program on PipeWire cameras, as Linux phones deliver them: a private session per test,
// cameras provided to it by GStreamer, and the app's own cameras left to Qt's GStreamer backend
// with its PipeWire device provider. Each test reports skipped where the session cannot start.

#include "CameraProgram.h"
#include "PipeWireSession.h"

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
            GTEST_SKIP() << "no PipeWire session: " << why.toStdString();
        ASSERT_TRUE(folder.isValid());
    }

    void addCamera(const QString& description, const QString& location)
    {
        QString why;
        ASSERT_TRUE(session.addCamera(description, location, why)) << why.toStdString();
    }

    CameraProgramRun run(const QString& script, const std::function<void()>& whileRunning = {})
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

TEST_F(PipeWireCameras, theBackCameraIsShownLiveAndScanned)
{
    addCamera("FrontCamera", "front");
    addCamera("RearCamera", "back");
    const CameraProgramRun result = run(QString("press maleBtn\npress makeBtn\nwait 2500\nshot %1\nwait 1000\nshot %2\n"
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
        const CameraProgramRun result = run(QString("press maleBtn\npress makeBtn\nwait 5000\nshot %1\npress scanBtn\n"
                                                    "wait 300\nshot %2\nwait 9000\ndump\nquit\n")
                                                .arg(path("after.png"), path("still.png")),
            [&] {
                QThread::msleep(2500);
                c.fault(session);
            });
        ASSERT_TRUE(result.finished) << "the program hung";
        ASSERT_FALSE(result.crashed) << result.err.toStdString();
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_GE(coloursIn(shot("after.png"), pictureArea()), 3) << "the last frame is gone";
        EXPECT_GE(coloursIn(shot("still.png"), stillStrip()), 3);
        session.stallCamera("RearCamera", false);
        session.removeCamera("RearCamera");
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
