// A helper for the real-window test, run on the test's own X server:
//   screen_tool grab FILE     writes the whole X screen as PNG
//   screen_tool window TITLE  shows a plain window with that title until it is ended
// The test uses the window to take the focus away from the app, as another program would.

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: screen_tool grab FILE | screen_tool window TITLE\n", stderr);
        return 2;
    }
    if (arguments[1] == "grab") {
        // Window 0 is the root window: everything on the screen.
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        return !screen.isNull() && screen.save(arguments[2], "PNG") ? 0 : 1;
    }
    if (arguments[1] == "window") {
        QWidget window;
        window.setWindowTitle(arguments[2]);
        window.setGeometry(500, 100, 300, 200);
        window.show();
        return application.exec();
    }
    std::fputs("screen_tool: unknown mode\n", stderr);
    return 2;
}
