// The real program in a real X window on a private Xvfb server, pressed with the X pointer as a
// person would press it; and the same on Wayland, in weston running inside that X server, where
// the X pointer over weston's window reaches the app as Wayland pointer events. The app reads its script from a pipe that the test feeds step by step:
// the script only lets time pass and reports the state, and every press comes through X.

#include "ChildProcess.h"
#include "ScriptedApp.h"
#include "Skipping.h"
#include "WestonServer.h"
#include "XDesktop.h"

#include "BuildConfig.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

namespace {

constexpr int TOOL_TIMEOUT_MS = 15000;
constexpr int SETTLE_MS = 300;
constexpr int SCAN_DEADLINE_MS = 40000;
constexpr int FIRST_RESULT_FRAME = 4;
// The rate prompt's answers sit at fixed places inside its panel (see artwork/README.md).
constexpr double YES_IN_MENU_X = 40 + 105;
constexpr double YES_IN_MENU_Y = 270 + 50;
// The screen and the app's own picture are compared at this reduced width, where the scaling
// evens out single-pixel differences; a channel may differ by this much on average.
constexpr int COMPARE_WIDTH = 90;
constexpr double MEAN_DIFFERENCE_LIMIT = 3.0;
constexpr int PIXEL_DIFFERENCE_LIMIT = 48;

// weston's output: a phone's screen, on which the app opens full screen.
constexpr int WAYLAND_OUTPUT_W = 450;
constexpr int WAYLAND_OUTPUT_H = 800;

enum class WindowSystem { X11, Wayland };

class RealWindow : public ::testing::TestWithParam<WindowSystem> {
protected:
    void SetUp() override
    {
        QString why = _x.start();
        if (!why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        if (wayland() && !_weston.start(_x.server(), WAYLAND_OUTPUT_W, WAYLAND_OUTPUT_H, why))
            SKIP_WHERE_MISSING() << why.toStdString();
    }

    // Starts the app with simulated cameras and a script on standard input; `home` gives it a home
    // folder of its own.
    void startApp(const QStringList& extra = {}, const QString& home = {})
    {
        QProcessEnvironment environment = wayland() ? _weston.clientEnvironment() : _x.clientEnvironment();
        if (!home.isEmpty()) {
            environment.insert("HOME", home);
            environment.remove("XDG_CONFIG_HOME");
        }
        _app.start(environment, QStringList { "--camera", "back:640x480", "--camera", "front:640x480", "--seed", "5" } + extra);
    }

    // Starts the app and waits for its window, focused.
    QJsonObject startAndFocus(const QStringList& extra = {}, const QString& home = {})
    {
        startApp(extra, home);
        QJsonObject state = _app.stateAfter(SETTLE_MS);
        const QString app = findAppWindow();
        EXPECT_FALSE(app.isEmpty());
        _window = _x.geometryOf(app);
        _x.xdotool({ "windowfocus", "--sync", app });
        return state;
    }

    QJsonObject scanToResult(QJsonObject state)
    {
        state = press(state, "maleBtn");
        state = press(state, "makeBtn");
        state = press(state, "scanBtn");
        return waitForResult();
    }

    void TearDown() override
    {
        _app.quit();
        stopChild(_thief);
    }

    bool wayland() const { return GetParam() == WindowSystem::Wayland; }

    // The X window that shows the app: its own on X11, weston's (whose output the app fills) on Wayland.
    QString findAppWindow()
    {
        if (!wayland())
            return _x.findWindow("scanbooth");
        return _x.xdotool({ "search", "--sync", "--onlyvisible", "--class", "^" + WestonServer::outputWindowClass() + "$" })
            .out.split('\n').first().trimmed();
    }

    // The whole screen as PNG: the X server's, or on Wayland what weston shows, as weston reads it.
    void grabScreen(const QString& path)
    {
        if (wayland()) {
            // The pointer would be in the picture: it goes to the corner, where it covers one pixel.
            _x.xdotool({ "mousemove", "--sync", QString::number(_window.right()), QString::number(_window.bottom()) });
            QString why;
            ASSERT_TRUE(_weston.screenshot(path, why)) << why.toStdString();
            return;
        }
        ChildResult grab = runChild(SCREEN_TOOL_BINARY, { "grab", path }, _x.clientEnvironment(), TOOL_TIMEOUT_MS);
        ASSERT_EQ(grab.exitCode, 0) << grab.err.toStdString();
    }

    void clickAt(double stageX, double stageY)
    {
        const QPoint p = stageToScreen(_window, stageX, stageY);
        _x.xdotool({ "mousemove", "--sync", QString::number(p.x()), QString::number(p.y()), "click", "1" });
    }

    // Presses the centre of an element as the last state placed it, and returns the new state.
    QJsonObject press(const QJsonObject& state, const QString& name)
    {
        const QJsonObject e = element(state, name);
        EXPECT_TRUE(e["shown"].toBool()) << name.toStdString() << " is not shown";
        clickAt(e["x"].toDouble() + e["w"].toDouble() / 2, e["y"].toDouble() + e["h"].toDouble() / 2);
        return _app.stateAfter(SETTLE_MS);
    }

    static QJsonObject element(const QJsonObject& state, const QString& name)
    {
        return state["elements"].toObject()[name].toObject();
    }

    // Lets the scan run until a result shows, checking twice a second.
    QJsonObject waitForResult()
    {
        QElapsedTimer waited;
        waited.start();
        QJsonObject state;
        while (waited.elapsed() < SCAN_DEADLINE_MS) {
            state = _app.stateAfter(500);
            if (element(state, "scanBtn")["frame"].toInt() >= FIRST_RESULT_FRAME)
                return state;
        }
        ADD_FAILURE() << "the scan never reached a result";
        return state;
    }

    bool traced(const QString& text, size_t fromLine = 0)
    {
        _app.trace().poll();
        const auto& lines = _app.trace().lines();
        for (size_t i = fromLine; i < lines.size(); ++i) {
            if (lines[i].text == text || lines[i].text.startsWith(text + " "))
                return true;
        }
        return false;
    }

    // Compares the window on the X screen with the app's own picture of the same moment; the
    // `masked` stage rectangle (live video) is left out of the comparison.
    void expectScreenMatchesShot(const char* what, QRectF masked = {})
    {
        const QString shotPath = _app.filePath(QString(what) + "-shot.png");
        const QString screenPath = _app.filePath(QString(what) + "-screen.png");
        _app.write(("shot " + shotPath + "\n").toUtf8());
        _app.stateAfter(0);
        grabScreen(screenPath);
        if (HasFatalFailure())
            return;
        QImage shot(shotPath);
        QImage screen = QImage(screenPath).copy(_window);
        ASSERT_FALSE(shot.isNull());
        ASSERT_EQ(shot.size(), screen.size());
        if (!masked.isEmpty()) {
            const QPoint origin = _window.topLeft();
            const QRect hidden(stageToScreen(_window, masked.left(), masked.top()) - origin, stageToScreen(_window, masked.right(), masked.bottom()) - origin);
            for (QImage* image : { &shot, &screen }) {
                QPainter painter(image);
                painter.fillRect(hidden, Qt::black);
            }
        }
        expectPicturesMatch(what, "screen against shot", shot, screen);
    }

    // Two pictures of the same moment, compared at a reduced size; transparency counts as black.
    static void expectPicturesMatch(const char* what, const char* comparison, const QImage& shot, const QImage& screen)
    {
        ASSERT_EQ(shot.size(), screen.size()) << what;
        auto flat = [](const QImage& image) {
            QImage out(image.size(), QImage::Format_RGB32);
            out.fill(Qt::black);
            QPainter painter(&out);
            painter.drawImage(0, 0, image);
            return out;
        };
        const QSize small(COMPARE_WIDTH, COMPARE_WIDTH * shot.height() / shot.width());
        const QImage s = flat(shot).scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage x = flat(screen).scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        double total = 0;
        int worst = 0;
        for (int row = 0; row < small.height(); ++row) {
            for (int col = 0; col < small.width(); ++col) {
                const QRgb p = s.pixel(col, row), q = x.pixel(col, row);
                for (int d : { qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q) }) {
                    total += std::abs(d);
                    worst = std::max(worst, std::abs(d));
                }
            }
        }
        const double mean = total / (small.width() * small.height() * 3);
        std::printf("figures: %s %s: mean difference %.2f, largest %d\n", what, comparison, mean, worst);
        EXPECT_LE(mean, MEAN_DIFFERENCE_LIMIT) << what;
        EXPECT_LE(worst, PIXEL_DIFFERENCE_LIMIT) << what;
    }

