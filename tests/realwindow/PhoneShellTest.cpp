// The real program on a phone's own shell: phoc at 720x1440 and a scale of 2, in a window of the
// test's X server, as a phone runs it. The app opens as an ordinary maximized window that never
// asks for full screen unless the person does (--fullscreen, F11), with no title bar of its own,
// sharp (the screen shows the app's own drawing in its pixels) and known to the shell by its
// desktop file's id; the picker is a gallery drawn in the window, which places a picture by a tap
// or by keys; it is maximized again after the system's chooser and the share sheet;
// turned on its side and back, it shows the whole stage with every control on the screen and
// pressable; its own launch is answered with the shell's token, however the launcher passed it.
// Presses come from the script, through the same hit test as a finger (touches are
// QTest::touchEvent's, in the window tests: there is no uinput here); the dialogs are closed from
// the keyboard, as a person would.

#include "ChildProcess.h"
#include "PhocServer.h"
#include "PixelDifference.h"
#include "PrivateBus.h"
#include "PulseServer.h"
#include "ScriptedApp.h"
#include "Skipping.h"
#include "XDesktop.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

namespace {

constexpr int SCREEN_W = 720; // the screen's pixels
constexpr int SCREEN_H = 1440;
constexpr double SCALE = 2;
constexpr double STAGE_W = 640;
constexpr double STAGE_H = 1136;
constexpr int SETTLE_MS = 500;
constexpr int WAIT_MS = 10000;
constexpr const char* APP_ID = "com.scanbooth.scanbooth";

QImage flat(const QImage& image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    QPainter painter(&out);
    painter.drawImage(0, 0, image);
    return out;
}

class PhoneShell : public testing::Test {
protected:
    void SetUp() override
    {
        if (const QString why = _x.start(QString("%1x%2").arg(SCREEN_W).arg(SCREEN_H)); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        if (QString why; !_phoc.start(_x.server(), SCREEN_W, SCREEN_H, SCALE, why))
            SKIP_WHERE_MISSING() << why.toStdString();
    }

    // Its Wayland requests are logged on its standard error, read by fullScreenRequests(). Its
    // pictures folder is the test's own.
    void startApp(const QStringList& more = {}, const QString& bus = {})
    {
        QProcessEnvironment environment = _phoc.clientEnvironment();
        if (!bus.isEmpty())
            environment.insert("DBUS_SESSION_BUS_ADDRESS", bus);
        environment.insert("WAYLAND_DEBUG", "1");
        environment.insert("XDG_PICTURES_DIR", _pictures.path());
        _app.start(environment,
            QStringList { "--camera", "back:640x480", "--seed", "5", "--virtual-time", "--picker", "dialog", "--share", "sheet" } + more);
        _state = _app.stateAfter(SETTLE_MS);
    }

    // How many times the window asked the shell for full screen so far.
    int fullScreenRequests()
    {
        _requests += QString::fromUtf8(_app.process().readAllStandardError());
        return int(_requests.count(QRegularExpression(R"(-> xdg_toplevel@\d+\.set_fullscreen\()")));
    }

    void TearDown() override { _app.quit(); }

    // The last state the window system gave the window, as the app traces it.
    QString windowState()
    {
        _app.trace().poll();
        QString last;
        for (const auto& line : _app.trace().lines()) {
            if (line.text.startsWith("window.state "))
                last = line.text.mid(13);
        }
        return last;
    }

    // Lets real time pass, the app running, until `done` or the deadline.
    template<class Done>
    bool waitFor(Done done)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < WAIT_MS) {
            _state = _app.stateAfter(0);
            if (done())
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    void press(const char* path)
    {
        _app.write(QByteArray("press ") + path + "\nwait 500\n");
        _state = _app.stateAfter(0);
    }

    // A point of the display tapped on the screen (the window fills it, at the screen's scale), and
    // the app let run a moment: between its script's lines it waits for the next.
    void tapDisplay(QPointF at)
    {
        _x.xdotool({ "mousemove", QString::number(int(at.x() * SCALE)), QString::number(int(at.y() * SCALE)), "click", "1" });
        _state = _app.stateAfter(SETTLE_MS);
    }

    // Pictures 100, 110, 120 ... pixels wide in the app's pictures folder, the widest the newest,
    // so the picture placed tells which was picked.
    void addPictures(int count)
    {
        for (int i = 0; i < count; ++i) {
            QImage picture(100 + 10 * i, 80, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i * 25, 200, 220));
            const QString path = _pictures.filePath(QString("picture%1.png").arg(i));
            ASSERT_TRUE(picture.save(path));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(i - 100), QFileDevice::FileModificationTime));
        }
    }

    // The width of the picked picture on top of the picture area, 0 for none.
    double placedWidth() const
    {
        double width = 0;
        for (const QJsonValue& value : _state["videoCont"].toArray()) {
            if (value.toObject()["kind"].toString() == "picture")
                width = value.toObject()["w"].toDouble() / value.toObject()["scaleX"].toDouble();
        }
        return width;
    }

    // A dialog over the app, closed as a person with a keyboard would: a tap on it, then Escape.
    void closeDialogFromTheKeyboard()
    {
        // Not --sync: the pointer may be there already from the last dialog, and would never move.
        _x.xdotool({ "mousemove", QString::number(SCREEN_W / 2), "40", "click", "1" });
        _x.xdotool({ "key", "Escape" });
    }

    // Maximized, and at the screen's whole size (the state comes before the new size does).
    bool maximized() { return windowState() == "maximized" && display() == QSizeF(360, 720); }

    QSizeF display() const { return { _state["display"].toObject()["w"].toDouble(), _state["display"].toObject()["h"].toDouble() }; }

    // Every shown control lies within the display, the stage fitted into it and centred.
    void expectEveryControlOnTheScreen(const char* when)
    {
        const QSizeF size = display();
        const double scale = std::min(size.width() / STAGE_W, size.height() / STAGE_H);
        const QPointF origin((size.width() - STAGE_W * scale) / 2, (size.height() - STAGE_H * scale) / 2);
        const QRectF screen(QPointF(0, 0), size);
        int controls = 0;
        const QJsonObject elements = _state["elements"].toObject();
        for (auto it = elements.begin(); it != elements.end(); ++it) {
            const QJsonObject e = it.value().toObject();
            if (!(it.key().endsWith("Btn") || it.key().endsWith("Button")) || !e["shown"].toBool())
                continue;
            ++controls;
            const QRectF onScreen(origin.x() + e["x"].toDouble() * scale, origin.y() + e["y"].toDouble() * scale, e["w"].toDouble() * scale,
                e["h"].toDouble() * scale);
            EXPECT_TRUE(screen.adjusted(-0.5, -0.5, 0.5, 0.5).contains(onScreen)) << it.key().toStdString() << " is off the screen " << when;
        }
        EXPECT_GE(controls, 3) << when;
    }

    // No row or column of what the screen shows last (the shot of `what`) is wholly black or
    // transparent: the backdrop reaches every edge.
    void expectEdgeToEdge(const char* what)
    {
        const QImage screen = QImage(_app.filePath(QString(what) + "-screen.png")).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(screen.isNull()) << what;
        auto dead = [](QRgb p) { return qAlpha(p) == 0 || (p & 0xffffff) == 0; };
        int rows = 0, columns = 0;
        for (int y = 0; y < screen.height(); ++y) {
            bool all = true;
            for (int x = 0; x < screen.width() && all; ++x)
                all = dead(screen.pixel(x, y));
            rows += all;
        }
        for (int x = 0; x < screen.width(); ++x) {
            bool all = true;
            for (int y = 0; y < screen.height() && all; ++y)
                all = dead(screen.pixel(x, y));
            columns += all;
        }
        std::printf("figures: %s: %d rows and %d columns wholly black\n", what, rows, columns);
        EXPECT_EQ(rows, 0) << what;
        EXPECT_EQ(columns, 0) << what;
    }

    // What the screen shows is the app's own drawing of the moment, in the screen's pixels. The
    // compositor shows a new frame a moment after the app draws it: a few looks are allowed.
    void expectScreenIsTheAppsDrawing(const char* what, QSize pixels)
    {
        double difference = 255;
        for (int look = 0; look < 5 && difference > 1.0; ++look) {
            const QString own = _app.filePath(QString(what) + "-shot.png");
            _app.write(("shot " + own + "\n").toUtf8());
            _state = _app.stateAfter(0);
            QThread::msleep(SETTLE_MS);
            _state = _app.stateAfter(0);
            const QString screenPath = _app.filePath(QString(what) + "-screen.png");
            QString why;
            ASSERT_TRUE(_phoc.screenshot(screenPath, why)) << why.toStdString();
            const QImage screen = flat(QImage(screenPath)), shot = flat(QImage(own));
            ASSERT_EQ(screen.size(), pixels) << what;
            ASSERT_EQ(shot.size(), pixels) << what << ": the app's shot is not in the screen's pixels";
            difference = meanDifference(screen, shot);
        }
        std::printf("figures: %s: the screen is the app's own drawing within %.3f on average\n", what, difference);
        EXPECT_LE(difference, 1.0) << what;
    }

    QTemporaryDir _pictures;
    XDesktop _x;
    PhocServer _phoc;
    ScriptedApp _app;
    QJsonObject _state;
    QString _requests;
};

