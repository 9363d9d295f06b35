// The real program in a real window on a dense screen (a phone at scale 1 to 3): X11 with
// QT_SCALE_FACTOR, weston and phoc at a whole output scale. On each of the gender, photo and
// result screens the window's pixels, as the screen shows them, are the app's own drawing in the
// screen's pixels and an offscreen drawing of the same moment at that many pixels at scale 1: sharp,
// not a drawing at units enlarged. Qt 6.4 takes only whole scales from a Wayland compositor, so the
// fractional scale is tried on X11 alone.

#include "ChildProcess.h"
#include "PhocServer.h"
#include "PixelDifference.h"
#include "ProgramRun.h"
#include "ScriptedApp.h"
#include "Skipping.h"
#include "WestonServer.h"
#include "XDesktop.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int LOGICAL_W = 360;
constexpr int LOGICAL_H = 720;
constexpr int SETTLE_MS = 400;
constexpr int DRAW_DEADLINE_MS = 30000;
constexpr int TOOL_TIMEOUT_MS = 15000;
constexpr double MEAN_DIFFERENCE_LIMIT = 1.0;

enum class WindowSystem { X11, Weston, Phoc };

struct Case {
    WindowSystem system;
    double ratio;
};

std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    const char* system[] = { "X11", "Weston", "Phoc" };
    return std::string(system[int(info.param.system)]) + "AtScale" + std::to_string(int(info.param.ratio * 100));
}

// What the screens are reached by: script lines, the same for the window and the offscreen run.
struct Screen {
    const char* name;
    const char* lines;
};
const Screen SCREENS[] = {
    { "gender", "" },
    { "photo", "press maleBtn\nwait 400\npress insertBtn\npick PICTURE\nwait 400\n" },
    { "result", "press scanBtn\nwait 21000\n" },
};

// A picture with fine detail, which a drawing at units enlarged would smear.
QString writePicture(const QString& path)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(QColor(40, 60, 90));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        painter.setPen(QPen(QColor::fromHsv((i * 37) % 360, 200, 250), 1 + i % 3));
        painter.drawLine(i * 16, 0, 640 - i * 13, 480);
    }
    painter.end();
    picture.save(path, "PNG");
    return path;
}

QImage flat(const QImage& image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    return out;
}

class SharpWindow : public testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        const Case c = GetParam();
        _pixels = QSize(int(LOGICAL_W * c.ratio), int(LOGICAL_H * c.ratio));
        if (const QString why = _x.start(QString("%1x%2").arg(_pixels.width()).arg(_pixels.height())); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        QString why;
        QProcessEnvironment environment = _x.clientEnvironment();
        if (c.system == WindowSystem::Weston) {
            if (!_weston.start(_x.server(), LOGICAL_W, LOGICAL_H, int(c.ratio), why))
                SKIP_WHERE_MISSING() << why.toStdString();
            environment = _weston.clientEnvironment();
        } else if (c.system == WindowSystem::Phoc) {
            if (!_phoc.start(_x.server(), _pixels.width(), _pixels.height(), c.ratio, why))
                SKIP_WHERE_MISSING() << why.toStdString();
            environment = _phoc.clientEnvironment();
        } else {
            environment.insert("QT_SCALE_FACTOR", QString::number(c.ratio));
        }
        _picture = writePicture(_app.filePath("picture.png"));
        // On X11 and weston the size is the screen's, given so that both runs decode the picked
        // picture for the same display (the decode's bound follows the size the options give; it is
        // larger without, so the window is as sharp or sharper). Phoc is the phone: the window
        // follows its plan there, full screen.
        QStringList arguments { "--camera", "none", "--seed", "5", "--virtual-time" };
        if (c.system != WindowSystem::Phoc)
            arguments << "--size" << QString("%1x%2").arg(LOGICAL_W).arg(LOGICAL_H);
        _app.start(environment, arguments);
    }

    void TearDown() override { _app.quit(); }

    // The screen as it shows now, in its own pixels.
    QImage grabScreen(const QString& path)
    {
        QString why;
        bool grabbed = false;
        switch (GetParam().system) {
        case WindowSystem::Weston:
            grabbed = _weston.screenshot(path, why);
            break;
        case WindowSystem::Phoc:
            grabbed = _phoc.screenshot(path, why);
            break;
        case WindowSystem::X11: {
            const ChildResult grab = runChild(SCREEN_TOOL_BINARY, { "grab", path }, _x.clientEnvironment(), TOOL_TIMEOUT_MS);
            grabbed = grab.exitCode == 0;
            why = grab.err;
            break;
        }
        }
        EXPECT_TRUE(grabbed) << why.toStdString();
        return QImage(path);
    }

    QString linesFor(const Screen& screen) const { return QString(screen.lines).replace("PICTURE", _picture); }

    XDesktop _x;
    WestonServer _weston;
    PhocServer _phoc;
    ScriptedApp _app;
    QString _picture;
    QSize _pixels;
};

