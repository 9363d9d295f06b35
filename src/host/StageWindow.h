#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace host {

class Host;

// The phone's screen on the desktop: shows the display, draws only after something changed, and
// turns mouse presses into presses on the display.
class StageWindow final : public QWidget {
public:
    explicit StageWindow(Host& host);

    // Called once, right after the first frame has been drawn; start-up measurements stop there.
    void setFirstFrameCallback(std::function<void()> callback) { _firstFrame = std::move(callback); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Host& _host;
    std::function<void()> _firstFrame;
};

}