TEST_F(PhoneShell, opensMaximizedWithoutAskingForFullScreenSharpAndKnownByItsId)
{
    startApp();
    ASSERT_TRUE(waitFor([&] { return maximized(); })) << "the window is " << windowState().toStdString();
    EXPECT_EQ(fullScreenRequests(), 0) << "the window asked for full screen";
    const QStringList ids = _phoc.appIds();
    ASSERT_FALSE(ids.isEmpty()) << "phoc saw no window";
    EXPECT_EQ(ids.first(), APP_ID);
    expectScreenIsTheAppsDrawing("gender screen", { SCREEN_W, SCREEN_H });
    expectEdgeToEdge("gender screen");
    expectEveryControlOnTheScreen("upright");
}

TEST_F(PhoneShell, isMaximizedAgainAfterThePickerAndTheSheet)
{
    startApp();
    ASSERT_TRUE(waitFor([&] { return maximized(); }));
    press("maleBtn");
    const qsizetype windows = _phoc.appIds().size();
    press("insertBtn");
    // The gallery is drawn in the window; the system's chooser behind "Other files…" is a window
    // of its own.
    ASSERT_TRUE(waitFor([&] { return _state.contains("gallery"); })) << "no gallery in the window";
    EXPECT_EQ(_phoc.appIds().size(), windows) << "the gallery opened a window of its own";
    const std::optional<QPointF> other = ScriptedApp::galleryCentre(_state, "Other files…");
    ASSERT_TRUE(other);
    tapDisplay(*other);
    ASSERT_TRUE(waitFor([&] { return _phoc.appIds().size() > windows; })) << "the picker did not open";
    QThread::msleep(SETTLE_MS);
    std::printf("figures: with the picker open the window is %s\n", qPrintable(windowState()));
    closeDialogFromTheKeyboard();
    EXPECT_TRUE(waitFor([&] { return maximized(); })) << "after the picker the window is " << windowState().toStdString();
    expectScreenIsTheAppsDrawing("photo screen after the picker", { SCREEN_W, SCREEN_H });

    // A scan to its result, and the share sheet over it.
    press("makeBtn");
    press("scanBtn");
    _app.write("wait 21000\n");
    ASSERT_TRUE(waitFor([&] { return _state["elements"].toObject()["shareBtn"].toObject()["shown"].toBool(); })) << "no result";
    const qsizetype before = _phoc.appIds().size();
    press("shareBtn");
    // A sheet of its own is a new toplevel; one drawn in the app's window is not, and is given a
    // moment to show.
    QElapsedTimer sheet;
    sheet.start();
    while (_phoc.appIds().size() == before && sheet.elapsed() < 3000)
        QThread::msleep(100);
    QThread::msleep(SETTLE_MS);
    std::printf("figures: the share sheet is %s; the window is %s\n",
        _phoc.appIds().size() > before ? "a window of its own" : "in the app's window", qPrintable(windowState()));
    closeDialogFromTheKeyboard();
    QThread::msleep(SETTLE_MS);
    EXPECT_TRUE(waitFor([&] { return maximized(); })) << "after the sheet the window is " << windowState().toStdString();
    expectScreenIsTheAppsDrawing("result screen after the sheet", { SCREEN_W, SCREEN_H });
    expectEdgeToEdge("result screen after the sheet");
    EXPECT_EQ(fullScreenRequests(), 0) << "the window asked for full screen";
}

