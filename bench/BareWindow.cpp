// The floor for start-up time and memory: the least a Qt widgets program does to put a window on
// the screen. It shows one plain widget of the app's default size, and exits once that widget has
// painted its first frame, printing the milliseconds since main() began, as the app does with
// --exit-after-first-frame.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <iostream>

namespace {

const auto LAUNCHED = std::chrono::steady_clock::now();

class BareWindow final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.end();
        if (_painted)
            return;
        _painted = true;
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - LAUNCHED;
        std::cout << "first-frame " << elapsed.count() << " ms" << std::endl;
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    bool _painted = false;
};

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    BareWindow window;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(450, 800);
    window.show();
    return application.exec();
}
