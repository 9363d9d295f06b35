// The real program run from a test: started with arguments and a script on its standard input,
// left to finish, and its output read back, the state dumps above all.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <string>

namespace testsupport {

// What a finished (or stopped) run left. A run that crashed or did not finish has exitCode -1.
struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    std::string out;
    std::string err;

    // The dump a script's last `dump` wrote: the last line of the output.
    QJsonObject lastDump() const;
};

struct ProgramCall {
    QString program;
    QStringList arguments;
    QByteArray script; // all of the standard input, closed after it
    QString folder {}; // the working folder; empty for this one
    int timeoutMs = 120000; // only a guard against a hang; nothing here measures time
};

// Runs the program on the offscreen platform. A program that does not start or does not finish
// in time is a test failure; the run then says so through `finished`.
ProgramRun runProgram(const ProgramCall& call);

// A dump from the text it was written as: the last line of `text`.
QJsonObject dumpFrom(const QString& text);

} // namespace testsupport
