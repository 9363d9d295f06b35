// The stage's window: its plan on the screen (maximized on a phone, full screen when asked), the
// screens it follows, and what it hands the host (presses, frames, the launch's answer).
//   [Plan]       fitToScreen, applyState, toggleFullScreen, refitSoon, followScreen
//   [Events]     touches, visibility, state changes, exposure
//   [Drawing]    the pixel ratio, the paint, the launch answered after the first frame
//   [Input]      the mouse, the wheel, the keyboard, focus, resizes

#include "program/StageWindow.h"

#include "access/StageAccessibility.h"
#include "app/Main.h"
#include "host/Host.h"
#include "program/WindowPlan.h"
#include "platform/Trace.h"
#include "platform/display/tree/Stage.h"
#include "platform/qt/shell/LaunchHandshake.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWindow>

#include <string>
#include <utility>

namespace program {

StageWindow::StageWindow(host::Host& host)
    : _host(host)
    , _accessed(host)
    , _fullScreenAsked(host.options().fullScreen)
{
    setWindowTitle("scanbooth");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    fitToScreen();
    _accessibility = std::make_unique<host::StageAccessibility>(*this, _accessed);
    // Focus coming back to the window: a dialog, a sheet or the picker has closed, or the person
    // came back from another app.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused && focused == windowHandle())
            refitSoon();
    });
    // Damage is drawn; only a change of the tree is read again by the accessibility layer, so a
    // live video's frames cost it nothing. The first frame waits for nothing the tree holds: the
    // layer first reads the display once that frame is drawn.
    host.stage().setStructureCallback([this] {
        if (_drawn)
            _accessibility->scheduleRefresh();
    });
    host.stage().setDirtyCallback([this](const display::Rect* area) {
        if (!area) {
            _damage.changedWhole();
            // A new screen of the app is drawn whole: the window takes the plan's state again.
            if (const int screen = _host.main().currentFrame(); screen != _appScreen) {
                _appScreen = screen;
                refitSoon();
            }
            update();
            return;
        }
        update(_damage.changed(*area, devicePixelRatioF()));
    });
}

StageWindow::~StageWindow()
{
    _host.stage().setDirtyCallback(nullptr);
    _host.stage().setStructureCallback(nullptr);
}

// [SECTION] Plan

void StageWindow::fitToScreen()
{
    const host::HostOptions& options = _host.options();
    // A size given on the command line is the simulated phone's and is kept as it is.
    if (options.sizeGiven) {
        if (!_placed)
            resize(options.width, options.height);
        _placed = true;
        applyState(_fullScreenAsked ? Qt::WindowFullScreen : Qt::WindowNoState);
        return;
    }
    const QScreen* screen = this->screen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(options.width, options.height);
    const WindowPlan plan = planWindow(available.width(), available.height(), options.width, options.height, _fullScreenAsked);
    setMinimumSize(plan.minimumWidth, plan.minimumHeight);
    if (!_placed && plan.phone) {
        // A phone shell draws no title bar, and a window on a phone has no use for Qt's: it would
        // show in the switcher's card whenever the window is not focused. The flags are taken
        // before the window is first shown, since changing them later hides it.
        setWindowFlag(Qt::FramelessWindowHint, true);
    }
    if (plan.phone || plan.fullScreen) {
        if (!_placed)
            resize(plan.width, plan.height);
        applyState(plan.fullScreen ? Qt::WindowFullScreen : Qt::WindowMaximized);
    } else {
        applyState(Qt::WindowNoState);
        // A size the person chose is kept while it fits the screen.
        if (!_placed || width() > available.width() || height() > available.height())
            resize(plan.width, plan.height);
    }
    _placed = true;
}

void StageWindow::applyState(Qt::WindowState wanted)
{
    const Qt::WindowStates state = windowState();
    // A window the person minimised stays so.
    if (state & Qt::WindowMinimized)
        return;
    if (wanted == Qt::WindowNoState) {
        // Only full screen is the window's own to drop: a desktop window the person maximised
        // stays maximised.
        if (state & Qt::WindowFullScreen)
            setWindowState(state & ~Qt::WindowFullScreen);
        return;
    }
    // Shells drop full screen and maximized while a dialog or another app is over the window, and
    // do not always give it back.
    if (!(state & wanted))
        setWindowState((state & ~(Qt::WindowFullScreen | Qt::WindowMaximized)) | wanted);
}

void StageWindow::toggleFullScreen()
{
    _fullScreenAsked = !_fullScreenAsked;
    fitToScreen();
}

void StageWindow::refitSoon()
{
    // Once the screen's own notices are all in, and never inside a paint or a press.
    if (!std::exchange(_refitDue, true))
        QTimer::singleShot(0, this, [this] {
            _refitDue = false;
            fitToScreen();
        });
}

void StageWindow::followScreen(QScreen* screen)
{
    for (const QMetaObject::Connection& c : _screenWatch)
        disconnect(c);
    _screenWatch.clear();
    if (!screen)
        return;
    // A turn, a resize by the shell or a change of panels: the plan and the stage's fit anew.
    _screenWatch.push_back(connect(screen, &QScreen::geometryChanged, this, &StageWindow::refitSoon));
    _screenWatch.push_back(connect(screen, &QScreen::availableGeometryChanged, this, &StageWindow::refitSoon));
    _screenWatch.push_back(connect(screen, &QScreen::orientationChanged, this, &StageWindow::refitSoon));
    _screenWatch.push_back(connect(screen, &QScreen::physicalDotsPerInchChanged, this, &StageWindow::refitSoon));
}

