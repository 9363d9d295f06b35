#pragma once

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace host {

class Host;
class StageAccessibility;

// The phone's screen on the desktop: shows the display, draws only after something changed, and
// turns mouse presses into presses on the display.
class StageWindow final : public QWidget {
public:
    explicit StageWindow(Host& host);
    ~StageWindow() override;

    // Called once, right after the first frame has been drawn; start-up measurements stop there.
    void setFirstFrameCallback(std::function<void()> callback) { _firstFrame = std::move(callback); }

    // What screen readers and the keyboard reach of the display.
    StageAccessibility& accessibility() { return *_accessibility; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Tab moves over the display's controls, not over widgets: the window has none.
    bool focusNextPrevChild(bool) override { return false; }

private:
    Host& _host;
    std::function<void()> _firstFrame;
    std::unique_ptr<StageAccessibility> _accessibility;
};

}
