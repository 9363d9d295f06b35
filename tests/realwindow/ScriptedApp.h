#pragma once

// The real program reading its script from a pipe that the test feeds step by step, its trace
// followed as it is written into a folder of its own. The script only lets time pass and reports
// the state; whatever presses comes from outside (the X pointer, the keyboard, a window manager).

#include "TraceWatcher.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QPointF>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class ScriptedApp {
public:
    ScriptedApp();
    ~ScriptedApp();

    // Starts the program with `arguments`, its trace and its script options; a program that does
    // not start fails the test.
    void start(const QProcessEnvironment& environment, const QStringList& arguments);
    // Lets the program run for `ms` (real input is handled meanwhile) and answers its state.
    QJsonObject stateAfter(int ms);
    // Sends script lines as they stand.
    void write(const QByteArray& lines) { _process.write(lines); }
    // Ends the program with its script's `quit`; one that does not end fails the test.
    void quit();

    QProcess& process() { return _process; }
    TraceWatcher& trace() { return *_trace; }
    // A path in the program's folder, for the test's own files.
    QString filePath(const QString& name) const { return _folder.filePath(name); }

    // The centre, on the display, of the gallery's part named `name` (a thumbnail or a button) as
    // `state` shows it; none when the gallery is not shown or has no such part.
    static std::optional<QPointF> galleryCentre(const QJsonObject& state, const QString& name);
    // The script line pressing a point of the display.
    static QByteArray pressAtDisplay(QPointF at);

private:
    QTemporaryDir _folder;
    QElapsedTimer _clock;
    std::unique_ptr<TraceWatcher> _trace;
    QProcess _process;
};