    XDesktop _x;
    WestonServer _weston;
    ScriptedApp _app;
    QProcess _thief;
    QRect _window;
};

TEST_P(RealWindow, aPersonScansSharesRatesAndGoesBackWithThePointerAndTheFocusMutesTheApp)
{
    startApp();
    QJsonObject state = _app.stateAfter(SETTLE_MS);
    ASSERT_EQ(state["screen"].toInt(), 1);
    const QString app = findAppWindow();
    ASSERT_FALSE(app.isEmpty());
    _window = _x.geometryOf(app);
    ASSERT_GT(_window.width(), 0);
    if (!wayland()) {
        // The desktop matches the window to its desktop file by the X11 class.
        const QString byClass = _x.xdotool({ "search", "--class", QString("^") + config::APP_ID + "$" }).out;
        EXPECT_TRUE(byClass.split('\n').contains(app)) << "no window of the class " << config::APP_ID;
    }
    if (wayland()) {
        // On a phone-sized output the app fills it.
        EXPECT_EQ(state["display"].toObject()["w"].toInt(), WAYLAND_OUTPUT_W);
        EXPECT_EQ(state["display"].toObject()["h"].toInt(), WAYLAND_OUTPUT_H);
    }
    _x.xdotool({ "windowfocus", "--sync", app });

    state = press(state, "maleBtn");
    ASSERT_EQ(state["screen"].toInt(), 2);
    state = press(state, "makeBtn");
    ASSERT_TRUE(element(state, "scanBtn")["shown"].toBool());
    state = press(state, "scanBtn");
    EXPECT_EQ(element(state, "scanBtn")["frame"].toInt(), 3) << "the scan did not start";
    state = waitForResult();
    const int result = element(state, "scanBtn")["frame"].toInt();
    EXPECT_GE(result, 16) << "a male result";
    EXPECT_LE(result, 27) << "a male result";
    // The still of the face covers the live video, but the picture area is left out anyway.
    const QJsonObject area = element(state, "videoCont");
    expectScreenMatchesShot("result", QRectF(area["x"].toDouble(), area["y"].toDouble(), area["w"].toDouble(), area["h"].toDouble()));

    size_t before = _app.trace().lines().size();
    state = press(state, "shareBtn");
    EXPECT_TRUE(traced("share.share", before));

    state = press(state, "newBtn");
    const QJsonObject menu = element(state, "feedback.feedbackMenu");
    ASSERT_TRUE(menu["shown"].toBool()) << "no rate prompt after a new scan";
    before = _app.trace().lines().size();
    clickAt(menu["x"].toDouble() + YES_IN_MENU_X, menu["y"].toDouble() + YES_IN_MENU_Y);
    state = _app.stateAfter(SETTLE_MS);
    EXPECT_TRUE(traced("browser.open", before)) << "the prompt's yes opened nothing";
    EXPECT_FALSE(element(state, "feedback.feedbackMenu")["shown"].toBool());

    if (!element(state, "sexBtn")["shown"].toBool()) {
        // A new scan starts over from the picture choice; going back needs a result again.
        state = press(state, "makeBtn");
        state = press(state, "scanBtn");
        state = waitForResult();
    }
    state = press(state, "sexBtn");
    ASSERT_EQ(state["screen"].toInt(), 1) << "back did not reach the gender screen";
    expectScreenMatchesShot("gender");

    if (wayland())
        return; // the focus below is moved by X, which has no say over Wayland clients
    // Another program takes the focus and gives it back.
    _thief.setProcessEnvironment(_x.clientEnvironment());
    _thief.start(SCREEN_TOOL_BINARY, { "window", "focusthief" });
    const QString thief = _x.findWindow("focusthief");
    ASSERT_FALSE(thief.isEmpty());
    before = _app.trace().lines().size();
    _x.xdotool({ "windowfocus", "--sync", thief });
    state = _app.stateAfter(SETTLE_MS);
    EXPECT_TRUE(traced("volume 0", before)) << "losing the focus did not mute";
    EXPECT_EQ(state["volume"].toDouble(), 0.0);
    before = _app.trace().lines().size();
    _x.xdotool({ "windowfocus", "--sync", app });
    state = _app.stateAfter(SETTLE_MS);
    EXPECT_TRUE(traced("volume 1", before)) << "getting the focus back did not unmute";
    EXPECT_EQ(state["volume"].toDouble(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(WindowSystems, RealWindow, ::testing::Values(WindowSystem::X11, WindowSystem::Wayland),
    [](const ::testing::TestParamInfo<WindowSystem>& info) { return info.param == WindowSystem::X11 ? "X11" : "Wayland"; });

// The share sheet in the app's window, the picker as an X window of its own, and the X clipboard.
class RealWindowOnX11 : public RealWindow { };

TEST_P(RealWindowOnX11, aSharePressShowsTheSheetInTheWindowWhoseSaveAndCopyReachThePicturesFolderAndTheClipboard)
{
    const QString xclip = QStandardPaths::findExecutable("xclip");
    if (xclip.isEmpty())
        SKIP_WHERE_MISSING() << "xclip is not installed";
    QTemporaryDir home;
    QJsonObject state = startAndFocus({ "--share", "sheet" }, home.path());
    state = scanToResult(state);
    // The app's own picture of the moment before the press, which the share's screenshot shows.
    const QString shotPath = _app.filePath("before-share.png");
    _app.write(("shot " + shotPath + "\n").toUtf8());
    state = press(state, "shareBtn");
    EXPECT_TRUE(traced("sheet.show"));
    // On a phone-sized window the sheet is part of the app's window: no window of its own.
    EXPECT_FALSE(_x.showsWindow("Share with ...")) << "the sheet came as a window of its own";
    EXPECT_EQ(_x.geometryOf(findAppWindow()), _window);
    // The app goes on behind the sheet: its music plays on, unmuted.
    state = _app.stateAfter(SETTLE_MS);
    EXPECT_EQ(state["volume"].toDouble(), 1.0) << "the sheet muted the app";
    bool music = false;
    for (const QJsonValue& voice : state["playing"].toArray())
        music = music || voice["sound"].toString() == "BackSnd";
    EXPECT_TRUE(music) << "the music stopped behind the sheet";

    // The sheet has the keyboard: Return presses Save, its first button.
    _x.xdotool({ "key", "Return" });
    _app.stateAfter(SETTLE_MS);
    const QString pictures = home.filePath("Pictures");
    const QStringList saved = QDir(pictures).entryList({ "scanbooth-*.png" }, QDir::Files);
    ASSERT_EQ(saved.size(), 1) << "Save wrote no picture into " << pictures.toStdString();
    EXPECT_TRUE(traced("sheet.saved " + pictures + "/" + saved[0]));
    expectPicturesMatch("share", "saved picture against shot", QImage(pictures + "/" + saved[0]), QImage(shotPath));

    // What Save did has the focus; Tab goes on to Save, then Copy.
    _x.xdotool({ "key", "Tab", "Tab", "Return" });

    _app.stateAfter(SETTLE_MS);
    EXPECT_TRUE(traced("sheet.copied"));
    auto clipboard = [&](const QString& target) {
        QProcess reader;
        reader.setProcessEnvironment(_x.clientEnvironment());
        reader.start(xclip, { "-selection", "clipboard", "-t", target, "-o" });
        QElapsedTimer waited;
        waited.start();
        // The app answers the request while it runs, that is while it waits.
        while (!reader.waitForFinished(10) && waited.elapsed() < TOOL_TIMEOUT_MS)
            _app.stateAfter(100);
        return reader.readAllStandardOutput();
    };
    const QByteArray targets = clipboard("TARGETS");
    EXPECT_TRUE(targets.contains("image/png")) << targets.toStdString();
    const QImage copied = QImage::fromData(clipboard("image/png"), "PNG");
    EXPECT_EQ(copied.size(), QSize(_window.width(), _window.height()));
    const QString text = QString::fromUtf8(clipboard("UTF8_STRING"));
    EXPECT_TRUE(text.startsWith("Hey! Check this great app out.")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString("\n") + config::DOWNLOAD_LINK)) << text.toStdString();

    // Escape closes the sheet, and the app takes the next click.
    _x.xdotool({ "key", "Escape" });
    _app.stateAfter(SETTLE_MS);
    EXPECT_TRUE(traced("sheet.cancel")) << "the sheet is still up";
    state = press(state, "newBtn");
    EXPECT_TRUE(element(state, "feedback.feedbackMenu")["shown"].toBool()) << "the click after the sheet was lost";
}

TEST_P(RealWindowOnX11, aPathTypedIntoThePickerAndReturnThenOneClickOnScanStartsTheScan)
{
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath("Pictures"));
    QImage face(320, 240, QImage::Format_RGB32);
    face.fill(QColor(200, 160, 120));
    const QString path = home.filePath("Pictures/face.jpg");
    ASSERT_TRUE(face.save(path, "JPEG"));
    face.save(home.filePath("Pictures/face-2.jpg"), "JPEG"); // so the completion list has a choice

    QJsonObject state = startAndFocus({ "--picker", "dialog" }, home.path());
    state = press(state, "maleBtn");
    state = press(state, "insertBtn");
    // On a phone-sized window the gallery comes first; the file dialog is behind "Other files…".
    const std::optional<QPointF> other = ScriptedApp::galleryCentre(state, "Other files…");
    ASSERT_TRUE(other) << "no gallery over the phone-sized window";
    _x.xdotool({ "mousemove", "--sync", QString::number(_window.x() + int(other->x())), QString::number(_window.y() + int(other->y())), "click", "1" });
    state = _app.stateAfter(SETTLE_MS);
    EXPECT_FALSE(state.contains("gallery")) << "the gallery stayed";
    const QString dialog = _x.findWindow("Choose a picture");
    ASSERT_FALSE(dialog.isEmpty()) << "no picker";
    _x.xdotool({ "windowfocus", "--sync", dialog });
    // Part of the name first, so the completion list opens, then the rest and Return.
    _x.xdotool({ "type", "--delay", "30", path.chopped(6) });
    _app.stateAfter(800);
    _x.xdotool({ "type", "--delay", "30", path.right(6) });
    _app.stateAfter(400);
    _x.xdotool({ "key", "Return" });
    QElapsedTimer waited;
    waited.start();
    while (!element(state, "scanBtn")["shown"].toBool() && waited.elapsed() < TOOL_TIMEOUT_MS)
        state = _app.stateAfter(200);
    ASSERT_TRUE(element(state, "scanBtn")["shown"].toBool()) << "the picked picture did not arrive";
    state = press(state, "scanBtn");
    EXPECT_EQ(element(state, "scanBtn")["frame"].toInt(), 3) << "the first click on SCAN after the pick was lost";
}

INSTANTIATE_TEST_SUITE_P(WindowSystems, RealWindowOnX11, ::testing::Values(WindowSystem::X11),
    [](const ::testing::TestParamInfo<WindowSystem>&) { return "X11"; });

}
