#pragma once

// A private X server driven as a person drives a desktop: xdotool moves the pointer, presses keys
// and finds windows. Shared by the tests that put the real program in a real window.

#include "ChildProcess.h"
#include "XvfbServer.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class XDesktop {
public:
    // Why the desktop cannot run here (xdotool or Xvfb missing, the server not coming up); empty
    // once it runs. `screen` is the screen's size, "WxH".
    QString start(const QString& screen = "1024x1024");

    const XvfbServer& server() const { return _x; }
    QProcessEnvironment clientEnvironment() const { return _x.clientEnvironment(); }

    // Runs xdotool on this desktop; a tool that fails fails the test.
    ChildResult xdotool(const QStringList& arguments) const;
    // The first visible window whose title is exactly `title`, once it shows; empty when none does.
    QString findWindow(const QString& title) const;
    // Whether a window titled exactly `title` shows now, without waiting for one.
    bool showsWindow(const QString& title) const;
    // Where the window lies on the screen.
    QRect geometryOf(const QString& window) const;

private:
    XvfbServer _x;
    QString _xdotool;
};

// The screen point of a stage point, in a window that shows the stage scaled uniformly to fit and
// centred.
QPoint stageToScreen(const QRect& window, double stageX, double stageY);
