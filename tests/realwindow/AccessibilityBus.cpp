/*
 * Starts a private session bus and an accessibility bus on top of it, and reports in words why
 * that is impossible on this machine. start() first looks for the programs it needs, then builds
 * the environment, and each later step uses that environment. It returns only when a pyatspi
 * client gets an answer, or with a reason once waiting is pointless.
 */
#include "AccessibilityBus.h"

#include "ChildProcess.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int TOOL_TIMEOUT_MS = 30000;
constexpr int START_TIMEOUT_MS = 15000;
constexpr int POLL_MS = 250;

// The Python that has pyatspi: Debian's own, which a version manager on PATH may hide.
QString pythonWithPyatspi()
{
    QStringList candidates { "/usr/bin/python3" };
    const QString onPath = QStandardPaths::findExecutable("python3");
    if (!onPath.isEmpty())
        candidates << onPath;
    for (const QString& python : candidates) {
        if (!QFileInfo(python).isExecutable())
            continue;
        // Being executable is not enough: only an interpreter that can import pyatspi is of use,
        // so each candidate is tried.
        ChildResult probe = runChild(python, { "-c", "import pyatspi" }, QProcessEnvironment::systemEnvironment(), TOOL_TIMEOUT_MS);
        if (probe.exitCode == 0)
            return python;
    }
    return {};
}

QString busLauncher()
{
    for (const char* path : { "/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
             "/usr/lib/x86_64-linux-gnu/at-spi-bus-launcher", "/usr/lib/aarch64-linux-gnu/at-spi-bus-launcher" }) {
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher depends on the session bus, so it is stopped first.
    stopChild(_atspiBus);
    _sessionBus.stop();
}

QString AccessibilityBus::start(const QProcessEnvironment& base, const QString& runtimeDir)
{
    _python = pythonWithPyatspi();
    if (_python.isEmpty())
        return "python3-pyatspi is not installed";
    const QString launcher = busLauncher();
    if (launcher.isEmpty())
        return "at-spi-bus-launcher is not installed (at-spi2-core)";

    _env = base;
    _env.insert("XDG_RUNTIME_DIR", runtimeDir);
    // An inherited address would lead clients to the desktop's own accessibility bus.
    _env.remove("AT_SPI_BUS_ADDRESS");
    if (const QString why = _sessionBus.start(_env); !why.isEmpty())
        return why;
    // The address exists only once the session bus runs, and the launcher needs it in its
    // environment.
    _env.insert("DBUS_SESSION_BUS_ADDRESS", _sessionBus.address());

    _atspiBus.setProcessEnvironment(_env);
    _atspiBus.start(launcher, { "--launch-immediately" });
    if (!_atspiBus.waitForStarted(START_TIMEOUT_MS))
        return "at-spi-bus-launcher did not start";
    // The launcher owns org.a11y.Bus once the accessibility bus is up.
    QElapsedTimer waited;
    waited.start();
    // A running launcher does not mean the bus answers yet, so a real client asks repeatedly. The
    // loop also ends early when the launcher exits, and its error output then goes into the
    // reason.
    while (waited.elapsed() < START_TIMEOUT_MS && _atspiBus.state() == QProcess::Running) {
        ChildResult ask = runChild(_python, { "-c", "import pyatspi, sys; sys.exit(0 if pyatspi.Registry.getDesktop(0) is not None else 1)" }, _env, TOOL_TIMEOUT_MS);
        if (ask.exitCode == 0)
            return {};
        QThread::msleep(POLL_MS);
    }
    return "the AT-SPI bus did not come up: " + QString::fromLocal8Bit(_atspiBus.readAllStandardError()).trimmed();
}