// The gallery on the phone's shell: a tap on a thumbnail places its picture, with no window of
// its own on the way; and from the keyboard, the arrows walk the grid and Return places the
// focused one.
TEST_F(PhoneShell, theGalleryPlacesAPictureByATap)
{
    addPictures(12);
    startApp();
    ASSERT_TRUE(waitFor([&] { return maximized(); }));
    press("maleBtn");
    const qsizetype windows = _phoc.appIds().size();
    press("insertBtn");
    ASSERT_TRUE(waitFor([&] { return _state.contains("gallery"); })) << "no gallery in the window";
    const QJsonArray pictures = _state["gallery"].toObject()["pictures"].toArray();
    ASSERT_EQ(pictures.size(), 12);
    EXPECT_EQ(pictures[0].toObject()["name"].toString().toStdString(), "picture11.png") << "the newest first";
    expectScreenIsTheAppsDrawing("the gallery", { SCREEN_W, SCREEN_H });
    const std::optional<QPointF> third = ScriptedApp::galleryCentre(_state, "picture9.png");
    ASSERT_TRUE(third);
    tapDisplay(*third);
    EXPECT_TRUE(waitFor([&] { return !_state.contains("gallery") && placedWidth() > 0; })) << "the tap placed nothing";
    EXPECT_EQ(placedWidth(), 190) << "another picture than the one tapped";
    EXPECT_EQ(_phoc.appIds().size(), windows) << "a window of its own on the way";
    EXPECT_TRUE(waitFor([&] { return maximized(); }));
}

