// The floors for start-up time and memory, one source built twice:
// - bare-window: the least a Qt widgets program does to put a window on the screen, one plain
//   widget of the app's default size (or of `--size WxH`, as the app takes it);
// - text-window (built with BUNDLED_FONT): the same window drawing one line in a TrueType face it
//   brings along (the app's own, added from its file as any Qt program adds one), through Qt's
//   fonts as they come (the system's fontconfig configuration and fonts).
// Either exits once it has painted its first frame, printing the milliseconds since main() began,
// as the app does with --exit-after-first-frame.

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace {

const auto LAUNCHED = std::chrono::steady_clock::now();

class FloorWindow final : public QWidget {
public:
    // `family` empty: no text is drawn.
    explicit FloorWindow(QString family)
        : _family(std::move(family))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (!_family.isEmpty()) {
            QFont font(_family);
            font.setPixelSize(32);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(QPointF(24, 96), QStringLiteral("Are you a boy or a girl?"));
        }
        painter.end();
        if (_painted)
            return;
        _painted = true;
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - LAUNCHED;
        std::cout << "first-frame " << elapsed.count() << " ms" << std::endl;
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }

private:
    QString _family;
    bool _painted = false;
};

}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int width = 450, height = 800;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--size") == 0 && std::sscanf(argv[i + 1], "%dx%d", &width, &height) != 2) {
            std::cerr << argv[0] << ": --size takes WxH" << std::endl;
            return 2;
        }
    }
    QString family;
#ifdef BUNDLED_FONT
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(QStringLiteral(BUNDLED_FONT)));
    if (families.isEmpty()) {
        std::cerr << "text-window: cannot read " << BUNDLED_FONT << std::endl;
        return 1;
    }
    family = families.front();
#endif
    FloorWindow window(family);
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(width, height);
    window.show();
    return application.exec();
}
