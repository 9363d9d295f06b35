// The real program heard through the real screen reader, as a blind user meets it: Orca speaking
// through speech-dispatcher into a PulseAudio null sink, on a private X desktop and accessibility
// bus, the app driven by the X keyboard alone. Each moment of the road (a screen's start, the focus
// after each key, the scan, the result, the share sheet and its closing, the rate prompt and
// Escape) names the words Orca must say, read from its debug log; after each, Orca's focus must
// rest on a named object that the app still shows and holds focused. Skipped, with the reason,
// where Orca, speech or the desktop cannot start.

#include "AccessibilityBus.h"
#include "ChildProcess.h"
#include "OrcaSession.h"
#include "Skipping.h"
#include "XDesktop.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int TOOL_TIMEOUT_MS = 30000;
constexpr int START_TIMEOUT_MS = 15000;
constexpr int SAY_DEADLINE_MS = 15000;
constexpr int RESULT_DEADLINE_MS = 30000; // the net animation runs eight and a half seconds
constexpr int POLL_MS = 50;
constexpr int ONCE_SETTLE_MS = 1500;

struct Moment {
    const char* what;
    QStringList keys; // xdotool's key names, sent one after the other; none for a moment that comes by itself
    QStringList words; // what Orca must say, in this order, from the first key on
    int deadlineMs = SAY_DEADLINE_MS;
    bool inMainWindow = true; // where Orca's focus then rests; the sheet is a window of its own
    // After the keys, the desktop gives the keyboard back to the app's window, as a window manager
    // does when a window of its closes; the tests' X server runs none.
    bool backToWindow = false;
    // The words are said once: a text the focus lands on is not read again as the context of its screen.
    bool once = false;
};

// The road of a scan by keyboard, and what a blind user hears at each step.
const Moment ROAD[] = {
    { "the first screen starts", {}, { "scanbooth: which creature are you?", "Who is stepping in?", "Just for fun. No photo leaves your phone.", "Female push button" } },
    { "Tab", { "Tab" }, { "Male push button" } },
    { "Return on Male: the photo screen", { "Return" }, { "Creature Scanner 3000", "Use camera push button" } },
    { "Return on Use camera: the focus on Scan", { "Return" }, { "Scan push button", "Find out which creature the face is" } },
    { "Return on Scan: the scan", { "Return" }, { "Scanning. Hold still." } },
    { "the result", {}, { "You are the " }, RESULT_DEADLINE_MS },
    { "Shift+Tab onto the rate button", { "shift+Tab" }, { "Rate scanbooth push button" } },
    { "Tab back onto the result", { "Tab" }, { "You are the " }, SAY_DEADLINE_MS, true, false, true },
    { "Tab from the result", { "Tab" }, { "Back push button" } },
    { "Tab, Tab", { "Tab", "Tab" }, { "Share push button" } }, // Orca passes over a focus that moves on at once
    { "Return on Share: the sheet", { "Return" }, { "Share with", "push button" }, SAY_DEADLINE_MS, false },
    { "Escape: the sheet closes", { "Escape" }, { "Share push button" }, SAY_DEADLINE_MS, true, true },
    { "Shift+Tab", { "shift+Tab" }, { "Scan again push button" } },
    { "Return on Scan again: the rate prompt", { "Return" }, { "Enjoying scanbooth?", "Yes! push button" } },
    { "Tab in the prompt", { "Tab" }, { "Not now push button" } },
    { "Tab stays in the prompt", { "Tab" }, { "Yes! push button" } },
    { "Escape answers Not now", { "Escape" }, { "Use camera push button" } },
};

