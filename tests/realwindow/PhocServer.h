#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class XvfbServer;

// A private phone shell's compositor for one test: phoc with its X11 backend, drawing into a window
// on the test's own Xvfb, with the pixman renderer (Xvfb has no GPU), one output of a phone's size
// and scale, in the phone's own mode (apps fill the output). The X pointer over phoc's window
// reaches the app as Wayland pointer events. wlr-randr turns and scales the output, grim reads it,
// and phoc's own debug messages say which toplevels it saw with which app id. The compositor goes
// when the object does.
class PhocServer {
public:
    ~PhocServer();

    // False with the reason when phoc, wlr-randr or grim is missing, or phoc does not come up in
    // time. The output is `width` x `height` of the screen's pixels at `scale`.
    bool start(const XvfbServer& x, int width, int height, double scale, QString& why);
    // The environment for a Qt program that should open its window on this compositor only.
    QProcessEnvironment clientEnvironment() const;
    // The class of phoc's own window on the X server, which shows the output.
    static QString outputWindowClass() { return "wlroots"; }

    // Writes what the compositor shows as PNG, through grim.
    bool screenshot(const QString& path, QString& why) const;
    // Runs wlr-randr on the output with `arguments` ("--transform", "90"); false with the reason.
    bool randr(const QStringList& arguments, QString& why) const;
    // The app ids of the toplevels phoc has seen, in order.
    QStringList appIds() const;

private:
    QString runTool(const QString& tool, const QStringList& arguments, bool& ok) const;

    QTemporaryDir _runtime;
    QProcess _server;
    QString _socket;
};
