// The real program in a real X window, asked through AT-SPI as a Linux screen reader asks it: a
// private X server, a private D-Bus session with its own accessibility bus, and pyatspi in a
// separate process. It lists the app's buttons, presses "Male" by its action, sees the photo
// screen's controls appear, presses the scan control with the X keyboard, reads the result and
// finds the rate prompt as a dialog.

#include "AccessibilityBus.h"
#include "ChildProcess.h"
#include "Skipping.h"
#include "TraceWatcher.h"
#include "XDesktop.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

constexpr int TOOL_TIMEOUT_MS = 30000;
constexpr int START_TIMEOUT_MS = 15000;
constexpr int APPEAR_DEADLINE_MS = 15000;
constexpr int POLL_MS = 250;
constexpr int RESULT_DEADLINE_MS = 40000; // the net animation runs about nine seconds

class ScreenReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (const QString why = _x.start(); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        ASSERT_TRUE(_folder.isValid());
        if (const QString why = _bus.start(_x.clientEnvironment(), _folder.path()); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        _python = _bus.python();
        _env = _bus.environment();

        _clock.start();
        _trace = std::make_unique<TraceWatcher>(_folder.filePath("trace.txt"), _clock);
        QProcessEnvironment appEnv = _env;
        // Qt publishes to AT-SPI only when the bus says a screen reader runs; none does here.
        appEnv.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        _app.setProcessEnvironment(appEnv);
        // Interactive, as a person runs it: a script would hold the event loop while it reads.
        _app.start(SCANBOOTH_BINARY, QStringList { "--camera", "back:640x480", "--camera", "front:640x480", "--seed", "5",
                                         "--trace", _folder.filePath("trace.txt") } + _arguments);
        ASSERT_TRUE(_app.waitForStarted(START_TIMEOUT_MS));
    }

    void TearDown() override
    {
        stopChild(_app);
    }

    QJsonObject list()
    {
        ChildResult r = runChild(_python, { PROBE_SCRIPT, "list" }, _env, TOOL_TIMEOUT_MS);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out.toUtf8()).object();
    }

    QStringList buttons(const QJsonObject& tree)
    {
        QStringList names;
        for (const QJsonValue& node : tree["nodes"].toArray()) {
            if (node["role"].toString() == "push button")
                names << node["name"].toString();
        }
        return names;
    }

    QString focused(const QJsonObject& tree)
    {
        for (const QJsonValue& node : tree["nodes"].toArray()) {
            if (node["focused"].toBool())
                return node["name"].toString();
        }
        return {};
    }

    // The first node whose name begins with `prefix`; empty when none does.
    QJsonObject node(const QJsonObject& tree, const QString& prefix)
    {
        for (const QJsonValue& n : tree["nodes"].toArray()) {
            if (n["name"].toString().startsWith(prefix))
                return n.toObject();
        }
        return {};
    }

    // Lists again until `wanted` says yes or the deadline passes; answers the last listing.
    QJsonObject listUntil(const std::function<bool(const QJsonObject&)>& wanted, int deadlineMs = APPEAR_DEADLINE_MS)
    {
        QElapsedTimer waited;
        waited.start();
        QJsonObject tree = list();
        while (!wanted(tree) && waited.elapsed() < deadlineMs) {
            QThread::msleep(POLL_MS);
            tree = list();
        }
        return tree;
    }

    void pressByAction(const QString& name)
    {
        ChildResult r = runChild(_python, { PROBE_SCRIPT, "press", name }, _env, TOOL_TIMEOUT_MS);
        ASSERT_EQ(r.exitCode, 0) << name.toStdString() << ": " << r.err.toStdString();
    }

    bool tracedWithin(const QString& text, int ms)
    {
        QElapsedTimer waited;
        waited.start();
        do {
            _trace->poll();
            for (const auto& line : _trace->lines()) {
                if (line.text == text || line.text.startsWith(text + " "))
                    return true;
            }
            QThread::msleep(POLL_MS);
        } while (waited.elapsed() < ms);
        return false;
    }

    QStringList _arguments; // the app's own, after the fixture's
    XDesktop _x;
    QTemporaryDir _folder;
    AccessibilityBus _bus;
    QString _python;
    QProcessEnvironment _env;
    QProcess _app;
    QElapsedTimer _clock;
    std::unique_ptr<TraceWatcher> _trace;
};

class GermanScreenReader : public ScreenReader {
protected:
    GermanScreenReader() { _arguments = { "--lang", "de" }; }
};

