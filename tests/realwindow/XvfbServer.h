#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// A private X server for one test: Xvfb on a display number it chooses itself, so tests running
// side by side never share a screen. The server goes when the object does.
class XvfbServer {
public:
    ~XvfbServer();

    // False with the reason when Xvfb is missing or does not come up in time.
    bool start(QString& why) { return start("1024x1024", why); }
    // The same with a screen of `size` ("WxH").
    bool start(const QString& size, QString& why);
    QString display() const { return _display; }
    // The environment for a Qt program that should open a real window on this server.
    QProcessEnvironment clientEnvironment() const;

private:
    QProcess _server;
    QString _display;
};
