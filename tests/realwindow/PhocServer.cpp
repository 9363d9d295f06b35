/*
 * Runs phoc as a window on the given X server and reaches its output through wlr-randr and grim.
 * start() writes the output's size and scale into a configuration, launches the compositor and
 * rereads its log until the Wayland socket is named. That name feeds clientEnvironment(), which
 * the tools run in as well, so start() has to succeed before a client or tool is launched. The
 * same log later tells which apps opened windows.
 */
#include "PhocServer.h"

#include "ChildProcess.h"
#include "XvfbServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

constexpr int START_TIMEOUT_MS = 15000;
constexpr int TOOL_TIMEOUT_MS = 15000;
// The name wlroots' X11 backend gives its first output.
const QString OUTPUT = "X11-1";

}

PhocServer::~PhocServer()
{
    stopChild(_server);
}

bool PhocServer::start(const XvfbServer& x, int width, int height, double scale, QString& why)
{
    const QString program = QStandardPaths::findExecutable("phoc");
    for (const char* tool : { "phoc", "wlr-randr", "grim" }) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            why = QString(tool) + " is not installed";
            return false;
        }
    }
    if (!_runtime.isValid()) {
        why = "no temporary folder for the compositor";
        return false;
    }
    // The XDG rules want a runtime folder that only its owner can enter, mode 0700; the
    // compositor's socket is created in it.
    QFile::setPermissions(_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile config(_runtime.filePath("phoc.ini"));
    if (!config.open(QIODevice::WriteOnly)) {
        why = "cannot write phoc's configuration";
        return false;
    }
    // The mode counts the output's own pixels: 720x1440 at scale 2 gives apps a logical area of
    // 360x720. With xwayland off, an app can reach this compositor through Wayland only.
    config.write(QString("[core]\nxwayland=false\n\n[output:%1]\nmode=%2x%3\nscale=%4\n")
                     .arg(OUTPUT).arg(width).arg(height).arg(scale)
                     .toUtf8());
    config.close();
    // phoc is itself an X client here, so its environment starts from that of the X server.
    QProcessEnvironment environment = x.clientEnvironment();
    environment.insert("XDG_RUNTIME_DIR", _runtime.path());
    environment.insert("WLR_BACKENDS", "x11");
    environment.insert("WLR_RENDERER", "pixman");
    // Its settings in a folder of its own, not the machine's.
    environment.insert("XDG_CONFIG_HOME", _runtime.filePath("config"));
    environment.insert("GSETTINGS_BACKEND", "memory");
    // The new-toplevel messages name each app id.
    environment.insert("G_MESSAGES_DEBUG", "phoc-xdg-shell");
    _server.setProcessEnvironment(environment);
    _server.setProcessChannelMode(QProcess::MergedChannels);
    _server.setStandardOutputFile(_runtime.filePath("phoc.log"));
    // phoc chooses its socket's name itself and says which it took.
    _server.start(program, { "-C", config.fileName() });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < START_TIMEOUT_MS && _server.state() != QProcess::NotRunning) {
        QFile log(_runtime.filePath("phoc.log"));
        if (log.open(QIODevice::ReadOnly)) {
            const QRegularExpressionMatch named = QRegularExpression("Running compositor on wayland display '([^']+)'").match(QString::fromUtf8(log.readAll()));
            // The log line alone is not enough, the socket must exist too. The log is read from
            // its beginning each round, so a line caught half written is seen whole the next time.
            if (named.hasMatch() && QFile::exists(_runtime.filePath(named.captured(1)))) {
                _socket = named.captured(1);
                return true;
            }
        }
        // A pause of 50 ms that ends early when phoc exits.
        _server.waitForFinished(50);
    }
    QFile log(_runtime.filePath("phoc.log"));
    log.open(QIODevice::ReadOnly);
    why = "phoc did not start: " + QString::fromLocal8Bit(log.readAll()).trimmed().right(400);
    stopChild(_server);
    return false;
}

QProcessEnvironment PhocServer::clientEnvironment() const
{
    // Starts from the system's environment, not the X server's, and drops DISPLAY, so that a
    // program cannot open its window on an X display instead.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", _runtime.path());
    environment.insert("WAYLAND_DISPLAY", _socket);
    environment.insert("QT_QPA_PLATFORM", "wayland");
    environment.remove("DISPLAY");
    return environment;
}

QString PhocServer::runTool(const QString& tool, const QStringList& arguments, bool& ok) const
{
    // The returned text is the tool's output on success and the reason on failure. screenshot()
    // and randr() pass it on as `why`, so only their bool tells the outcome.
    const ChildResult result = runChild(QStandardPaths::findExecutable(tool), arguments, clientEnvironment(), TOOL_TIMEOUT_MS);
    ok = result.exitCode == 0;
    return ok ? result.out : tool + " failed: " + result.err.trimmed();
}

bool PhocServer::screenshot(const QString& path, QString& why) const
{
    bool ok = false;
    why = runTool("grim", { "-t", "png", path }, ok);
    return ok;
}

bool PhocServer::randr(const QStringList& arguments, QString& why) const
{
    bool ok = false;
    // The output's name goes first: "--transform", "90" becomes wlr-randr --output X11-1
    // --transform 90.
    why = runTool("wlr-randr", QStringList { "--output", OUTPUT } + arguments, ok);
    return ok;
}

QStringList PhocServer::appIds() const
{
    QFile log(_runtime.filePath("phoc.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    QStringList ids;
    // The whole log is searched, so a toplevel that has since closed is still listed, and an app
    // that opened two appears twice. The greedy title runs to the last ", app_id=" on its line, so
    // a title holding that text does no harm; an empty id gives an empty entry.
    auto found = QRegularExpression("new xdg toplevel: title=.*, app_id=(\\S*)").globalMatch(QString::fromUtf8(log.readAll()));
    while (found.hasNext())
        ids << found.next().captured(1);
    return ids;
}
