/*
 * Runs a program to its end with a script as its input, and gathers its output and exit code.
 * runProgram blocks while it waits, and reports a failed start or a timeout to gtest but still
 * returns a ProgramRun. dumpFrom parses the last line of such output.
 */
#include "ProgramRun.h"

#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace testsupport {

QJsonObject ProgramRun::lastDump() const
{
    return dumpFrom(QString::fromStdString(out));
}

QJsonObject dumpFrom(const QString& text)
{
    // Without the trim, a closing newline would make the last piece empty.
    const QString last = text.trimmed().split('\n').last();
    return QJsonDocument::fromJson(last.toUtf8()).object();
}

ProgramRun runProgram(const ProgramCall& call)
{
    QProcess process;
    if (!call.folder.isEmpty())
        process.setWorkingDirectory(call.folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.start(call.program, call.arguments);
    ProgramRun run;
    if (!process.waitForStarted(60000)) {
        ADD_FAILURE() << call.program.toStdString() << " did not start: " << process.errorString().toStdString();
        return run;
    }
    process.write(call.script);
    // Signals end of input, for which a reading program might otherwise wait.
    process.closeWriteChannel();
    run.finished = process.waitForFinished(call.timeoutMs);
    if (!run.finished) {
        process.kill();
        // Waits for the killed process to be gone before its output is read.
        process.waitForFinished();
        ADD_FAILURE() << call.program.toStdString() << " did not finish";
    } else if (process.exitStatus() == QProcess::NormalExit) {
        run.exitCode = process.exitCode();
    }
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

} // namespace testsupport
