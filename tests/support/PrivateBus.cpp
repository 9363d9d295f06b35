#include "PrivateBus.h"

#include <QFile>
#include <QStandardPaths>

namespace testsupport {

namespace {

// Generous: the bound only keeps a daemon that hangs from stalling the run.
constexpr int START_TIMEOUT_MS = 30000;
constexpr int STOP_TIMEOUT_MS = 10000;

}

QString privateBusConfiguration(const QString& listen)
{
    return QString(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
        .arg(listen.toHtmlEscaped());
}

PrivateBus::~PrivateBus()
{
    stop();
}

QString PrivateBus::start(const QProcessEnvironment& environment, const QString& address)
{
    const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
    if (daemon.isEmpty())
        return "dbus-daemon is not installed";
    if (!_folder.isValid())
        return "no folder for the bus";
    const QString configuration = _folder.filePath("bus.conf");
    QFile file(configuration);
    const QString listen = address.isEmpty() ? "unix:dir=" + _folder.path() : address;
    if (!file.open(QIODevice::WriteOnly) || file.write(privateBusConfiguration(listen).toUtf8()) < 0)
        return "the bus's configuration could not be written";
    file.close();
    _daemon.setProcessEnvironment(environment);
    _daemon.start(daemon, { "--config-file=" + configuration, "--nofork", "--nopidfile", "--print-address=1" });
    if (!_daemon.waitForStarted(START_TIMEOUT_MS))
        return "dbus-daemon did not start";
    while (!_daemon.canReadLine() && _daemon.state() == QProcess::Running)
        if (!_daemon.waitForReadyRead(START_TIMEOUT_MS))
            break;
    _address = QString::fromUtf8(_daemon.readLine()).trimmed();
    if (_address.isEmpty())
        return "the session bus did not start: " + QString::fromLocal8Bit(_daemon.readAllStandardError()).trimmed();
    return {};
}

void PrivateBus::stop()
{
    if (_daemon.state() == QProcess::NotRunning)
        return;
    _daemon.terminate();
    if (!_daemon.waitForFinished(STOP_TIMEOUT_MS)) {
        _daemon.kill();
        _daemon.waitForFinished(STOP_TIMEOUT_MS);
    }
}

QString pythonWithDbus()
{
    for (const QString& candidate : { QString("/usr/bin/python3"), QStandardPaths::findExecutable("python3") }) {
        if (candidate.isEmpty())
            continue;
        QProcess probe;
        probe.start(candidate, { "-c", "import dbus, dbus.mainloop.glib; from gi.repository import GLib" });
        if (probe.waitForFinished(START_TIMEOUT_MS) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return candidate;
    }
    return {};
}

}
