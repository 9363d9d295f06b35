#pragma once

// The template of a port's window: the display shown, the presses and touches sent to it, and the
// lifecycle fed from the application's state. It compiles and runs on any Qt platform; a port keeps
// its shape and fills in what each PORT: line says. The desktop's window (src/program/StageWindow)
// is the full version: density, sizes per screen, the accessibility layer.
//
//   drawing     only after the display said it changed (Stage::setDirtyCallback)
//   presses     a mouse press, or a touch's first finger once, at the display's point
//   lifecycle   the application's active state into the app's activate and deactivate notices

#include <QRasterWindow>

namespace port {

class PortApp;

class PortWindow final : public QRasterWindow {
public:
    explicit PortWindow(PortApp& app);
    ~PortWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    PortApp& _app;
};

}
