#include "OrcaSession.h"

#include "ChildProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr int ORCA_START_TIMEOUT_MS = 40000;
constexpr int POLL_MS = 100;
const char* const ESPEAK_MODULE = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng";

// "01:53:07.590217 - SPEECH OUTPUT: 'Female push button.'{...}": the words between the quotes.
bool utteranceOf(const QString& line, QString& words)
{
    static const QString mark = QStringLiteral(" - SPEECH OUTPUT: '");
    const int at = line.indexOf(mark);
    // The voice Orca speaks it in follows as a dictionary, quoted keys and all.
    int end = line.lastIndexOf(QStringLiteral("'{"));
    // The end is sought from the right so that apostrophes in the words survive: 'Don't stop'{
    // gives Don't stop. Without a dictionary, the last quote on the line closes the words.
    if (end < 0)
        end = line.lastIndexOf(QStringLiteral("' {"));
    if (end < 0)
        end = line.lastIndexOf('\'');
    // The mark is 19 characters long and ends in a quote. On a line that stops there, the last
    // quote is at + 18, less than at + 19, so the mark's own quote is not taken for the closing
    // one.
    if (at < 0 || end < at + mark.size())
        return false;
    words = line.mid(at + mark.size(), end - at - mark.size());
    return true;
}

// "ORCA: Changing locusOfFocus from [frame | scanbooth] to [push button | Male]. Notify: True"
bool focusOf(const QString& line, QString& focus)
{
    if (!line.contains(QStringLiteral("ORCA: Changing locusOfFocus from ")))
        return false;
    const int to = line.lastIndexOf(QStringLiteral(" to ["));
    const int end = line.lastIndexOf(QStringLiteral("]. Notify"));
    if (to < 0 || end < to)
        return false;
    // The 5 skips " to [" itself, which leaves "push button | Male" from the line above.
    focus = line.mid(to + 5, end - to - 5);
    return true;
}

QDateTime timeOf(const QString& line)
{
    // A line carries only the time of day: its first 12 characters, "01:53:07.590", give
    // milliseconds, and the date has to be supplied. Read at 00:00:01, a line of 23:59:59 lands
    // almost a day ahead and is moved back; up to a minute ahead is tolerated.
    const QTime time = QTime::fromString(line.left(12), QStringLiteral("HH:mm:ss.zzz"));
    QDateTime at(QDate::currentDate(), time);
    // A log written just before midnight is read just after it.
    if (at > QDateTime::currentDateTime().addSecs(60))
        at = at.addDays(-1);
    return at;
}

}

OrcaSession::~OrcaSession()
{
    // Orca goes before the speech service it talks to. The sound server outlasts both, because
    // members are destroyed after this body has run.
    stopChild(_orca);
    stopChild(_speech);
}

