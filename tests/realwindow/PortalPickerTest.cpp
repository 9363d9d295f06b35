// The camera-roll picker as Linux phones show it: the desktop portal's file chooser, here a portal
// of the test's own on a private session bus, asked by the real program in a real X window. The
// chooser must open in the pictures folder, over the app's own window, with filters named plainly,
// and the picture it answers with must reach the picture area.

#include "ChildProcess.h"
#include "PrivateBus.h"
#include "ScriptedApp.h"
#include "Skipping.h"
#include "XDesktop.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr int SETTLE_MS = 300;
// Checked only after a poll has finished, so the wait in the test can overrun this by one poll.
constexpr int ANSWER_DEADLINE_MS = 15000;


// Sets up, in order, a display, a throwaway home with one picture, a private bus and the portal
// script. The app is left to each test, because its arguments differ. Members are destroyed in
// reverse order, so the home folder and the display outlive the processes that use them.
class PortalPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString python = testsupport::pythonWithDbus();
        if (python.isEmpty())
            SKIP_WHERE_MISSING() << "python3-dbus or python3-gi is not installed";
        if (const QString why = _x.start("720x1280"); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        ASSERT_TRUE(_home.isValid());
        ASSERT_TRUE(QDir(_home.path()).mkpath("Pictures"));
        _picture = _home.filePath("Pictures/face.png");
        // A real, decodable PNG, since the app has to load it once the portal answers with its
        // URL.
        QImage face(64, 64, QImage::Format_RGB32);
        face.fill(Qt::darkCyan);
        ASSERT_TRUE(face.save(_picture));

        _env = _x.clientEnvironment();
        // With HOME moved and the overrides below removed, the pictures folder resolves to
        // Pictures in the temporary home, which the test later expects as the chooser's folder.
        _env.insert("HOME", _home.path());
        _env.remove("XDG_CONFIG_HOME");
        _env.remove("XDG_PICTURES_DIR");
        _env.insert("XDG_RUNTIME_DIR", _home.path());
        if (const QString why = _bus.start(_env); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        // The address exists only once the bus has started. It must be in the environment before
        // the portal and the app are given it, or they would not meet on this bus.
        _env.insert("DBUS_SESSION_BUS_ADDRESS", _bus.address());
        _portal.setProcessEnvironment(_env);
        _portal.start(python, { PORTAL_SCRIPT, record(), QUrl::fromLocalFile(_picture).toString() });
        QString ready;
        // Waits for the script's first line, whatever it says, so that the app is not started
        // before the portal is up.
        ASSERT_TRUE(readLineFrom(_portal, ready, START_TIMEOUT_MS)) << _portal.readAllStandardError().toStdString();
    }

    // Also runs when SetUp skipped or failed partway. The bus goes last because the app and the
    // portal are its clients.
    void TearDown() override
    {
        _app.quit();
        stopChild(_portal);
        _bus.stop();
    }

    // The portal script gets this path as its first argument. The test takes the file's existence
    // to mean that the chooser was asked.
    QString record() const { return _home.filePath("asked.json"); }

    XDesktop _x;
    QTemporaryDir _home;
    QString _picture;
    QProcessEnvironment _env;
    testsupport::PrivateBus _bus;
    QProcess _portal;
    ScriptedApp _app;
};

// A window larger than a phone's asks the portal at once; a phone-sized one shows the gallery
// first, whose "Other files…" hands over to the portal.
class PortalPickerOnWindows : public PortalPicker, public testing::WithParamInterface<bool> { };

TEST_P(PortalPickerOnWindows, opensInPicturesOverTheAppsWindowAndItsAnswerReachesThePictureArea)
{
    const bool phone = GetParam();
    _app.start(_env, QStringList { "--camera", "none", "--picker", "dialog" } + (phone ? QStringList {} : QStringList { "--size", "640x1000" }));
    _app.stateAfter(SETTLE_MS);
    const QString window = _x.findWindow("scanbooth");
    ASSERT_FALSE(window.isEmpty());
    _app.write("press maleBtn\npress insertBtn\n");
    if (phone) {
        const QJsonObject shown = _app.stateAfter(SETTLE_MS);
        const std::optional<QPointF> other = ScriptedApp::galleryCentre(shown, "Other files…");
        ASSERT_TRUE(other) << "no gallery over the phone-sized window";
        EXPECT_FALSE(QFile::exists(record())) << "the portal was asked before Other files…";
        _app.write(ScriptedApp::pressAtDisplay(*other));
    } else {
        EXPECT_FALSE(_app.stateAfter(SETTLE_MS).contains("gallery")) << "a gallery over a larger window";
    }
    QJsonObject state;
    QElapsedTimer clock;
    clock.start();
    // Polls at least once and keeps the last state for the final check. Running out of time fails
    // nothing here, so the checks on the request still run and show how far things got.
    do
        state = _app.stateAfter(SETTLE_MS);
    while (!state["elements"].toObject()["scanBtn"].toObject()["shown"].toBool() && clock.elapsed() < ANSWER_DEADLINE_MS);

    QFile asked(record());
    ASSERT_TRUE(asked.open(QIODevice::ReadOnly)) << "the portal's chooser was never asked";
    const QJsonObject request = QJsonDocument::fromJson(asked.readAll()).object();
    // The portal's parent handle for X11 is the window id in hexadecimal, while the id found is
    // read as decimal: 20971527 becomes x11:1400007.
    EXPECT_EQ(request["parent"].toString().toStdString(), ("x11:" + QString::number(window.toULongLong(), 16)).toStdString());
    EXPECT_EQ(request["folder"].toString().toStdString(), _home.filePath("Pictures").toStdString());
    // Each filter is a pair: its name, then its list of patterns.
    const QJsonArray filters = request["filters"].toArray();
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0].toArray()[0].toString().toStdString(), "Images");
    EXPECT_TRUE(filters[0].toArray()[1].toArray().contains("*.png"));
    // Upper case is listed separately because a case-sensitive *.jpg would miss IMG.JPG.
    EXPECT_TRUE(filters[0].toArray()[1].toArray().contains("*.JPG"));
    EXPECT_EQ(filters[1].toArray()[0].toString().toStdString(), "All files");
    EXPECT_TRUE(state["elements"].toObject()["scanBtn"].toObject()["shown"].toBool()) << "the chosen picture never reached the picture area";
}

INSTANTIATE_TEST_SUITE_P(Windows, PortalPickerOnWindows, testing::Values(false, true), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "PhoneSized" : "Larger";
});

}
