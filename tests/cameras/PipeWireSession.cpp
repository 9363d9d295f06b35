/*
 * Brings up a private bus, the PipeWire daemon and WirePlumber in a temporary runtime folder, in
 * that order, and waits for each before going on. The children all take the environment that
 * start() builds, so start() has to succeed before a camera is added or the session is asked for
 * its nodes. Cameras are processes kept by description; whether the session has one is read from
 * pw-cli by polling, not concluded from the process running. The destructor takes things down in
 * the reverse order.
 */
#include "PipeWireSession.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <functional>

namespace {

// A process held by SIGSTOP does not act on SIGTERM until it continues, so SIGCONT goes first.
// Without it a stalled camera would use up the five seconds and then be killed.
void end(QProcess& process)
{
    // processId() is 0 for a process that is not running, and kill() with 0 signals the caller's
    // whole process group.
    if (process.state() == QProcess::NotRunning)
        return;
    ::kill(static_cast<pid_t>(process.processId()), SIGCONT);
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

}

PipeWireSession::~PipeWireSession()
{
    for (auto& [name, camera] : _cameras)
        end(*camera);
    end(_manager);
    end(_daemon);
    _bus.stop();
}

// The condition is checked before the first sleep, so one that already holds costs no delay. The
// deadline is looked at between checks, so a slow check can overrun timeoutMs.
bool PipeWireSession::waitFor(const std::function<bool()>& done, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Gives an empty string when the program cannot start or takes over ten seconds, and does not look
// at the exit code. Callers that search the text therefore read such a failure as "not there".
QString PipeWireSession::run(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(_environment);
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool PipeWireSession::start(QString& why)
{
    if (QString(SCANBOOTH_PIPEWIRE_CAMERA).isEmpty()) {
        why = "the test camera was not built: libpipewire's development files were missing";
        return false;
    }
    for (const char* program : { "pipewire", "wireplumber", "pw-cli" }) {
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            why = QString("%1 is not installed").arg(program);
            return false;
        }
    }
    if (!_runtime.isValid()) {
        why = "no temporary folder for the session";
        return false;
    }
    QFile::setPermissions(_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString busAddress = "unix:path=" + _runtime.filePath("bus");
    _environment = QProcessEnvironment::systemEnvironment();
    _environment.insert("XDG_RUNTIME_DIR", _runtime.path());
    _environment.insert("DBUS_SESSION_BUS_ADDRESS", busAddress);
    // The session's configuration and state stay in its own folder too.
    _environment.insert("XDG_STATE_HOME", _runtime.filePath("state"));
    _environment.insert("XDG_CONFIG_HOME", _runtime.filePath("config"));
    // An inherited value would name another daemon and lead the clients away from this session.
    _environment.remove("PIPEWIRE_REMOTE");

    if (const QString notStarted = _bus.start(_environment, busAddress); !notStarted.isEmpty()) {
        why = notStarted;
        return false;
    }
    _daemon.setProcessEnvironment(_environment);
    _daemon.start("pipewire", {});
    // A started process may not be listening yet; the socket pipewire-0 in the runtime folder
    // shows that clients can connect.
    if (!_daemon.waitForStarted(5000) || !waitFor([&] { return QFile::exists(_runtime.filePath("pipewire-0")); }, 10000)) {
        why = "PipeWire did not start: " + QString::fromUtf8(_daemon.readAllStandardError()).left(300);
        return false;
    }
    _manager.setProcessEnvironment(_environment);
    _manager.start("wireplumber", {});
    // The session manager shows itself as a client of the daemon once it runs.
    const bool managed = _manager.waitForStarted(5000)
        && waitFor([&] { return run("pw-cli", { "ls", "Client" }).contains("wireplumber", Qt::CaseInsensitive); }, 15000);
    if (!managed) {
        why = "WirePlumber did not join the session: " + QString::fromUtf8(_manager.readAllStandardError()).left(300);
        return false;
    }
    return true;
}

QProcessEnvironment PipeWireSession::clientEnvironment() const
{
    // A copy, so the ranks set below stay out of the environment that later cameras start with.
    QProcessEnvironment environment = _environment;
    // Only the session's cameras: no webcam of the machine's through V4L2, and no sound server
    // provider that cannot connect.
    environment.insert("GST_PLUGIN_FEATURE_RANK", "v4l2deviceprovider:NONE,pulsedeviceprovider:NONE");
    return environment;
}

bool PipeWireSession::lists(const QString& description) const
{
    // The closing quote is part of the search, so "front" does not match a node described as
    // "front2".
    return run("pw-cli", { "ls", "Node" }).contains("node.description = \"" + description + "\"");
}

bool PipeWireSession::addCamera(const QString& description, const QString& location, QString& why, const QStringList& more)
{
    auto camera = std::make_unique<QProcess>();
    camera->setProcessEnvironment(_environment);
    camera->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    camera->setStandardOutputFile(QProcess::nullDevice());
    // Our own camera client: a source node of the session that paces itself, with colour bars that
    // scroll sideways, so that any two frames a moment apart differ.
    camera->start(SCANBOOTH_PIPEWIRE_CAMERA, QStringList { description, location } + more);
    if (!camera->waitForStarted(5000) || !waitFor([&] { return lists(description); }, 15000)) {
        why = "the camera '" + description + "' was not listed by the session";
        // The process is not in _cameras yet, where the destructor would find it, so it is ended
        // here.
        end(*camera);
        return false;
    }
    _cameras[description] = std::move(camera);
    return true;
}

// Uses SIGKILL instead of end(), so the client cannot take leave of the session, and it works on a
// stalled camera too. It then waits for the node to leave the list, for ten seconds or so at most.
// An unknown description is ignored.
void PipeWireSession::removeCamera(const QString& description)
{
    auto found = _cameras.find(description);
    if (found == _cameras.end())
        return;
    found->second->kill();
    found->second->waitForFinished(5000);
    waitFor([&] { return !lists(description); }, 10000);
    _cameras.erase(found);
}

void PipeWireSession::stallCamera(const QString& description, bool stalled)
{
    auto found = _cameras.find(description);
    if (found != _cameras.end())
        ::kill(static_cast<pid_t>(found->second->processId()), stalled ? SIGSTOP : SIGCONT);
}