// On an English desktop, an app told to speak German tells the screen reader so in each text's
// language attribute, which a reader picks its voice by.
TEST_F(GermanScreenReader, isToldTheInterfaceLanguage)
{
    const QJsonObject tree = listUntil([&](const QJsonObject& t) { return buttons(t).contains("Junge"); });
    ASSERT_TRUE(buttons(tree).contains("Junge")) << "the app never showed in German: " << _app.readAllStandardError().toStdString();
    int texts = 0;
    for (const QJsonValue& n : tree["nodes"].toArray()) {
        if (n["role"].toString() != "label")
            continue;
        ++texts;
        EXPECT_EQ(n["language"].toString(), "de") << n["name"].toString().toStdString();
    }
    EXPECT_GT(texts, 0);
}

TEST_F(ScreenReader, findsEveryControlByNamePressesThemAndTheKeyboardScans)
{
    QJsonObject tree = listUntil([&](const QJsonObject& t) { return buttons(t).contains("Male"); });
    ASSERT_EQ(tree["window"].toString(), "scanbooth") << "the app never showed on the accessibility bus: "
                                                     << _app.readAllStandardError().toStdString();
    EXPECT_EQ(tree["role"].toString(), "frame");
    EXPECT_EQ(buttons(tree), (QStringList { "Female", "Male", "Rate scanbooth" }));
    EXPECT_EQ(node(tree, "scanbooth: which creature are you?")["role"].toString(), "panel") << "the screen, named by its heading";
    EXPECT_EQ(node(tree, "Who is stepping in?")["role"].toString(), "label");
    for (const QJsonValue& node : tree["nodes"].toArray()) {
        if (node["role"].toString() != "push button")
            continue;
        const QJsonArray rect = node["rect"].toArray();
        EXPECT_GT(rect[2].toInt(), 40) << node["name"].toString().toStdString();
        EXPECT_GT(rect[3].toInt(), 40) << node["name"].toString().toStdString();
        EXPECT_EQ(node["actions"].toArray().size(), 1) << node["name"].toString().toStdString();
    }

    pressByAction("Male");
    tree = listUntil([&](const QJsonObject& t) { return buttons(t).contains("Use camera"); });
    EXPECT_EQ(buttons(tree), (QStringList { "Use camera", "Pick a photo", "Rate scanbooth" }));
    EXPECT_EQ(node(tree, "Live camera, back")["role"].toString(), "image");
    EXPECT_TRUE(tracedWithin("sound.play ClickSnd", APPEAR_DEADLINE_MS)) << "a press by action is a counted press";

    pressByAction("Use camera");
    tree = listUntil([&](const QJsonObject& t) { return buttons(t).contains("Scan"); });
    ASSERT_TRUE(buttons(tree).contains("Scan")) << buttons(tree).join(", ").toStdString();

    // The keyboard: focus the window, Tab to the scan control, press Return.
    const QString window = _x.findWindow("scanbooth");
    ASSERT_FALSE(window.isEmpty());
    _x.xdotool({ "windowfocus", "--sync", window });
    for (int i = 0; i < 6 && focused(tree) != "Scan"; ++i) {
        _x.xdotool({ "key", "--window", window, "Tab" });
        const QString before = focused(tree);
        tree = listUntil([&](const QJsonObject& t) { return focused(t) != before; });
    }
    ASSERT_EQ(focused(tree), "Scan");
    _x.xdotool({ "key", "--window", window, "Return" });
    EXPECT_TRUE(tracedWithin("sound.play ScanSnd", APPEAR_DEADLINE_MS));
    tree = listUntil([&](const QJsonObject& t) { return !buttons(t).contains("Scan"); });
    EXPECT_FALSE(buttons(tree).contains("Scan")) << "a pressed scan control takes no more presses";

    // The result is read as text, and the rate prompt is a dialog holding its answers.
    tree = listUntil([&](const QJsonObject& t) { return !node(t, "You are the ").isEmpty(); }, RESULT_DEADLINE_MS);
    const QJsonObject card = node(tree, "You are the ");
    EXPECT_EQ(card["role"].toString(), "status bar") << card["name"].toString().toStdString();
    EXPECT_TRUE(card["focused"].toBool()) << "the result takes the focus as it comes";
    pressByAction("Scan again");
    tree = listUntil([&](const QJsonObject& t) { return !node(t, "Enjoying scanbooth?").isEmpty(); });
    EXPECT_EQ(node(tree, "Enjoying scanbooth?")["role"].toString(), "dialog");
    EXPECT_EQ(node(tree, "Not now")["depth"].toInt(), 1) << "the answers lie inside the dialog";
}

}
