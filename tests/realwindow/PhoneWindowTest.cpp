// The real program in a real X window, treated as a phone's shell treats an app: its window
// unmapped and mapped again, closed, and shown on a dense screen (QT_SCALE_FACTOR=2 on 1280x1024),
// where the whole window and every control must still be on the screen and pressable.

#include "ChildProcess.h"
#include "ProgramRun.h"
#include "TraceWatcher.h"
#include "XvfbServer.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QRect>
#include <QRectF>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int TOOL_TIMEOUT_MS = 15000;
constexpr int DUMP_TIMEOUT_MS = 30000;
constexpr int SETTLE_MS = 300;
// Only a program that does not end at all comes near it; the time it takes is printed.
constexpr int END_TIMEOUT_MS = 10000;
constexpr double STAGE_W = 640;
constexpr double STAGE_H = 1136;

class PhoneWindow : public ::testing::Test {
protected:
    // Starts Xvfb with a screen of `screen` and the app on it with `scale`.
    void startApp(const QString& screen, const QString& scale)
    {
        _xdotool = QStandardPaths::findExecutable("xdotool");
        if (_xdotool.isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
        QString why;
        if (!_x.start(screen, why))
            GTEST_SKIP() << why.toStdString();
        ASSERT_TRUE(_folder.isValid());
        _clock.start();
        _trace = std::make_unique<TraceWatcher>(_folder.filePath("trace.txt"), _clock);
        QProcessEnvironment environment = _x.clientEnvironment();
        environment.insert("QT_SCALE_FACTOR", scale);
        _app.setProcessEnvironment(environment);
        _app.start(SCANBOOTH_BINARY, { "--camera", "back:640x480", "--seed", "5", "--trace", _folder.filePath("trace.txt"), "--script", "-" });
        ASSERT_TRUE(_app.waitForStarted(TOOL_TIMEOUT_MS)) << "scanbooth did not start: " << _app.errorString().toStdString();
        _state = stateAfter(SETTLE_MS);
        _window = xdotool({ "search", "--sync", "--onlyvisible", "--name", "^scanbooth$" }).out.split('\n').first().trimmed();
        ASSERT_FALSE(_window.isEmpty());
    }

    void TearDown() override
    {
        if (_app.state() != QProcess::NotRunning) {
            _app.write("quit\n");
            _app.closeWriteChannel();
            _app.waitForFinished(TOOL_TIMEOUT_MS);
        }
        stopChild(_app);
    }

    QJsonObject stateAfter(int ms)
    {
        _app.write(QByteArray("wait ") + QByteArray::number(ms) + "\ndump\n");
        QString line;
        if (!readLineFrom(_app, line, DUMP_TIMEOUT_MS + ms)) {
            ADD_FAILURE() << "no state from scanbooth: " << _app.readAllStandardError().toStdString();
            return {};
        }
        return testsupport::dumpFrom(line);
    }

    ChildResult xdotool(const QStringList& arguments)
    {
        ChildResult result = runChild(_xdotool, arguments, _x.clientEnvironment(), TOOL_TIMEOUT_MS);
        EXPECT_EQ(result.exitCode, 0) << "xdotool " << arguments.join(' ').toStdString() << ": " << result.err.toStdString();
        return result;
    }

    QRect geometry()
    {
        QRect g;
        for (const QString& line : xdotool({ "getwindowgeometry", "--shell", _window }).out.split('\n')) {
            const int value = line.section('=', 1).toInt();
            if (line.startsWith("X="))
                g.moveLeft(value);
            else if (line.startsWith("Y="))
                g.moveTop(value);
            else if (line.startsWith("WIDTH="))
                g.setWidth(value);
            else if (line.startsWith("HEIGHT="))
                g.setHeight(value);
        }
        return g;
    }

    XvfbServer _x;
    QString _xdotool;
    QTemporaryDir _folder;
    QElapsedTimer _clock;
    std::unique_ptr<TraceWatcher> _trace;
    QProcess _app;
    QJsonObject _state;
    QString _window;
};

TEST_F(PhoneWindow, isSilentWhileUnmappedAndEndsAtOnceWhenClosed)
{
    startApp("1024x1024", "1");
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_EQ(_state["volume"].toDouble(), 1.0);
    xdotool({ "windowunmap", "--sync", _window });
    EXPECT_EQ(stateAfter(SETTLE_MS)["volume"].toDouble(), 0.0) << "the unmapped window's music plays on";
    xdotool({ "windowmap", "--sync", _window });
    EXPECT_EQ(stateAfter(SETTLE_MS)["volume"].toDouble(), 1.0) << "the music did not come back with the window";

    // Closed in the middle of a scan, while the script lets time pass.
    stateAfter(0);
    _app.write("press maleBtn\npress makeBtn\npress scanBtn\nwait 30000\n");
    QElapsedTimer ending;
    ending.start();
    const ChildResult close = runChild(SCREEN_TOOL_BINARY, { "close", _window }, _x.clientEnvironment(), TOOL_TIMEOUT_MS);
    ASSERT_EQ(close.exitCode, 0) << close.err.toStdString();
    ASSERT_TRUE(_app.waitForFinished(END_TIMEOUT_MS)) << "closing the window did not end the program";
    std::printf("figures: closing the window ended the program in %lld ms\n", static_cast<long long>(ending.elapsed()));
    EXPECT_EQ(_app.exitStatus(), QProcess::NormalExit) << "it crashed while ending";
    EXPECT_EQ(_app.exitCode(), 0);
}

TEST_F(PhoneWindow, onADenseScreenTheWindowAndEveryControlAreOnTheScreenAndPress)
{
    startApp("1280x1024", "2");
    if (IsSkipped() || HasFatalFailure())
        return;
    const QRect window = geometry();
    std::printf("figures: at a scale of 2 on 1280x1024 the window is %dx%d at %d,%d\n", window.width(), window.height(),
        window.x(), window.y());
    ASSERT_TRUE(QRect(0, 0, 1280, 1024).contains(window)) << "the window is larger than the screen";
    const QJsonObject elements = _state["elements"].toObject();
    int controls = 0;
    for (auto it = elements.begin(); it != elements.end(); ++it) {
        const QJsonObject e = it.value().toObject();
        if (!it.key().endsWith("Btn") || !e["shown"].toBool())
            continue;
        ++controls;
        const QRectF r(e["x"].toDouble(), e["y"].toDouble(), e["w"].toDouble(), e["h"].toDouble());
        EXPECT_TRUE(QRectF(0, 0, STAGE_W, STAGE_H).contains(r)) << it.key().toStdString() << " is off the stage";
    }
    EXPECT_GE(controls, 2);

    // The stage is scaled to fit the window and centred; a press at maleBtn's centre reaches it.
    const QJsonObject male = elements["maleBtn"].toObject();
    const double scale = std::min(window.width() / STAGE_W, window.height() / STAGE_H);
    const double left = (window.width() - STAGE_W * scale) / 2, top = (window.height() - STAGE_H * scale) / 2;
    const int x = window.x() + int(std::lround(left + (male["x"].toDouble() + male["w"].toDouble() / 2) * scale));
    const int y = window.y() + int(std::lround(top + (male["y"].toDouble() + male["h"].toDouble() / 2) * scale));
    xdotool({ "mousemove", "--sync", QString::number(x), QString::number(y), "click", "1" });
    EXPECT_EQ(stateAfter(SETTLE_MS)["screen"].toInt(), 2) << "the press did not reach maleBtn";
}

}