TEST_P(SharpWindow, showsTheAppsOwnDrawingInTheScreensPixels)
{
    if (IsSkipped())
        return;
    // The same moments drawn offscreen at scale 1 on a display of that many pixels.
    QByteArray offscreenScript;
    for (const Screen& screen : SCREENS)
        offscreenScript += (linesFor(screen) + "shot " + _app.filePath(QString(screen.name) + "-large.png") + "\n").toUtf8();
    const testsupport::ProgramRun large = testsupport::runProgram({ SCANBOOTH_BINARY,
        { "--camera", "none", "--seed", "5", "--virtual-time", "--size", QString("%1x%2").arg(_pixels.width()).arg(_pixels.height()),
            "--script", "-" },
        offscreenScript + "quit\n" });
    ASSERT_EQ(large.exitCode, 0) << large.err;

    _app.stateAfter(SETTLE_MS);
    for (const Screen& screen : SCREENS) {
        SCOPED_TRACE(screen.name);
        const QString own = _app.filePath(QString(screen.name) + "-shot.png");
        _app.write((linesFor(screen) + "shot " + own + "\n").toUtf8());
        const QJsonObject state = _app.stateAfter(0);
        ASSERT_EQ(state["display"].toObject()["w"].toInt(), LOGICAL_W) << "the window does not fill the screen";
        const QImage shot = flat(QImage(own));
        ASSERT_EQ(shot.size(), _pixels) << "the app's shot is not in the screen's pixels";
        // The window draws what the virtual clock moved on to in real time of its own: the screen
        // is looked at until it shows the shot; the deadline only bounds a window that never does.
        QImage screenPixels;
        QElapsedTimer drawing;
        drawing.start();
        do {
            _app.stateAfter(0);
            screenPixels = flat(grabScreen(_app.filePath(QString(screen.name) + "-screen.png")));
        } while (screenPixels.size() == _pixels && meanDifference(screenPixels, shot) > MEAN_DIFFERENCE_LIMIT
            && drawing.elapsed() < DRAW_DEADLINE_MS);
        ASSERT_EQ(screenPixels.size(), _pixels);
        const double againstShot = meanDifference(screenPixels, shot);
        const double againstLarge = meanDifference(screenPixels, flat(QImage(_app.filePath(QString(screen.name) + "-large.png"))));
        std::printf("figures: %s screen at scale %.2f: mean difference %.3f from the app's shot, %.3f from a drawing at %dx%d\n",
            screen.name, GetParam().ratio, againstShot, againstLarge, _pixels.width(), _pixels.height());
        EXPECT_LE(againstShot, MEAN_DIFFERENCE_LIMIT);
        EXPECT_LE(againstLarge, MEAN_DIFFERENCE_LIMIT);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SharpWindow,
    testing::Values(Case { WindowSystem::X11, 1 }, Case { WindowSystem::X11, 1.5 }, Case { WindowSystem::X11, 2 }, Case { WindowSystem::X11, 3 },
        Case { WindowSystem::Weston, 1 }, Case { WindowSystem::Weston, 2 }, Case { WindowSystem::Weston, 3 },
        Case { WindowSystem::Phoc, 1 }, Case { WindowSystem::Phoc, 2 }, Case { WindowSystem::Phoc, 3 }),
    nameOf);

}