QString OrcaSession::start(const QProcessEnvironment& bus, const QString& folder)
{
    const QString orca = QStandardPaths::findExecutable("orca");
    if (orca.isEmpty())
        return "Orca is not installed (orca)";
    const QString dispatcher = QStandardPaths::findExecutable("speech-dispatcher");
    if (dispatcher.isEmpty())
        return "speech-dispatcher is not installed";
    if (!QFileInfo(ESPEAK_MODULE).isExecutable())
        return "speech-dispatcher's espeak-ng module is not installed (speech-dispatcher-espeak-ng)";
    QString why;
    if (!_sound.start(why))
        return why;

    _folder = folder;
    for (const char* sub : { "home", "data", "config", "cache", "prefs", "speech-log" })
        QDir(folder).mkpath(sub);
    _env = bus;
    _env.insert("PULSE_SERVER", _sound.clientEnvironment().value("PULSE_SERVER"));
    _env.insert("HOME", folder + "/home");
    _env.insert("XDG_DATA_HOME", folder + "/data");
    _env.insert("XDG_CONFIG_HOME", folder + "/config");
    _env.insert("XDG_CACHE_HOME", folder + "/cache");
    // Orca's settings from their defaults, in memory: the machine's own stay untouched.
    _env.insert("GSETTINGS_BACKEND", "memory");
    const QString socket = folder + "/speechd.sock";
    _env.insert("SPEECHD_ADDRESS", "unix_socket:" + socket);

    _speech.setProcessEnvironment(_env);
    _speech.setProcessChannelMode(QProcess::MergedChannels);
    _speech.setStandardOutputFile(folder + "/speech.out");
    _speech.start(dispatcher, { "--run-single", "--communication-method", "unix_socket", "--socket-path", socket,
                                  "--timeout", "0", "--pid-file", folder + "/speechd.pid", "--log-dir", folder + "/speech-log" });
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(socket) && waited.elapsed() < START_TIMEOUT_MS && _speech.state() != QProcess::NotRunning)
        _speech.waitForFinished(POLL_MS);
    if (!QFileInfo::exists(socket))
        return "speech-dispatcher did not start";

    // Orca loads this from its settings folder at start; its log is written in blocks otherwise,
    // and what it says last would wait in the block until it said more.
    QFile customizations(folder + "/prefs/orca-customizations.py");
    if (!customizations.open(QIODevice::WriteOnly)
        || customizations.write("import orca.debug\nif orca.debug.debugFile:\n    orca.debug.debugFile.reconfigure(line_buffering=True)\n") < 0)
        return "cannot write Orca's settings";
    customizations.close();

    // Orca asks pgrep for every process named orca of its user on the machine: it refuses to start
    // beside one and, when ended, kills them all. The test's Orca is its session's only one, so
    // its pgrep finds none, and it runs under its interpreter's name, which others' do not find.
    QDir(folder).mkpath("bin");
    QFile pgrep(folder + "/bin/pgrep");
    if (!pgrep.open(QIODevice::WriteOnly) || pgrep.write("#!/bin/sh\nexit 1\n") < 0)
        return "cannot write Orca's pgrep";
    pgrep.close();
    pgrep.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile script(orca);
    QString interpreter;
    if (script.open(QIODevice::ReadOnly))
        interpreter = QString::fromLocal8Bit(script.readLine()).trimmed();
    if (!interpreter.startsWith("#!"))
        return "Orca is not a script: " + orca;
    QProcessEnvironment orcaEnv = _env;
    orcaEnv.insert("PATH", folder + "/bin:" + _env.value("PATH"));
    _orca.setProcessEnvironment(orcaEnv);
    _orca.setProcessChannelMode(QProcess::MergedChannels);
    _orca.setStandardOutputFile(folder + "/orca.out");
    _log.setFileName(folder + "/orca.log");
    _orca.start(interpreter.mid(2).trimmed(), { orca, "--user-prefs", folder + "/prefs", "--debug-file", _log.fileName() });
    waited.restart();
    while (waited.elapsed() < ORCA_START_TIMEOUT_MS && _orca.state() != QProcess::NotRunning) {
        poll();
        for (const Utterance& u : _said) {
            if (u.words.startsWith("Screen reader on"))
                return {};
        }
        QThread::msleep(POLL_MS);
    }
    QFile out(folder + "/orca.out");
    out.open(QIODevice::ReadOnly);
    return "Orca did not start: " + QString::fromLocal8Bit(out.readAll()).trimmed().right(400);
}

QProcessEnvironment OrcaSession::appEnvironment() const
{
    return _env;
}

void OrcaSession::poll()
{
    // Orca creates the log, so until it exists there is nothing to do. Once open, the file keeps
    // its position, and each readAll() yields only what was added since.
    if (!_log.isOpen() && !_log.open(QIODevice::ReadOnly))
        return;
    _partial += _log.readAll();
    // Only whole lines are parsed: of "a\nb\nhal", a and b are taken and "hal" waits for its rest.
    // Cutting at a line end also keeps a multi-byte UTF-8 character from being decoded in halves.
    const int last = _partial.lastIndexOf('\n');
    if (last < 0)
        return;
    const QStringList lines = QString::fromUtf8(_partial.left(last)).split('\n');
    _partial.remove(0, last + 1);
    for (const QString& line : lines) {
        _lines << line;
        QString words;
        if (utteranceOf(line, words))
            _said.push_back({ timeOf(line), words });
        QString focus;
        if (focusOf(line, focus))
            _focus = focus;
    }
}

QString OrcaSession::logTail(int lines) const
{
    // With 100 lines read and 60 asked for, the tail starts at 40; with fewer lines than asked, it
    // starts at 0.
    return _lines.mid(std::max<qsizetype>(0, _lines.size() - lines)).join('\n');
}
