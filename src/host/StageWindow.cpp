#include "host/StageWindow.h"

#include "host/Host.h"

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
    host.stage().setDirtyCallback([this] { update(); });
}

void StageWindow::paintEvent(QPaintEvent*)
{
    display::Stage& stage = _host.stage();
    if (stage.dirty() || _frame.size() != size()) {
        _frame = _host.renderDisplay();
        stage.clearDirty();
    }
    QPainter painter(this);
    painter.drawImage(0, 0, _frame);
    painter.end();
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
