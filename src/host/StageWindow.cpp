#include "host/StageWindow.h"

#include "host/Host.h"
#include "platform/Trace.h"
#include "platform/display/Stage.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace host {

StageWindow::StageWindow(Host& host)
    : _host(host)
{
    setWindowTitle("scanbooth");
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(host.stage().displayWidth(), host.stage().displayHeight());
    host.stage().setDirtyCallback([this](const display::Rect* area) {
        if (!area) {
            update();
            return;
        }
        // A pixel of margin for the smoothing at the edges of a scaled or turned picture.
        update(QRectF(area->x, area->y, area->w, area->h).toAlignedRect().adjusted(-1, -1, 1, 1));
    });
}

void StageWindow::paintEvent(QPaintEvent*)
{
    // Straight onto the window's own surface: no picture in between to fill and copy.
    QPainter painter(this);
    _host.paintDisplay(painter);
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
    _host.pointerDown(event->position().x(), event->position().y());
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    _host.resizeDisplay(event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

}
