#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// Small helpers for the external programs these tests run. Every wait has a deadline, so a
// program that hangs fails the test instead of stalling the run.

// Ends a child politely, then for good; does nothing when it is not running.
void stopChild(QProcess& process);

// Reads one line of the child's standard output, without its line end; false on timeout or exit.
bool readLineFrom(QProcess& process, QString& line, int timeoutMs);

struct ChildResult {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program to its end with a deadline.
ChildResult runChild(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
    int timeoutMs);
