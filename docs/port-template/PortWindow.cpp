#include "PortWindow.h"

#include "PortApp.h"

#include "platform/display/tree/Stage.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

namespace port {

PortWindow::PortWindow(PortApp& app)
    : _app(app)
{
    const display::Stage& stage = _app.stage();
    resize(stage.displayWidth(), stage.displayHeight());
    // PORT: a phone's window is the whole screen; the stage is fitted into it (host/StageLayout).
    _app.stage().setDirtyCallback([this](const display::Rect*) { update(); });
    // PORT: the platform's foreground notices (onPause / onResume, will-resign-active /
    // did-become-active) where the application's state does not follow them.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            _app.backends().lifecycle().notifyActivate();
        else
            _app.backends().lifecycle().notifyDeactivate();
    });
}

PortWindow::~PortWindow() { _app.stage().setDirtyCallback(nullptr); }

void PortWindow::paintEvent(QPaintEvent*)
{
    // PORT: draw at the screen's density (Stage::setPixelRatio with devicePixelRatio()).
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), size()), Qt::black);
    _app.stage().paintContent(painter);
}

void PortWindow::mousePressEvent(QMouseEvent* event)
{
    _app.stage().press({ event->position().x(), event->position().y() });
}

void PortWindow::touchEvent(QTouchEvent* event)
{
    // A touch presses once, with its first finger; the mouse press Qt would make of it is taken.
    if (event->type() == QEvent::TouchBegin && !event->points().isEmpty())
        _app.stage().press({ event->points().front().position().x(), event->points().front().position().y() });
    event->accept();
}

void PortWindow::resizeEvent(QResizeEvent*)
{
    // PORT: the display takes the window's size (Stage::resize), and the stage is fitted again.
}

}
