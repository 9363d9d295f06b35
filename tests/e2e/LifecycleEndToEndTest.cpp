// The real program ended as a phone shell ends an app: SIGTERM (or SIGINT from a terminal) in the
// middle of a scan, and while it waits for its next script line. It stops at once, with the
// status a shell reports for the signal, and what it traced so far is whole.

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

namespace {

constexpr int START_TIMEOUT_MS = 60000;
// Far beyond the moment it takes; only a program that does not stop at all gets near it.
constexpr int END_TIMEOUT_MS = 10000;

bool traceHas(const QString& path, const QByteArray& line)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.readAll().split('\n').contains(line);
}

TEST(ScanboothEnded, bySigtermOrSigintStopsAtOnceInAScanAndWhileWaitingForItsScript)
{
    struct Case {
        int signal;
        const char* script; // fed and then left open, as a test driving the app step by step does
        const char* reached; // a trace line that shows the script got there
    };
    const Case cases[] = {
        { SIGTERM, "press maleBtn\npress makeBtn\npress scanBtn\nwait 60000\n", "sound.play ScanSnd 0 9999" },
        { SIGINT, "press maleBtn\npress makeBtn\npress scanBtn\nwait 60000\n", "sound.play ScanSnd 0 9999" },
        { SIGTERM, "press maleBtn\n", "sound.play ClickSnd 0 1" },
        { SIGINT, "press maleBtn\n", "sound.play ClickSnd 0 1" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + " after " + c.script);
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const QString trace = folder.filePath("trace.txt");
        QProcess app;
        QStringList environment = QProcess::systemEnvironment();
        environment << "QT_QPA_PLATFORM=offscreen";
        app.setEnvironment(environment);
        app.start(SCANBOOTH_BINARY, { "--camera", "back:640x480", "--trace", trace, "--script", "-" });
        ASSERT_TRUE(app.waitForStarted(START_TIMEOUT_MS)) << "scanbooth did not start: " << app.errorString().toStdString();
        app.write(c.script);
        QElapsedTimer started;
        started.start();
        while (!traceHas(trace, c.reached) && started.elapsed() < START_TIMEOUT_MS && app.state() == QProcess::Running)
            app.waitForFinished(20);
        ASSERT_TRUE(traceHas(trace, c.reached)) << app.readAllStandardError().toStdString();

        QElapsedTimer ending;
        ending.start();
        ::kill(pid_t(app.processId()), c.signal);
        ASSERT_TRUE(app.waitForFinished(END_TIMEOUT_MS)) << "scanbooth did not end";
        std::printf("figures: %s ended the program in %lld ms\n", strsignal(c.signal), static_cast<long long>(ending.elapsed()));
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << "it crashed while ending";
        EXPECT_EQ(app.exitCode(), 128 + c.signal);
        QFile file(trace);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().endsWith('\n')) << "the trace ends inside a line";
    }
}

}
