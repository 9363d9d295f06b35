#include "XvfbServer.h"

#include "ChildProcess.h"

#include <QStandardPaths>

namespace {

constexpr int START_TIMEOUT_MS = 15000;

}

XvfbServer::~XvfbServer()
{
    stopChild(_server);
}

bool XvfbServer::start(const QString& size, QString& why)
{
    const QString program = QStandardPaths::findExecutable("Xvfb");
    if (program.isEmpty()) {
        why = "Xvfb is not installed";
        return false;
    }
    // -displayfd 1 makes the server pick a free display and print its number once it accepts
    // connections, which is both the name and the signal that it is ready.
    _server.start(program, { "-displayfd", "1", "-screen", "0", size + "x24", "-nolisten", "tcp", "-noreset" });
    QString number;
    if (!readLineFrom(_server, number, START_TIMEOUT_MS) || number.isEmpty()) {
        why = "Xvfb did not start: " + QString::fromLocal8Bit(_server.readAllStandardError()).trimmed().right(300);
        stopChild(_server);
        return false;
    }
    _display = ":" + number;
    return true;
}

QProcessEnvironment XvfbServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", _display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("WAYLAND_DISPLAY");
    return environment;
}
