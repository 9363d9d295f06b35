// The floor for a program that shows text: a bare window, as bare-window is, that draws one line in
// a TrueType face it brings along (the app's own, added from its file as any Qt program adds one),
// through Qt's fonts as they come (the system's fontconfig configuration and fonts). Exits after
// its first paint, printing the milliseconds since main() began.

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <iostream>

namespace {

const auto LAUNCHED = std::chrono::steady_clock::now();

class TextWindow final : public QWidget {
public:
    explicit TextWindow(QString family)
        : _family(std::move(family))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        QFont font(_family);
        font.setPixelSize(32);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPointF(24, 96), QStringLiteral("Are you a boy or a girl?"));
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
    const int face = QFontDatabase::addApplicationFont(QStringLiteral(BUNDLED_FONT));
    const QStringList families = QFontDatabase::applicationFontFamilies(face);
    if (families.isEmpty()) {
        std::cerr << "text-window: cannot read " << BUNDLED_FONT << std::endl;
        return 1;
    }
    TextWindow window(families.front());
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(450, 800);
    window.show();
    return application.exec();
}
