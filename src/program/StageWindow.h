#pragma once

#include "platform/qt/shell/ApplicationBus.h"
#include "program/HostViews.h"
#include "program/WindowDamage.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScreen;
class QTouchEvent;

namespace host {
class Host;
class StageAccessibility;
}

namespace program {

// The phone's screen on the desktop: shows the display, draws only after something changed, and
// turns mouse presses and touches into presses on the display.
//
// It opens maximized without a title bar on a phone, at a size that fits elsewhere, and full screen
// only when asked (--fullscreen, F11: WindowPlan), and takes the plan again whenever the screen
// changes (turned, resized by the shell, another screen), focus comes back to it (a dialog, a
// sheet or the picker closed) and the app shows a new screen; the display fills whatever size
// that gives, edge to edge. A touch presses once, with its first finger, whose moves and lifting
// the gallery hears too (a drag scrolls it); the mouse press Qt would make of the same touch never
// arrives.
// While it cannot be seen (hidden, minimised, not exposed) the app is out of the foreground.
class StageWindow final : public QWidget {
public:
    explicit StageWindow(host::Host& host);
    ~StageWindow() override;

    // Called once, right after the first frame has been drawn; start-up measurements stop there.
    void setFirstFrameCallback(std::function<void()> callback) { _firstFrame = std::move(callback); }

    // Raises the window for a launch and tells the shell the launch is answered. A launch that
    // comes before the first frame (the launcher's activation, queued on the bus while the program
    // started) is answered once that frame is drawn: the shell takes a token only from a window
    // it shows.
    void answerLaunch(const qtplatform::LaunchToken& token);
    // The program's own launch is answered once its first frame is on the screen.
    void answerLaunchAfterFirstFrame(qtplatform::LaunchToken token) { _launch = std::move(token); }

    // What screen readers and the keyboard reach of the display.
    host::StageAccessibility& accessibility() { return *_accessibility; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    // Tab moves over the display's controls, not over widgets: the window has none.
    bool focusNextPrevChild(bool) override { return false; }

private:
    void fitToScreen();
    // Takes `wanted` (full screen, maximized, or neither) unless the window is minimised.
    void applyState(Qt::WindowState wanted);
    // F11: full screen on or off, as the person asks.
    void toggleFullScreen();
    void refitSoon();
    void followScreen(QScreen* screen);
    // Draws at the density of the window's surface from the next frame on.
    void syncPixelRatio();
    void touch(QTouchEvent* event);
    void reportShown();

    host::Host& _host;
    std::function<void()> _firstFrame;
    std::optional<qtplatform::LaunchToken> _launch; // until the first frame is drawn
    bool _launchAsked = false; // a launch to answer came before the first frame
    AccessedHost _accessed; // what the accessibility layer reads of the host
    std::unique_ptr<host::StageAccessibility> _accessibility;
    WindowDamage _damage; // what the next paint draws of the display's damage
    bool _drawn = false; // the first frame was drawn, and the accessibility layer follows the display
    bool _watchingExposure = false;
    bool _fullScreenAsked = false; // --fullscreen, then F11
    bool _placed = false; // sized once; after that the size is the person's or the shell's
    bool _refitDue = false;
    int _appScreen = 0;
    std::vector<QMetaObject::Connection> _screenWatch;
    // Nothing is reported before the window was first seen: until then it was never in the background.
    bool _seen = false;
};

}
