/*
 * Runs weston as a client of the given X server and takes pictures of its output. start() gives it
 * a private runtime folder and waits for its socket to appear there; clientEnvironment() hands the
 * same folder and socket name to other programs, and screenshot() runs its tool in that
 * environment. So start() must have succeeded before either is of use.
 */
#include "WestonServer.h"

#include "ChildProcess.h"
#include "XvfbServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr int SHOT_TIMEOUT_MS = 15000;
// The name can be fixed because the socket lies in each server's own runtime folder.
const QString SOCKET = "wayland-scanbooth";

}

WestonServer::~WestonServer()
{
    stopChild(_server);
}

bool WestonServer::start(const XvfbServer& x, int width, int height, int scale, QString& why)
{
    const QString program = QStandardPaths::findExecutable("weston");
    if (program.isEmpty() || QStandardPaths::findExecutable("weston-screenshooter").isEmpty()) {
        why = "weston is not installed";
        return false;
    }
    if (!_runtime.isValid()) {
        why = "no temporary folder for the compositor";
        return false;
    }
    // XDG_RUNTIME_DIR is meant to be open to its owner alone (mode 0700).
    QFile::setPermissions(_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = x.clientEnvironment();
    environment.insert("XDG_RUNTIME_DIR", _runtime.path());
    _server.setProcessEnvironment(environment);
    // The messages go to a file: an unread pipe could fill up and stall it.
    _server.setProcessChannelMode(QProcess::MergedChannels);
    _server.setStandardOutputFile(_runtime.filePath("weston.log"));
    // Width and height are logical: 360 x 720 at scale 3 covers 1080 x 2160 pixels of the X
    // screen.
    _server.start(program, { "--backend=x11-backend.so", "--use-pixman", "--shell=kiosk-shell.so", "--no-config",
                               "--socket=" + SOCKET, "--width=" + QString::number(width),
                               "--height=" + QString::number(height), "--scale=" + QString::number(scale), "--idle-time=0",
                               "--debug" });
    QElapsedTimer clock;
    clock.start();
    // Ends early when weston exits, so a failed launch does not use up the whole timeout.
    while (clock.elapsed() < START_TIMEOUT_MS && _server.state() != QProcess::NotRunning) {
        if (QFile::exists(_runtime.filePath(SOCKET)))
            return true;
        // Serves as a 50 ms pause between looks at the socket, cut short if weston ends.
        _server.waitForFinished(50);
    }
    QFile log(_runtime.filePath("weston.log"));
    log.open(QIODevice::ReadOnly);
    // The end of the log is kept, as the last messages are nearest to the failure.
    why = "weston did not start: " + QString::fromLocal8Bit(log.readAll()).trimmed().right(400);
    stopChild(_server);
    return false;
}

QProcessEnvironment WestonServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", _runtime.path());
    environment.insert("WAYLAND_DISPLAY", SOCKET);
    environment.insert("QT_QPA_PLATFORM", "wayland");
    // Without DISPLAY a client cannot end up on an X server instead.
    environment.remove("DISPLAY");
    return environment;
}

bool WestonServer::screenshot(const QString& path, QString& why) const
{
    // The tool writes wayland-screenshot-<time>.png into its working folder, so it gets one of its own.
    QTemporaryDir folder;
    QProcess tool;
    tool.setProcessEnvironment(clientEnvironment());
    tool.setWorkingDirectory(folder.path());
    tool.start(QStandardPaths::findExecutable("weston-screenshooter"), {});
    // A tool that never started also fails here, since waitForFinished() then returns false.
    if (!tool.waitForFinished(SHOT_TIMEOUT_MS) || tool.exitCode() != 0) {
        why = "weston-screenshooter failed: " + QString::fromLocal8Bit(tool.readAllStandardError()).trimmed();
        stopChild(tool);
        return false;
    }
    const QStringList shots = QDir(folder.path()).entryList({ "wayland-screenshot-*.png" }, QDir::Files, QDir::Time);
    if (shots.isEmpty()) {
        why = "weston-screenshooter wrote no picture";
        return false;
    }
    // QFile::copy() does not overwrite, so an earlier picture at this path has to go first.
    QFile::remove(path);
    if (!QFile::copy(folder.filePath(shots.first()), path)) {
        why = "cannot copy the screenshot to " + path;
        return false;
    }
    return true;
}