TEST_F(PhoneShell, theGalleryPlacesAPictureByKeys)
{
    addPictures(12);
    startApp();
    ASSERT_TRUE(waitFor([&] { return maximized(); }));
    press("maleBtn");
    press("insertBtn");
    ASSERT_TRUE(waitFor([&] { return _state.contains("gallery"); })) << "no gallery in the window";
    const QJsonArray shown = _state["gallery"].toObject()["pictures"].toArray();
    // The keyboard goes to the window with a tap on the gallery's title, which picks nothing.
    tapDisplay(QPointF(180, 12));
    _x.xdotool({ "key", "Right", "Down", "Return" });
    EXPECT_TRUE(waitFor([&] { return !_state.contains("gallery") && placedWidth() > 0; })) << "the keys placed nothing";
    // The newest is focused first; Right and Down reach the second of the second row.
    int columns = 0;
    while (columns < shown.size() && shown[columns].toObject()["y"] == shown[0].toObject()["y"])
        ++columns;
    EXPECT_EQ(placedWidth(), 100 + 10 * (11 - 1 - columns)) << "another picture than the one the keys reached";
}

// The share sheet's two sends on the phone's shell, against a portal of the test's own on a
// private bus: each button is there because the portal has its interface, and each hands the
// portal the one picture the share saved.
TEST_F(PhoneShell, theSheetSendsThePictureByEmailAndOpensItWithAChosenProgram)
{
    const QString python = testsupport::pythonWithDbus();
    if (python.isEmpty())
        SKIP_WHERE_MISSING() << "python3-dbus or python3-gi is not installed";
    testsupport::PrivateBus bus;
    if (const QString why = bus.start(); !why.isEmpty())
        SKIP_WHERE_MISSING() << why.toStdString();
    QTemporaryDir scratch;
    const QString record = scratch.filePath("asked.jsonl");
    QProcess portal;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", bus.address());
    portal.setProcessEnvironment(environment);
    portal.start(python, { FAKE_SEND_PORTAL, record, "0" });
    ASSERT_TRUE(portal.waitForReadyRead(WAIT_MS)) << portal.readAllStandardError().toStdString();
    const std::unique_ptr<QProcess, std::function<void(QProcess*)>> stop(&portal, [](QProcess* p) {
        p->kill();
        p->waitForFinished();
    });

    startApp({}, bus.address());
    ASSERT_TRUE(waitFor([&] { return maximized(); }));
    press("maleBtn");
    press("makeBtn");
    press("scanBtn");
    _app.write("wait 21000\n");
    ASSERT_TRUE(waitFor([&] { return _state["elements"].toObject()["shareBtn"].toObject()["shown"].toBool(); })) << "no result";
    press("shareBtn");
    ASSERT_TRUE(waitFor([&] { return _state.contains("sheet"); })) << "no sheet in the window";
    auto buttonCentre = [&](const QString& name) -> std::optional<QPointF> {
        for (const QJsonValue& value : _state["sheet"].toObject()["buttons"].toArray()) {
            const QJsonObject b = value.toObject();
            if (b["name"].toString() == name)
                return QPointF(b["x"].toDouble() + b["w"].toDouble() / 2, b["y"].toDouble() + b["h"].toDouble() / 2);
        }
        return std::nullopt;
    };
    const std::optional<QPointF> email = buttonCentre("Send by e-mail");
    const std::optional<QPointF> openWith = buttonCentre("Open with…");
    ASSERT_TRUE(email && openWith) << "the portal's sends are not offered";
    tapDisplay(*email);
    ASSERT_TRUE(waitFor([&] { return _state["sheet"].toObject()["status"].toString().startsWith("Handed"); }))
        << _state["sheet"].toObject()["status"].toString().toStdString();
    tapDisplay(*openWith);
    ASSERT_TRUE(waitFor([&] { return _state["sheet"].toObject()["status"].toString() == "Handed the picture to the program you chose."; }))
        << _state["sheet"].toObject()["status"].toString().toStdString();

    QFile asked(record);
    ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = asked.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject mail = QJsonDocument::fromJson(lines[0]).object();
    const QJsonObject open = QJsonDocument::fromJson(lines[1]).object();
    EXPECT_EQ(mail["method"].toString().toStdString(), "ComposeEmail");
    EXPECT_TRUE(mail["body"].toString().startsWith("Hey! Check this great app out.")) << mail["body"].toString().toStdString();
    EXPECT_EQ(open["method"].toString().toStdString(), "OpenFile");
    EXPECT_TRUE(open["ask"].toBool());
    const QString sent = mail["files"].toArray()[0].toObject()["path"].toString();
    EXPECT_TRUE(sent.startsWith(_pictures.path())) << sent.toStdString() << " is not in the pictures folder";
    EXPECT_TRUE(mail["files"].toArray()[0].toObject()["png"].toBool());
    EXPECT_EQ(open["files"].toArray()[0].toObject()["path"].toString(), sent) << "Open with wrote another copy";
    EXPECT_EQ(QDir(_pictures.path()).entryList({ "scanbooth-*" }, QDir::Files).size(), 1);
}

