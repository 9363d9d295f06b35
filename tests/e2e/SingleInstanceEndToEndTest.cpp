// One copy of the app answers every launch, as a phone shell expects of an app whose desktop
// entry is D-Bus activatable: on a session bus of the test's own, the running program answers
// the launcher's Activate, and a second launch hands its activation token over and ends instead
// of opening a second window.

#include "BuildConfig.h"
#include "PrivateBus.h"
#include "Skipping.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The tests start a private dbus-daemon, run one copy of the program on it, and then call that
// copy over D-Bus or launch another beside it. What the first copy did is read from its trace
// file: waitFor polls every POLL_MS until traceCount finds the expected number of lines or the
// limit passes. The processes share one environment and so meet on the same bus. startFirst has to
// come before anything that expects a running copy.
constexpr int START_TIMEOUT_MS = 60000;
constexpr int HAND_OVER_TIMEOUT_MS = 20000;
constexpr int POLL_MS = 50;

// Counts lines equal to the given one as a whole, not lines that contain it. A file that doesn't
// exist yet counts as 0, so it can be polled before the program has created it.
int traceCount(const QString& path, const QByteArray& line)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? int(file.readAll().split('\n').count(line)) : 0;
}

// The condition is tested before the clock, so it is tried at least once whatever the limit.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(POLL_MS);
    }
    return true;
}

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(_folder.isValid());
        if (const QString why = _bus.start(); !why.isEmpty())
            SKIP_WHERE_MISSING() << why.toStdString();
        _address = _bus.address();
        _environment = QProcessEnvironment::systemEnvironment();
        _environment.insert("DBUS_SESSION_BUS_ADDRESS", _address);
        _environment.insert("QT_QPA_PLATFORM", "offscreen");
        _environment.insert("XDG_RUNTIME_DIR", _folder.path());
        _environment.remove("XDG_ACTIVATION_TOKEN");
        _environment.remove("DESKTOP_STARTUP_ID");
    }

    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(_address);
        if (_first.state() != QProcess::NotRunning) {
            _first.terminate();
            if (!_first.waitForFinished(START_TIMEOUT_MS))
                _first.kill();
            _first.waitForFinished();
        }
        _bus.stop();
    }

    // The app as a person starts it: no script, so it runs until it is ended.
    void startFirst()
    {
        _first.setProcessEnvironment(_environment);
        _first.start(SCANBOOTH_BINARY, { "--camera", "none", "--trace", trace() });
        ASSERT_TRUE(_first.waitForStarted(START_TIMEOUT_MS));
        // The address doubles as the connection's name. Later calls with the same name get this
        // same connection back, and TearDown closes it by that name.
        QDBusConnection bus = QDBusConnection::connectToBus(_address, _address);
        ASSERT_TRUE(bus.isConnected());
        // The name on the bus shows that the copy can be called, and a frame in the trace that its
        // window has been drawn. Both are needed before a test may activate it.
        ASSERT_TRUE(waitFor([&] { return bus.interface()->isServiceRegistered(config::APP_ID).value() && traceCount(trace(), "frame") > 0; },
            START_TIMEOUT_MS))
            << "the running copy never took the app's name on the bus";
    }

    QString trace() const { return _folder.filePath("trace.txt"); }

    QTemporaryDir _folder;
    testsupport::PrivateBus _bus;
    QString _address;
    QProcessEnvironment _environment;
    QProcess _first;
};

TEST_F(SingleInstance, aLaunchersActivateRaisesTheRunningWindow)
{
    startFirst();
    QDBusConnection bus = QDBusConnection::connectToBus(_address, _address);
    QDBusMessage activate = QDBusMessage::createMethodCall(config::APP_ID, "/com/scanbooth/scanbooth", "org.freedesktop.Application", "Activate");
    activate << QVariantMap { { "activation-token", "from-the-launcher" } };
    const QDBusMessage answer = bus.call(activate, QDBus::Block, HAND_OVER_TIMEOUT_MS);
    EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    // The trace is never reset, so counts add up: 1 after this call and 2 after the Open below.
    EXPECT_TRUE(waitFor([&] { return traceCount(trace(), "window.activated") == 1; }, HAND_OVER_TIMEOUT_MS));

    // Open and ActivateAction are answered as Activate: the app opens no files and has no actions.
    QDBusMessage open = QDBusMessage::createMethodCall(config::APP_ID, "/com/scanbooth/scanbooth", "org.freedesktop.Application", "Open");
    // Open takes the list of files before the map that Activate takes alone.
    open << QStringList { "file:///nothing.png" } << QVariantMap {};
    EXPECT_EQ(bus.call(open, QDBus::Block, HAND_OVER_TIMEOUT_MS).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitFor([&] { return traceCount(trace(), "window.activated") == 2; }, HAND_OVER_TIMEOUT_MS));
}

