#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private sound server for one test: PulseAudio with one null sink, reached through its own
// socket in a temporary folder that also serves as its home, so the machine's own sound server
// and settings are never touched. What the sink plays can be recorded from its monitor.
class PulseServer {
public:
    ~PulseServer();

    // False with the reason when PulseAudio or its tools are missing or the server does not answer.
    bool start(QString& why);
    // The environment a client needs to play into, or record from, this server.
    QProcessEnvironment clientEnvironment() const;
    static QString sinkName() { return "booth"; }

private:
    QTemporaryDir _home;
    QProcess _server;
};