TEST_F(PhoneShell, turnedOnItsSideAndBackShowsEveryControl)
{
    startApp();
    ASSERT_TRUE(waitFor([&] { return maximized(); }));
    QString why;
    ASSERT_TRUE(_phoc.randr({ "--transform", "90" }, why)) << why.toStdString();
    ASSERT_TRUE(waitFor([&] { return display() == QSizeF(720, 360); })) << "turned, the display is " << display().width() << "x" << display().height();
    EXPECT_EQ(windowState(), "maximized");
    expectEveryControlOnTheScreen("on its side");
    expectScreenIsTheAppsDrawing("gender screen on its side", { SCREEN_H, SCREEN_W });
    expectEdgeToEdge("gender screen on its side");
    press("maleBtn");
    EXPECT_EQ(_state["screen"].toInt(), 2) << "maleBtn did not take the press on its side";
    expectEveryControlOnTheScreen("photo screen on its side");

    ASSERT_TRUE(_phoc.randr({ "--transform", "normal" }, why)) << why.toStdString();
    ASSERT_TRUE(waitFor([&] { return display() == QSizeF(360, 720); })) << "upright again, the display is " << display().width() << "x" << display().height();
    EXPECT_EQ(windowState(), "maximized");
    expectEveryControlOnTheScreen("upright again");
    expectScreenIsTheAppsDrawing("photo screen upright again", { SCREEN_W, SCREEN_H });
}

