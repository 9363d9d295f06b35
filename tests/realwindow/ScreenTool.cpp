// A helper for the real-window test, run on the test's own X server:
//   screen_tool grab FILE     writes the whole X screen as PNG
//   screen_tool window TITLE  shows a plain window with that title until it is ended
//   screen_tool close WINDOW  asks the X window WINDOW to close, as a window manager's close
//                             button does (WM_DELETE_WINDOW)
// The test uses the window to take the focus away from the app, as another program would.

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <X11/Xlib.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: screen_tool grab FILE | screen_tool window TITLE | screen_tool close WINDOW\n", stderr);
        return 2;
    }
    if (arguments[1] == "grab") {
        // Window 0 is the root window: everything on the screen.
        const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
        return !screen.isNull() && screen.save(arguments[2], "PNG") ? 0 : 1;
    }
    if (arguments[1] == "close") {
        Display* display = XOpenDisplay(nullptr);
        if (!display)
            return 1;
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = Window(arguments[2].toULong(nullptr, 0));
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        const bool sent = XSendEvent(display, event.xclient.window, False, NoEventMask, &event) != 0;
        XCloseDisplay(display);
        return sent ? 0 : 1;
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
