/*
 * Runs a PulseAudio daemon as a child process and reports it started only once a client has had an
 * answer from it. The daemon, the pactl probe and the test's programs all get their settings from
 * clientEnvironment(), whose paths lie in one temporary folder, so they agree on the socket there.
 * Clients are of use only after start() has returned true. The destructor stops the daemon while
 * that folder still exists, since members are destroyed after its body.
 */
#include "PulseServer.h"

#include "ChildProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QFile>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr int PROBE_TIMEOUT_MS = 3000;

}

PulseServer::~PulseServer()
{
    stopChild(_server);
}

QProcessEnvironment PulseServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", _home.path());
    environment.insert("XDG_RUNTIME_DIR", _home.filePath("run"));
    environment.insert("XDG_CONFIG_HOME", _home.filePath("config"));
    environment.insert("PULSE_SERVER", "unix:" + _home.filePath("native"));
    // A default sink or source set on the machine would name a device that this server does not
    // have.
    environment.remove("PULSE_SINK");
    environment.remove("PULSE_SOURCE");
    return environment;
}

bool PulseServer::start(QString& why)
{
    const QString program = QStandardPaths::findExecutable("pulseaudio");
    const QString pactl = QStandardPaths::findExecutable("pactl");
    if (program.isEmpty() || pactl.isEmpty()) {
        why = "PulseAudio or its tools (pulseaudio, pulseaudio-utils) are not installed";
        return false;
    }
    if (!_home.isValid() || !QDir(_home.path()).mkpath("run") || !QDir(_home.path()).mkpath("config")) {
        why = "no temporary folder for the sound server";
        return false;
    }
    // A runtime directory has to belong to its user alone, and mkpath leaves the mode to the
    // umask.
    QFile::setPermissions(_home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QProcessEnvironment environment = clientEnvironment();
    _server.setProcessEnvironment(environment);
    // The server's messages go to a file: an unread pipe could fill up and stall it.
    _server.setProcessChannelMode(QProcess::MergedChannels);
    _server.setStandardOutputFile(_home.filePath("server.log"));
    // -n skips the machine's default configuration, so only the modules named here load.
    _server.start(program, { "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=false",
                               "--log-target=stderr",
                               "-L", "module-null-sink sink_name=" + sinkName() + " rate=44100 channels=2",
                               "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + _home.filePath("native") });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < START_TIMEOUT_MS) {
        if (_server.state() == QProcess::NotRunning)
            break;
        // An exit code of 0 means the socket exists and the server answers on it, which a running
        // process alone does not show.
        if (runChild(pactl, { "info" }, environment, PROBE_TIMEOUT_MS).exitCode == 0)
            return true;
        // This is the pause between probes, cut short if the daemon ends. It also lets QProcess
        // notice that end, so state() above is up to date without an event loop.
        _server.waitForFinished(100);
    }
    QFile log(_home.filePath("server.log"));
    log.open(QIODevice::ReadOnly);
    // Only the last 400 characters are kept, as the reason for giving up tends to stand at the
    // log's end.
    why = "PulseAudio did not start: " + QString::fromLocal8Bit(log.readAll()).trimmed().right(400);
    stopChild(_server);
    return false;
}