// [SECTION] Events

bool StageWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touch(static_cast<QTouchEvent*>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void StageWindow::touch(QTouchEvent* event)
{
    // Taken, so Qt makes no mouse press of it. Only the first finger of a touch presses, moves and
    // lifts: fingers that join it later do nothing.
    event->accept();
    if (event->points().isEmpty())
        return;
    const QPointF at = event->points().first().position();
    switch (event->type()) {
    case QEvent::TouchBegin:
        _accessibility->pointerUsed();
        _host.pointerDown(at.x(), at.y());
        break;
    case QEvent::TouchUpdate:
        _host.pointerMoved(at.x(), at.y());
        break;
    case QEvent::TouchEnd:
        _host.pointerUp(at.x(), at.y());
        break;
    default:
        // A cancelled touch picks nothing: it lifts where it began to be a drag no more.
        _host.pointerMoved(-1e6, -1e6);
        _host.pointerUp(-1e6, -1e6);
        break;
    }
}

void StageWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!_watchingExposure && windowHandle()) {
        // Widgets hear nothing of their window's exposure; its platform window does.
        windowHandle()->installEventFilter(this);
        _watchingExposure = true;
        connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
            followScreen(screen);
            refitSoon();
        });
        followScreen(windowHandle()->screen());
    }
    reportShown();
}

void StageWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    reportShown();
}

void StageWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    reportShown();
    // As the window system reports it (on Wayland, the compositor's own configure), so a test can
    // follow what the shell did to the window.
    const Qt::WindowStates state = windowState();
    const char* name = state & Qt::WindowMinimized ? "minimized"
        : state & Qt::WindowFullScreen             ? "full-screen"
        : state & Qt::WindowMaximized              ? "maximized"
                                                   : "normal";
    _host.trace().line(std::string("window.state ") + name);
}

bool StageWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        reportShown();
    return QWidget::eventFilter(watched, event);
}

void StageWindow::reportShown()
{
    const QWindow* window = windowHandle();
    const bool shown = isVisible() && !isMinimized() && window && window->isExposed();
    if (!_seen && !shown)
        return;
    _seen = true;
    _host.setWindowShown(shown);
}

// [SECTION] Drawing

void StageWindow::syncPixelRatio()
{
    _host.setPixelRatio(devicePixelRatio());
}

void StageWindow::paintEvent(QPaintEvent* event)
{
    // A window moved to a screen of another density may be asked to paint before it hears of it.
    syncPixelRatio();
    // Straight onto the window's own surface: no picture in between to fill and copy.
    QPainter painter(this);
    // Only the pixels that changed, where they are fewer than the window's units hold.
    if (const std::optional<QRectF> clip = _damage.clipFor(event->region()))
        painter.setClipRect(*clip);
    _damage.painted();
    _host.paintDisplay(painter);
    _accessibility->paintRing(painter);
    painter.end();
    _host.stage().clearDirty();
    // One line per frame, so a measurement can tell an idle window from one that keeps drawing.
    _host.trace().line("frame");
    if (_firstFrame)
        std::exchange(_firstFrame, nullptr)();
    if (!std::exchange(_drawn, true))
        _accessibility->scheduleRefresh();
    // After the frame reached the surface, which happens once this paint returns.
    if (_launch && (_launchAsked || !_launch->empty()))
        QTimer::singleShot(0, this, [this, token = *_launch] { answerLaunch(token); });
    _launch.reset();
    _host.frameDrawn();
}

void StageWindow::answerLaunch(const qtplatform::LaunchToken& token)
{
    if (_launch) {
        if (!token.empty())
            _launch = token;
        _launchAsked = true;
        return;
    }
    show();
    if (windowHandle())
        qtplatform::answerLaunch(*windowHandle(), token);
    _host.trace().line("window.activated");
}

// [SECTION] Input

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    // A mouse press made of a touch has been pressed as the touch already.
    if (event->button() != Qt::LeftButton || event->source() != Qt::MouseEventNotSynthesized)
        return;
    _accessibility->pointerUsed();
    _host.pointerDown(event->position().x(), event->position().y());
}

void StageWindow::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) && event->source() == Qt::MouseEventNotSynthesized)
        _host.pointerMoved(event->position().x(), event->position().y());
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->source() == Qt::MouseEventNotSynthesized)
        _host.pointerUp(event->position().x(), event->position().y());
}

void StageWindow::wheelEvent(QWheelEvent* event)
{
    // A notch of the wheel moves the gallery by about half a row of its thumbnails.
    constexpr double UNITS_PER_NOTCH = 60;
    _host.scrollGallery(-event->angleDelta().y() / 120.0 * UNITS_PER_NOTCH);
    event->accept();
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F11 && event->modifiers() == Qt::NoModifier) {
        toggleFullScreen();
        return;
    }
    // The share sheet and the gallery over the display close with Escape, as with the system's back.
    if (event->key() == Qt::Key_Escape && (_host.closeSheet() || _host.closeGallery()))
        return;
    if (!_accessibility->keyPressed(*event))
        QWidget::keyPressEvent(event);
}

void StageWindow::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    _accessibility->windowFocused();
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    syncPixelRatio();
    _host.resizeDisplay(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

}
