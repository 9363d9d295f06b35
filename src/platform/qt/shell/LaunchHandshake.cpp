#include "platform/qt/shell/LaunchHandshake.h"

#include "platform/qt/shell/WaylandShell.h"

#include <QCoreApplication>
#include <QGuiApplication>
#if SCANBOOTH_HAVE_WAYLAND_SHELL
#include <qpa/qplatformnativeinterface.h>
#endif
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstring>
#include <string>

namespace qtplatform {

namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return value;
}

// A startup-notification message goes to the root window in pieces of 20 bytes, the first of
// type _NET_STARTUP_INFO_BEGIN, the rest _NET_STARTUP_INFO, the last ending in its zero byte.
void sendStartupMessage(xcb_connection_t* connection, xcb_window_t root, xcb_window_t from, const QByteArray& message)
{
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    const QByteArray bytes = message + '\0';
    for (qsizetype at = 0; at < bytes.size(); at += 20) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = from;
        event.type = at == 0 ? begin : more;
        std::memcpy(event.data.data8, bytes.constData() + at, size_t(std::min<qsizetype>(20, bytes.size() - at)));
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_PROPERTY_CHANGE, reinterpret_cast<const char*>(&event));
    }
}

void completeX11Startup(QWindow& window, const QString& startupId)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t id = xcb_window_t(window.winId());
    const QByteArray value = startupId.toUtf8();
    // The window manager reads the launch's time from the id to allow the focus change.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(connection, "_NET_STARTUP_ID"), atom(connection, "UTF8_STRING"), 8,
        uint32_t(value.size()), value.constData());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (screen)
        sendStartupMessage(connection, screen->root, id, "remove: ID=" + value);
    xcb_flush(connection);
}

}

LaunchIds launchForAnotherProgram()
{
    QWindow* window = QGuiApplication::focusWindow();
    for (QWindow* shown : QGuiApplication::topLevelWindows()) {
        if (!window && shown->isVisible())
            window = shown;
    }
    if (!window)
        return {};
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland")))
        return { activationTokenFrom(*window).toStdString(), {} };
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (platform != QLatin1String("xcb") || !x11)
        return {};
    // The window manager lets the started program's window take the focus when the time in its id
    // is the person's last input's, as it is for a launch from a panel.
    uint32_t time = 0;
#if SCANBOOTH_HAVE_WAYLAND_SHELL
    time = uint32_t(reinterpret_cast<quintptr>(QGuiApplication::platformNativeInterface()->nativeResourceForIntegration("appusertime")));
#endif
    if (!time)
        return {};
    return { {}, "scanbooth-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(time) + "_TIME" + std::to_string(time) };
}

void answerLaunch(QWindow& window, const LaunchToken& token)
{
    if (window.windowStates() & Qt::WindowMinimized)
        window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
    window.raise();
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb") && !token.startupId.isEmpty())
        completeX11Startup(window, token.startupId);
    // Launchers on GLib 2.74 (phosh 0.24 on Debian 12 among them) hand the compositor's
    // activation token over as the startup id only, on the bus and in DESKTOP_STARTUP_ID alike.
    const QString activationToken = token.activationToken.isEmpty() ? token.startupId : token.activationToken;
    if (platform.startsWith(QLatin1String("wayland")) && !activationToken.isEmpty() && activateWithToken(window, activationToken))
        return;
    window.requestActivate();
}

}