TEST_F(PhoneShell, startedOnItsSideFillsTheScreenWithTheWholeStage)
{
    QString why;
    ASSERT_TRUE(_phoc.randr({ "--transform", "90" }, why)) << why.toStdString();
    startApp();
    ASSERT_TRUE(waitFor([&] { return windowState() == "maximized" && display() == QSizeF(720, 360); }))
        << "the window is " << windowState().toStdString() << " at " << display().width() << "x" << display().height();
    expectEveryControlOnTheScreen("started on its side");
    expectScreenIsTheAppsDrawing("gender screen started on its side", { SCREEN_H, SCREEN_W });
}

// Full screen is the person's: asked for with --fullscreen, and given back with F11.
TEST_F(PhoneShell, fullScreenOnlyWhenThePersonAsks)
{
    startApp({ "--fullscreen" });
    ASSERT_TRUE(waitFor([&] { return windowState() == "full-screen"; })) << "the window is " << windowState().toStdString();
    EXPECT_GE(fullScreenRequests(), 1);
    _x.xdotool({ "mousemove", QString::number(SCREEN_W / 2), "40", "click", "1" });
    _x.xdotool({ "key", "F11" });
    EXPECT_TRUE(waitFor([&] { return maximized(); })) << "after F11 the window is " << windowState().toStdString();
    expectScreenIsTheAppsDrawing("gender screen after F11", { SCREEN_W, SCREEN_H });
}

