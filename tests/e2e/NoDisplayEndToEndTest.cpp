// The real program on a machine with no display at all: what needs none answers, and the rest
// fails with the option error's own exit code instead of an abort.

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Each test launches the built binary as a child process through runWithoutDisplay, gathers its
// exit code, exit status and both output streams into this struct, and checks them against a table
// of argument lists. The starting values, -1 and CrashExit, match none of the expectations, so a
// run that never started or never finished fails those checks too.
struct Answer {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QString out;
    QString err;
};

Answer runWithoutDisplay(const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit the desktop session of whoever runs the tests, or a
    // platform plugin chosen for the other tests, and would find a display after all.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE" })
        environment.remove(name);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(SCANBOOTH_BINARY, arguments);
    Answer answer;
    if (!process.waitForStarted(30000)) {
        ADD_FAILURE() << "scanbooth did not start: " << process.errorString().toStdString();
        return answer;
    }
    if (!process.waitForFinished(60000)) {
        process.kill();
        ADD_FAILURE() << "scanbooth did not finish";
        return answer;
    }
    // Read only once the process has ended, so both streams are complete and the exit code is
    // final.
    answer.exitCode = process.exitCode();
    answer.status = process.exitStatus();
    answer.out = QString::fromUtf8(process.readAllStandardOutput());
    answer.err = QString::fromUtf8(process.readAllStandardError());
    return answer;
}

TEST(ScanboothWithoutDisplay, helpAndVersionPrintAndSucceed)
{
    struct Case {
        QStringList arguments;
        const char* printed;
    };
    const Case cases[] = {
        { { "--help" }, "Usage: scanbooth" },
        { { "-h" }, "Usage: scanbooth" },
        { { "--version" }, "scanbooth " },
        { { "-platform", "xcb", "--version" }, "scanbooth " },
    };
    for (const Case& c : cases) {
        Answer answer = runWithoutDisplay(c.arguments);
        // Checked along with the code because Qt gives the exit code a meaning only after a normal
        // exit.
        EXPECT_EQ(answer.status, QProcess::NormalExit) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(answer.exitCode, 0) << answer.err.toStdString();
        EXPECT_TRUE(answer.out.startsWith(c.printed)) << answer.out.toStdString();
    }
}

TEST(ScanboothWithoutDisplay, everyOptionErrorExitsWithTwo)
{
    const QStringList cases[] = {
        { "--bogus" }, { "--size", "0x100" }, { "--camera", "side:640x480" }, { "--camera" },
        { "--ads", "real" }, { "--seed", "many" },
    };
    for (const QStringList& arguments : cases) {
        Answer answer = runWithoutDisplay(arguments);
        EXPECT_EQ(answer.status, QProcess::NormalExit) << arguments.join(' ').toStdString();
        EXPECT_EQ(answer.exitCode, 2) << arguments.join(' ').toStdString();
        // arguments[0] is the option itself, so for --size 0x100 the message has to name --size,
        // not just complain about a value.
        EXPECT_TRUE(answer.err.startsWith("scanbooth: ") && answer.err.contains(arguments[0])) << answer.err.toStdString();
    }
}

}
