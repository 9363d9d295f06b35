// The floor for start-up time and memory: the least a Qt widgets program does to put a window on
// the screen. It shows one plain widget of the app's default size (or of `--size WxH`, as the app
// takes it), and exits once that widget has painted its first frame, printing the milliseconds
// since main() began, as the app does with --exit-after-first-frame.

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>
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
    int width = 450, height = 800;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) {
            std::cerr << "bare-window: --size takes WxH" << std::endl;
            return 2;
        }
    }
    BareWindow window;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(width, height);
    window.show();
    return application.exec();
}
