#include "host/StageWindow.h"

#include "host/Host.h"
#include "host/StageAccessible.h"
#include "platform/Trace.h"
#include "platform/display/Stage.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace host {

StageWindow::StageWindow(Host& host)
    : _host(host)
{
    setWindowTitle("scanbooth");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    resize(host.stage().displayWidth(), host.stage().displayHeight());
    _accessibility = std::make_unique<StageAccessibility>(*this, host);
    host.stage().setDirtyCallback([this](const display::Rect* area) {
        _accessibility->scheduleRefresh();
        if (!area) {
            update();
            return;
        }
        // A pixel of margin for the smoothing at the edges of a scaled or turned picture.
        update(QRectF(area->x, area->y, area->w, area->h).toAlignedRect().adjusted(-1, -1, 1, 1));
    });
}

StageWindow::~StageWindow()
{
    _host.stage().setDirtyCallback(nullptr);
}

void StageWindow::paintEvent(QPaintEvent*)
{
    // Straight onto the window's own surface: no picture in between to fill and copy.
    QPainter painter(this);
    _host.paintDisplay(painter);
    _accessibility->paintRing(painter);
    painter.end();
    _host.stage().clearDirty();
    // One line per frame, so a measurement can tell an idle window from one that keeps drawing.
    _host.trace().line("frame");
    if (_firstFrame)
        std::exchange(_firstFrame, nullptr)();
}

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _accessibility->pointerUsed();
    _host.pointerDown(event->position().x(), event->position().y());
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    if (!_accessibility->keyPressed(*event))
        QWidget::keyPressEvent(event);
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    _host.resizeDisplay(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

}
