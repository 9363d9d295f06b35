#pragma once

// The real scanbooth program on the machine's own cameras (no --camera option), run on real time
// with a script, as the real-camera tests need it: camera frames arrive when they arrive, so the
// script waits for them in real milliseconds.

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

struct CameraProgramRun {
    bool finished = false; // false: it hung and was killed
    bool crashed = false; // ended by a signal
    int exitCode = -1;
    QString out;
    QString err;
    QStringList trace;
    // The last line of JSON the script's `dump` printed.
    QJsonObject lastDump() const;
};

// Runs the program with `script` on standard input at a display of the stage's own size, so a
// shot's pixels are stage units. `environment` is the whole environment it gets.
// `whileRunning`, where given, runs once the script is sent (a fault to inject while the program
// works through it), given the running program.
CameraProgramRun runCameraProgram(const QProcessEnvironment& environment, const QString& script, int timeoutMs,
    const QString& traceFile, const std::function<void(QProcess&)>& whileRunning = {});

// Waits until the running program has printed a whole line (a script's `dump`), leaving it to be
// read with the rest: a fault is injected once the program has come that far, however slowly it
// started. False when it ends or `timeoutMs` pass first.
bool waitForALine(QProcess& program, int timeoutMs);

// The picture area's rectangle in a shot: the built-in artwork places its 460 by 460 window at
// (90, 200) on the stage.
QRect pictureArea();

// How many pixels differ between two shots inside `area`.
int differingPixels(const QImage& a, const QImage& b, const QRect& area);

// How many different colours `area` of `shot` holds, counting up to `enough`.
int coloursIn(const QImage& shot, const QRect& area, int enough = 16);
