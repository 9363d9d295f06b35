#pragma once

// Orca, the desktop's screen reader, as a blind user runs it: speaking through speech-dispatcher
// and espeak-ng into a PulseAudio null sink, on a private accessibility bus, with its settings in
// a folder of its own. What it says is read from its debug log, where it writes each utterance as
// it hands it to speech, and so is where it moves its focus.

#include "PulseServer.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <vector>

class OrcaSession {
public:
    struct Utterance {
        QDateTime at; // when Orca handed it to speech, by its log
        QString words;
    };

    ~OrcaSession();

    // Why Orca cannot speak here (a program missing, the sound server, speech or Orca not coming
    // up); empty once it has said that it is on. `bus` is a desktop's environment with its session
    // and accessibility buses; `folder` is private to the session.
    QString start(const QProcessEnvironment& bus, const QString& folder);
    // The environment an app on this desktop runs in: the bus, and the sound server Orca speaks to.
    QProcessEnvironment appEnvironment() const;

    // Reads what Orca wrote since the last call.
    void poll();
    const std::vector<Utterance>& said() const { return _said; }
    // The object Orca last put its focus on, as its log names it ("push button | Male"), or empty.
    const QString& focus() const { return _focus; }
    // The log's lines, for a failure's message.
    QString logTail(int lines) const;

private:
    PulseServer _sound;
    QProcessEnvironment _env;
    QString _folder;
    QProcess _speech;
    QProcess _orca;
    QFile _log;
    QByteArray _partial;
    QStringList _lines;
    std::vector<Utterance> _said;
    QString _focus;
};
