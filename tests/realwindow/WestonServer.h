#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class XvfbServer;

// A private Wayland compositor for one test: weston with its X11 backend, drawing into a window on
// the test's own Xvfb (its headless backend has no input seat, so nothing could press the app).
// Pixman renders, as Xvfb has no GPU; the kiosk shell shows the app over the whole output; --debug
// lets weston-screenshooter read the screen. The X pointer moved over weston's window reaches the
// app as Wayland pointer events. The compositor goes when the object does.
class WestonServer {
public:
    ~WestonServer();

    // False with the reason when weston is missing or does not come up in time. The output is
    // `width` x `height` logical pixels at a whole `scale`.
    bool start(const XvfbServer& x, int width, int height, QString& why) { return start(x, width, height, 1, why); }
    bool start(const XvfbServer& x, int width, int height, int scale, QString& why);
    // The environment for a Qt program that should open its window on this compositor only.
    QProcessEnvironment clientEnvironment() const;
    // The class of weston's own window on the X server, which shows the output (it sets no plain
    // title that xdotool could match).
    static QString outputWindowClass() { return "Weston Compositor"; }
    // Writes what the compositor shows as PNG, through weston-screenshooter.
    bool screenshot(const QString& path, QString& why) const;

private:
    QTemporaryDir _runtime;
    QProcess _server;
};
