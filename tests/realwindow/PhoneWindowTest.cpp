// The real program in a real X window, treated as a phone's shell treats an app: its window
// unmapped and mapped again, closed, and shown on a dense screen (QT_SCALE_FACTOR=2 on 1280x1024),
// where the whole window and every control must still be on the screen and pressable.

#include "ChildProcess.h"
#include "ScriptedApp.h"
#include "Skipping.h"
#include "XDesktop.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QRect>
#include <QRectF>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int TOOL_TIMEOUT_MS = 15000;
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
        if (const QString why = _x.start(screen); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        QProcessEnvironment environment = _x.clientEnvironment();
        environment.insert("QT_SCALE_FACTOR", scale);
        _app.start(environment, { "--camera", "back:640x480", "--seed", "5" });
        if (HasFatalFailure())
            return;
        _state = _app.stateAfter(SETTLE_MS);
        _window = _x.findWindow("scanbooth");
        ASSERT_FALSE(_window.isEmpty());
    }

    void TearDown() override { _app.quit(); }

    XDesktop _x;
    ScriptedApp _app;
    QJsonObject _state;
    QString _window;
};

TEST_F(PhoneWindow, isSilentWhileUnmappedAndEndsAtOnceWhenClosed)
{
    startApp("1024x1024", "1");
    if (IsSkipped() || HasFatalFailure())
        return;
    ASSERT_EQ(_state["volume"].toDouble(), 1.0);
    _x.xdotool({ "windowunmap", "--sync", _window });
    EXPECT_EQ(_app.stateAfter(SETTLE_MS)["volume"].toDouble(), 0.0) << "the unmapped window's music plays on";
    _x.xdotool({ "windowmap", "--sync", _window });
    EXPECT_EQ(_app.stateAfter(SETTLE_MS)["volume"].toDouble(), 1.0) << "the music did not come back with the window";

    // Closed in the middle of a scan, while the script lets time pass.
    _app.stateAfter(0);
    _app.write("press maleBtn\npress makeBtn\npress scanBtn\nwait 30000\n");
    QElapsedTimer ending;
    ending.start();
    const ChildResult close = runChild(SCREEN_TOOL_BINARY, { "close", _window }, _x.clientEnvironment(), TOOL_TIMEOUT_MS);
    ASSERT_EQ(close.exitCode, 0) << close.err.toStdString();
    ASSERT_TRUE(_app.process().waitForFinished(END_TIMEOUT_MS)) << "closing the window did not end the program";
    std::printf("figures: closing the window ended the program in %lld ms\n", static_cast<long long>(ending.elapsed()));
    EXPECT_EQ(_app.process().exitStatus(), QProcess::NormalExit) << "it crashed while ending";
    EXPECT_EQ(_app.process().exitCode(), 0);
}

TEST_F(PhoneWindow, onADenseScreenTheWindowAndEveryControlAreOnTheScreenAndPress)
{
    startApp("1280x1024", "2");
    if (IsSkipped() || HasFatalFailure())
        return;
    const QRect window = _x.geometryOf(_window);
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
    const QPoint p = stageToScreen(window, male["x"].toDouble() + male["w"].toDouble() / 2, male["y"].toDouble() + male["h"].toDouble() / 2);
    _x.xdotool({ "mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1" });
    EXPECT_EQ(_app.stateAfter(SETTLE_MS)["screen"].toInt(), 2) << "the press did not reach maleBtn";
}

}
