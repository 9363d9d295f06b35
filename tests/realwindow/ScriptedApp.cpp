/*
 * Drives a child process through its standard input and reads its answers from the pipe. After
 * start, each stateAfter call writes a wait and a dump, blocks for one line of reply, then polls
 * the trace. The pipe stays open between calls until quit closes it.
 */
#include "ScriptedApp.h"

#include "ChildProcess.h"
#include "ProgramRun.h"

#include <QJsonArray>

#include <gtest/gtest.h>


namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr int DUMP_TIMEOUT_MS = 30000;
constexpr int QUIT_TIMEOUT_MS = 15000;

}

ScriptedApp::ScriptedApp()
{
    _clock.start();
    _trace = std::make_unique<TraceWatcher>(_folder.filePath("trace.txt"), _clock);
}

ScriptedApp::~ScriptedApp() { stopChild(_process); }

void ScriptedApp::start(const QProcessEnvironment& environment, const QStringList& arguments)
{
    // A failed assertion only leaves this function, so the caller still runs on.
    ASSERT_TRUE(_folder.isValid());
    _process.setProcessEnvironment(environment);
    _process.start(SCANBOOTH_BINARY, arguments + QStringList { "--trace", _folder.filePath("trace.txt"), "--script", "-" });
    ASSERT_TRUE(_process.waitForStarted(START_TIMEOUT_MS)) << "scanbooth did not start: " << _process.errorString().toStdString();
}

QJsonObject ScriptedApp::stateAfter(int ms)
{
    _process.write(QByteArray("wait ") + QByteArray::number(ms) + "\ndump\n");
    QString line;
    // The requested wait extends the limit: 400 ms allows 30400 ms in total.
    if (!readLineFrom(_process, line, DUMP_TIMEOUT_MS + ms)) {
        ADD_FAILURE() << "no state from scanbooth: " << _process.readAllStandardError().toStdString();
        return {};
    }
    _trace->poll();
    return testsupport::dumpFrom(line);
}

void ScriptedApp::quit()
{
    // Makes quitting harmless when the program never started or has already ended.
    if (_process.state() == QProcess::NotRunning)
        return;
    _process.write("quit\n");
    _process.closeWriteChannel();
    if (!_process.waitForFinished(QUIT_TIMEOUT_MS))
        ADD_FAILURE() << "scanbooth did not quit";
    stopChild(_process);
}

std::optional<QPointF> ScriptedApp::galleryCentre(const QJsonObject& state, const QString& name)
{
    // Without a gallery object both lists come out empty, and the result is nullopt.
    const QJsonObject gallery = state["gallery"].toObject();
    for (const char* kind : { "pictures", "buttons" }) {
        for (const QJsonValue& value : gallery[kind].toArray()) {
            const QJsonObject part = value.toObject();
            // Pictures are searched first, so they win a shared name; x 10 with w 40 gives 30.
            if (part["name"].toString() == name)
                return QPointF(part["x"].toDouble() + part["w"].toDouble() / 2, part["y"].toDouble() + part["h"].toDouble() / 2);
        }
    }
    return std::nullopt;
}

QByteArray ScriptedApp::pressAtDisplay(QPointF at)
{
    return "tap " + QByteArray::number(at.x(), 'f', 3) + " " + QByteArray::number(at.y(), 'f', 3) + "\n";
}
