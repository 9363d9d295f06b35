/*
 * Runs the program as a child process and gathers its exit state, both output streams and its
 * trace for a test to check afterwards. The script is queued before the caller's hook gets the
 * live process, and that hook can use waitForALine to hold back until output appears. The pixel
 * helpers work on saved shots and need no process.
 */
#include "CameraProgram.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

#include <algorithm>
#include <set>

// Searches from the end, so the latest dump wins, and a dump must sit on one line. With no such
// line, or broken JSON, the object is empty.
QJsonObject CameraProgramRun::lastDump() const
{
    const QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->startsWith('{'))
            return QJsonDocument::fromJson(line->toUtf8()).object();
    }
    return {};
}

CameraProgramRun runCameraProgram(const QProcessEnvironment& environment, const QString& script, int timeoutMs,
    const QString& traceFile, const std::function<void(QProcess&)>& whileRunning)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(SCANBOOTH_BINARY,
        { "-platform", "offscreen", "--size", "640x1136", "--seed", "1", "--trace", traceFile, "--script", "-" });
    CameraProgramRun run;
    if (!process.waitForStarted(30000))
        return run;
    const QByteArray text = script.toUtf8();
    process.write(text);
    process.closeWriteChannel();
    if (whileRunning)
        whileRunning(process);
    // The timeout counts from here, so time spent in whileRunning is not part of it.
    run.finished = process.waitForFinished(timeoutMs);
    if (!run.finished) {
        process.kill();
        process.waitForFinished(10000);
    }
    // A killed process also ends as CrashExit, so finished is tested first to keep a hang apart
    // from a crash.
    run.crashed = run.finished && process.exitStatus() == QProcess::CrashExit;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    QFile trace(traceFile);
    if (trace.open(QIODevice::ReadOnly))
        run.trace = QString::fromUtf8(trace.readAll()).split('\n', Qt::SkipEmptyParts);
    return run;
}

bool waitForALine(QProcess& program, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!program.canReadLine()) {
        if (program.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        // One wait may bring only part of a line, hence the loop.
        program.waitForReadyRead(static_cast<int>(std::max<qint64>(1, deadline.remainingTime())));
    }
    return true;
}

QRect pictureArea()
{
    return QRect(90, 200, 460, 460);
}

int differingPixels(const QImage& a, const QImage& b, const QRect& area)
{
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    // QRect's edges are inclusive: pictureArea() spans rows 200 to 659. A shot that failed to load
    // has an empty rectangle, giving a count of 0.
    const QRect inside = area & first.rect() & second.rect();
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += first.pixel(x, y) != second.pixel(x, y);
    }
    return count;
}

int coloursIn(const QImage& shot, const QRect& area, int enough)
{
    const QImage image = shot.convertToFormat(QImage::Format_RGB32);
    const QRect inside = area & image.rect();
    std::set<QRgb> colours;
    // Both loops test the limit, so the result stops at `enough`.
    for (int y = inside.top(); y <= inside.bottom() && int(colours.size()) < enough; ++y) {
        for (int x = inside.left(); x <= inside.right() && int(colours.size()) < enough; ++x)
            colours.insert(image.pixel(x, y));
    }
    return int(colours.size());
}