class Orca : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_folder.isValid());
        if (const QString why = _x.start(); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        QDir(_folder.path()).mkpath("run");
        QDir(_folder.path()).mkpath("orca");
        if (const QString why = _bus.start(_x.clientEnvironment(), _folder.filePath("run")); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        if (const QString why = _orca.start(_bus.environment(), _folder.filePath("orca")); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        _app.setProcessEnvironment(_orca.appEnvironment());
        _app.setProcessChannelMode(QProcess::MergedChannels);
        _app.setStandardOutputFile(_folder.filePath("app.out"));
        // Interactive, as a person runs it; the one camera a laptop has, at the back.
        _app.start(SCANBOOTH_BINARY, { "--camera", "back:640x480", "--seed", "5" });
        ASSERT_TRUE(_app.waitForStarted(START_TIMEOUT_MS));
        _window = _x.findWindow("scanbooth");
        ASSERT_FALSE(_window.isEmpty());
    }

    void TearDown() override
    {
        stopChild(_app);
        if (HasFailure()) {
            // Orca's whole log, and the app's output, for whoever reads the failure.
            _folder.setAutoRemove(false);
            std::printf("Kept for the failure: %s (orca/orca.log, app.out)\n", qPrintable(_folder.path()));
        }
    }

    // Waits until Orca has said each of `words`, in order, among what it said from `from` on;
    // answers the utterance that held the last of them.
    std::optional<size_t> heard(size_t from, const QStringList& words, int deadlineMs)
    {
        QElapsedTimer waited;
        waited.start();
        do {
            _orca.poll();
            int found = 0;
            for (size_t at = from; at < _orca.said().size(); ++at) {
                // One utterance may hold several of the words (two lines of text read together).
                for (qsizetype pos = 0; found < words.size();) {
                    const qsizetype hit = _orca.said()[at].words.indexOf(words[found], pos);
                    if (hit < 0)
                        break;
                    pos = hit + words[found].size();
                    ++found;
                }
                if (found == words.size())
                    return at;
            }
            QThread::msleep(POLL_MS);
        } while (waited.elapsed() < deadlineMs);
        return std::nullopt;
    }

    QString spokenSince(size_t from) const
    {
        QStringList all;
        for (size_t i = from; i < _orca.said().size(); ++i)
            all << "'" + _orca.said()[i].words + "'";
        return all.join(' ');
    }

    // The names of the nodes the app shows focused, as pyatspi reads them.
    QStringList focusedInApp()
    {
        ChildResult r = runChild(_bus.python(), { PROBE_SCRIPT, "list" }, _bus.environment(), TOOL_TIMEOUT_MS);
        QStringList names;
        for (const QJsonValue& node : QJsonDocument::fromJson(r.out.toUtf8()).object()["nodes"].toArray()) {
            if (node["focused"].toBool())
                names << node["name"].toString();
        }
        return names;
    }

    QStringList visibleWindows() const
    {
        QStringList windows = _x.xdotool({ "search", "--onlyvisible", "--name", "" }).out.split('\n', Qt::SkipEmptyParts);
        windows.sort();
        return windows;
    }

    void key(const QString& name) { _x.xdotool({ "key", "--window", _window, name }); }

    QTemporaryDir _folder;
    XDesktop _x;
    AccessibilityBus _bus;
    OrcaSession _orca;
    QProcess _app;
    QString _window;
};

TEST_F(Orca, aBlindUserHearsEachMomentOfAScanByKeyboard)
{
    _x.xdotool({ "windowfocus", "--sync", _window });
    const QStringList shown = visibleWindows();
    size_t from = 0;
    int keysToResult = 0;
    QDateTime firstKey;
    for (const Moment& moment : ROAD) {
        SCOPED_TRACE(moment.what);
        const size_t start = _orca.said().size();
        for (const QString& k : moment.keys) {
            if (!firstKey.isValid())
                firstKey = QDateTime::currentDateTime();
            key(k);
        }
        if (moment.backToWindow) {
            // Once the sheet's window is gone, as a window manager would.
            QElapsedTimer closing;
            closing.start();
            while (visibleWindows() != shown && closing.elapsed() < SAY_DEADLINE_MS)
                QThread::msleep(POLL_MS);
            _x.xdotool({ "windowfocus", "--sync", _window });
        }
        const std::optional<size_t> last = heard(from, moment.words, moment.deadlineMs);
        ASSERT_TRUE(last) << "Orca should say " << moment.words.join(" ... ").toStdString() << "; it said " << spokenSince(start).toStdString()
                          << "\n" << _orca.logTail(60).toStdString();
        from = *last + 1;
        if (moment.once) {
            // Whatever Orca goes on to say of the same moment.
            QThread::msleep(ONCE_SETTLE_MS);
            _orca.poll();
            EXPECT_EQ(spokenSince(start).count(moment.words.front()), 1) << "said more than once: " << spokenSince(start).toStdString();
        }
        if (keysToResult >= 0)
            keysToResult += int(moment.keys.size());
        if (QString(moment.what) == "the result") {
            const double seconds = firstKey.msecsTo(_orca.said()[*last].at) / 1000.0;
            // Measured, not asserted: what the closing note quotes.
            std::printf("The result is spoken %d keys and %.1f s after the first key\n", keysToResult, seconds);
            RecordProperty("keys_to_result", keysToResult);
            RecordProperty("ms_to_result", int(seconds * 1000));
            keysToResult = -1;
        }

        // Orca's focus rests on a named object, and, in the app's window, on one the app still
        // shows focused: never on a removed control or the bare window.
        const QString focus = _orca.focus();
        const QString name = focus.section(" | ", 1).trimmed();
        EXPECT_FALSE(name.isEmpty()) << "Orca's focus: [" << focus.toStdString() << "]";
        if (moment.inMainWindow) {
            EXPECT_FALSE(focus.startsWith("frame")) << "Orca's focus: [" << focus.toStdString() << "]";
            EXPECT_TRUE(focusedInApp().contains(name)) << name.toStdString() << " is not shown focused; focused: "
                                                       << focusedInApp().join(", ").toStdString();
        }
    }
}

}