// A phone shell ends an app with SIGTERM (and its switcher closes the window): the process ends at
// once, its music playing into a sound server until then, with the status a shell reads for the
// signal. The time from the signal to the end is shown, not judged: it hangs on the machine.
TEST_F(PhoneShell, endsAtOnceOnSigtermWhileItsMusicPlays)
{
    PulseServer pulse;
    if (QString why; !pulse.start(why))
        SKIP_WHERE_MISSING() << why.toStdString();
    QProcessEnvironment environment = _phoc.clientEnvironment();
    const QProcessEnvironment sound = pulse.clientEnvironment();
    environment.insert("PULSE_SERVER", sound.value("PULSE_SERVER"));
    // Real time, so the sound device is opened after the first frame and the music runs.
    _app.start(environment, { "--camera", "back:640x480", "--seed", "5" });
    ASSERT_TRUE(waitFor([&] { return maximized(); })) << "the window is " << windowState().toStdString();
    _app.write("press maleBtn\nwait 1000\n");
    QThread::msleep(1500);
    QElapsedTimer ending;
    ending.start();
    ::kill(pid_t(_app.process().processId()), SIGTERM);
    ASSERT_TRUE(_app.process().waitForFinished(WAIT_MS)) << "one SIGTERM did not end the program";
    std::printf("figures: SIGTERM on the phone shell ended the program in %lld ms\n", static_cast<long long>(ending.elapsed()));
    EXPECT_EQ(_app.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(_app.process().exitCode(), 128 + SIGTERM);
}

// "Yes!" in the rate prompt opens the app's page in the software centre, which comes to the front
// over the app: it is started with a token the compositor gave the app's window. The software
// centre is the test's own, a desktop entry for appstream: addresses whose program writes down the
// token it was handed.
TEST_F(PhoneShell, theSoftwareCentreThatYesOpensIsHandedATokenOfTheShells)
{
    QTemporaryDir desktop;
    ASSERT_TRUE(desktop.isValid());
    const QString given = desktop.filePath("token.txt");
    QDir().mkpath(desktop.filePath("data/applications"));
    QDir().mkpath(desktop.filePath("config"));
    const QString program = desktop.filePath("centre.sh");
    auto write = [](const QString& path, const QString& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    };
    ASSERT_TRUE(write(program, "#!/bin/sh\nprintf '%s' \"$XDG_ACTIVATION_TOKEN\" > " + given + ".part && mv " + given + ".part " + given + "\n"));
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(write(desktop.filePath("data/applications/test-centre.desktop"),
        "[Desktop Entry]\nType=Application\nName=Centre\nExec=" + program + " %u\nMimeType=x-scheme-handler/appstream;\n"));
    ASSERT_TRUE(write(desktop.filePath("config/mimeapps.list"), "[Default Applications]\nx-scheme-handler/appstream=test-centre.desktop\n"));

    QProcessEnvironment environment = _phoc.clientEnvironment();
    environment.insert("WAYLAND_DEBUG", "1");
    environment.insert("XDG_DATA_HOME", desktop.filePath("data"));
    environment.insert("XDG_DATA_DIRS", desktop.filePath("data"));
    environment.insert("XDG_CONFIG_HOME", desktop.filePath("config"));
    _app.start(environment, { "--camera", "none", "--virtual-time", "--browser", "system" });
    ASSERT_TRUE(waitFor([&] { return maximized(); })) << "the window is " << windowState().toStdString();
    press("feedback.feedbackButton");
    press("feedback.feedbackMenu.yes");
    ASSERT_TRUE(waitFor([&] { return QFile::exists(given); })) << "the software centre was not started";
    QFile file(given);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString token = QString::fromUtf8(file.readAll());
    _requests += QString::fromUtf8(_app.process().readAllStandardError());
    const QRegularExpressionMatch done = QRegularExpression(R"re(xdg_activation_token_v1@\d+\.done\("([^"]*)"\))re").match(_requests);
    ASSERT_TRUE(done.hasMatch()) << "the window asked the compositor for no token";
    EXPECT_FALSE(token.isEmpty()) << "the software centre was handed no token";
    EXPECT_EQ(token.toStdString(), done.captured(1).toStdString());
}

// The shell's splash stays until the window uses the launch's token. Launchers on GLib 2.74
// (phosh 0.24 on Debian 12 among them) give the compositor's token as the startup id only; newer
// ones give it as the activation token too. The window's requests are read from the log of its
// Wayland connection.
TEST_F(PhoneShell, answersItsLaunchWithTheShellsToken)
{
    struct Case {
        const char* launcher;
        const char* activationToken;
        const char* startupId;
        const char* used;
    };
    const Case cases[] = {
        { "an activation token", "token-of-the-shell", nullptr, "token-of-the-shell" },
        { "a startup id only", nullptr, "startup-id-of-the-shell", "startup-id-of-the-shell" },
        { "both", "token-of-the-shell", "startup-id-of-the-shell", "token-of-the-shell" },
    };
    for (const Case& c : cases) {
        QProcessEnvironment environment = _phoc.clientEnvironment();
        environment.insert("WAYLAND_DEBUG", "1");
        environment.remove("XDG_ACTIVATION_TOKEN");
        environment.remove("DESKTOP_STARTUP_ID");
        if (c.activationToken)
            environment.insert("XDG_ACTIVATION_TOKEN", c.activationToken);
        if (c.startupId)
            environment.insert("DESKTOP_STARTUP_ID", c.startupId);
        ScriptedApp app;
        app.start(environment, { "--camera", "none", "--virtual-time" });
        QElapsedTimer clock;
        clock.start();
        bool answered = false;
        while (!answered && clock.elapsed() < WAIT_MS) {
            app.stateAfter(100);
            app.trace().poll();
            for (const auto& line : app.trace().lines())
                answered = answered || line.text == "window.activated";
        }
        EXPECT_TRUE(answered) << c.launcher << ": the launch was not answered";
        app.quit();
        const QString requests = QString::fromUtf8(app.process().readAllStandardError());
        const QRegularExpressionMatch activation = QRegularExpression(R"re(-> xdg_activation_v1@\d+\.activate\("([^"]*)")re").match(requests);
        ASSERT_TRUE(activation.hasMatch()) << c.launcher << ": the window never used a token";
        EXPECT_EQ(activation.captured(1).toStdString(), c.used) << c.launcher;
    }
}

}
