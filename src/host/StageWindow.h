#pragma once

#include <QImage>
#include <QWidget>

namespace host {

class Host;

// The phone's screen on the desktop: shows the display, draws only after something changed, and
// turns mouse presses into presses on the display.
class StageWindow final : public QWidget {
public:
    explicit StageWindow(Host& host);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Host& _host;
    QImage _frame;
};

}
