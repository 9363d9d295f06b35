/*
 * Wraps QProcess so that its waits are bounded: a stop asks first and kills after three seconds, a
 * line is awaited in short steps, and a run that exceeds its time is ended through the same stop.
 */
#include "ChildProcess.h"

#include <QElapsedTimer>

namespace {

constexpr int POLITE_STOP_MS = 3000;

}

void stopChild(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(POLITE_STOP_MS)) {
        process.kill();
        process.waitForFinished(POLITE_STOP_MS);
    }
}

bool readLineFrom(QProcess& process, QString& line, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!process.canReadLine()) {
        const int left = timeoutMs - int(clock.elapsed());
        if (left <= 0 || process.state() == QProcess::NotRunning)
            return false;
        // Slices of at most 100 ms let the loop look again at the child's state; with 40 ms left
        // it waits only 40.
        process.waitForReadyRead(std::min(left, 100));
    }
    line = QString::fromUtf8(process.readLine()).trimmed();
    return true;
}

ChildResult runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
    int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ChildResult result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished)
        stopChild(process);
    // A child that crashed or was killed has no exit code of its own, so -1 keeps it from passing
    // for a success.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}