// Calls of other types are refused as D-Bus errors and activate nothing: a map of strings where
// the platform data's map of variants belongs crashed the program as it was read.
TEST_F(SingleInstance, callsOfOtherSignaturesAreRefusedAndActivateNothing)
{
    startFirst();
    QDBusConnection bus = QDBusConnection::connectToBus(_address, _address);
    const auto call = [&](const char* member, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(config::APP_ID, "/com/scanbooth/scanbooth", "org.freedesktop.Application", member);
        message.setArguments(arguments);
        return bus.call(message, QDBus::Block, HAND_OVER_TIMEOUT_MS);
    };
    using Strings = QMap<QString, QString>;
    qDBusRegisterMetaType<Strings>();
    const struct {
        const char* member;
        QVariantList arguments;
    } refused[] = {
        { "Activate", { QVariant::fromValue(Strings { { "activation-token", "t" } }) } },
        { "Activate", { QString("wrong") } },
        { "Activate", {} },
        { "Activate", { QVariantMap {}, QVariantMap {} } },
        { "Open", { QVariantMap {} } },
        { "Open", { QString("file:///x.png"), QVariantMap {} } },
        { "ActivateAction", { QString("a"), QVariantMap {} } },
        { "Dance", { QVariantMap {} } },
    };
    for (const auto& c : refused) {
        const QDBusMessage answer = call(c.member, c.arguments);
        EXPECT_EQ(answer.type(), QDBusMessage::ErrorMessage) << c.member << " " << answer.signature().toStdString();
    }
    EXPECT_EQ(_first.state(), QProcess::Running) << "a call of another type ended the program";
    EXPECT_EQ(call("Activate", { QVariantMap { { "activation-token", "good" } } }).type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(waitFor([&] { return traceCount(trace(), "window.activated") == 1; }, HAND_OVER_TIMEOUT_MS));
}

// A client that activates without end is answered at most once a second: every call gets its reply,
// and the window is raised (a trace line, a warning of Qt's) once, then once more for the last.
TEST_F(SingleInstance, aFloodOfActivationsIsAnsweredAtMostOnceASecond)
{
    startFirst();
    QDBusConnection bus = QDBusConnection::connectToBus(_address, _address);
    QElapsedTimer flood;
    flood.start();
    constexpr int CALLS = 2000;
    for (int i = 0; i < CALLS; ++i) {
        QDBusMessage activate = QDBusMessage::createMethodCall(config::APP_ID, "/com/scanbooth/scanbooth", "org.freedesktop.Application", "Activate");
        activate << QVariantMap { { "activation-token", QString("tap-%1").arg(i) } };
        ASSERT_EQ(bus.call(activate, QDBus::Block, HAND_OVER_TIMEOUT_MS).type(), QDBusMessage::ReplyMessage);
    }
    const qint64 seconds = flood.elapsed() / 1000;
    // The last of the run is answered once its second is over.
    ASSERT_TRUE(waitFor([&] { return traceCount(trace(), "window.activated") >= 2; }, HAND_OVER_TIMEOUT_MS));
    QThread::msleep(1500);
    EXPECT_LE(traceCount(trace(), "window.activated"), 2 + seconds);
}

TEST_F(SingleInstance, aSecondLaunchHandsItsTokenToTheRunningCopyAndEnds)
{
    startFirst();
    QProcess second;
    QProcessEnvironment launched = _environment;
    // Set in a copy of the environment, so only the second launch carries the token.
    launched.insert("XDG_ACTIVATION_TOKEN", "second-tap");
    second.setProcessEnvironment(launched);
    // A trace of its own keeps this copy's frames apart from those of the first.
    second.start(SCANBOOTH_BINARY, { "--camera", "none", "--trace", _folder.filePath("second.txt") });
    ASSERT_TRUE(second.waitForFinished(HAND_OVER_TIMEOUT_MS)) << "the second copy kept running";
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(traceCount(_folder.filePath("second.txt"), "frame"), 0) << "the second copy drew a window of its own";
    EXPECT_TRUE(waitFor([&] { return traceCount(trace(), "window.activated") == 1; }, HAND_OVER_TIMEOUT_MS));
    // Handing over must not end or replace the copy that was already there.
    EXPECT_EQ(_first.state(), QProcess::Running);
}

TEST_F(SingleInstance, scriptedRunsAreCopiesOfTheirOwn)
{
    startFirst();
    QProcess scripted;
    scripted.setProcessEnvironment(_environment);
    scripted.start(SCANBOOTH_BINARY, { "--camera", "none", "--virtual-time", "--script", "-" });
    ASSERT_TRUE(scripted.waitForStarted(START_TIMEOUT_MS));
    scripted.write("wait 100\ndump\n");
    // Closing the channel marks the end of the script, so the program doesn't wait for more lines.
    scripted.closeWriteChannel();
    ASSERT_TRUE(scripted.waitForFinished(START_TIMEOUT_MS));
    EXPECT_EQ(scripted.exitCode(), 0);
    // The dump shows that this copy ran the script itself, although another one already held the
    // name on the same bus.
    EXPECT_TRUE(scripted.readAllStandardOutput().contains("\"screen\""));
    // Read after the scripted copy has ended, so an activation sent on its way out would be
    // counted too.
    EXPECT_EQ(traceCount(trace(), "window.activated"), 0);
}

}
