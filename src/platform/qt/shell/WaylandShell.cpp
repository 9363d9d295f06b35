/*
 * Speaks to the Wayland compositor over the connection Qt already holds, to raise a window with a
 * launch's token, to get a token for a program the app starts, and to name a window as the parent
 * of another program's dialog. The Wayland paths start from the globals bound on first use and the
 * window's surface, and give false or an empty string when either is lacking. Where an answer is
 * needed, a blocking roundtrip on a private queue lets a listener write it through its data
 * pointer. On X11 only the parent handle has a result here.
 */
#include "platform/qt/shell/WaylandShell.h"

#include <QGuiApplication>
#include <QWindow>

#if SCANBOOTH_HAVE_WAYLAND_SHELL
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include "xdg-activation-v1-client-protocol.h"
#include "xdg-foreign-unstable-v2-client-protocol.h"

#include <cstring>
#include <map>
#endif

namespace qtplatform {

#if SCANBOOTH_HAVE_WAYLAND_SHELL
namespace {

// All null away from Wayland; activation and exporter also stay null when the compositor does not
// announce them, so callers check before use.
struct Globals {
    wl_display* display = nullptr;
    wl_event_queue* queue = nullptr;
    xdg_activation_v1* activation = nullptr;
    zxdg_exporter_v2* exporter = nullptr;
};

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0)
        globals->activation = static_cast<xdg_activation_v1*>(wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    else if (std::strcmp(interface, zxdg_exporter_v2_interface.name) == 0)
        globals->exporter = static_cast<zxdg_exporter_v2*>(wl_registry_bind(registry, name, &zxdg_exporter_v2_interface, 1));
}

// Does nothing, but must exist: libwayland aborts when an event arrives for a null listener entry.
void withdrawn(void*, wl_registry*, uint32_t)
{
}

constexpr wl_registry_listener REGISTRY_LISTENER = { announced, withdrawn };

QPlatformNativeInterface* native()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ? QGuiApplication::platformNativeInterface() : nullptr;
}

// The compositor's globals, asked once on a queue of our own, so Qt's dispatching never sees
// our objects' events and ours never runs Qt's.
Globals& globals()
{
    // Kept for the life of the process, an empty result too, so the first call must come after the
    // application is made.
    static Globals made = [] {
        Globals g;
        QPlatformNativeInterface* interface = native();
        g.display = interface ? static_cast<wl_display*>(interface->nativeResourceForIntegration("wl_display")) : nullptr;
        if (!g.display)
            return g;
        g.queue = wl_display_create_queue(g.display);
        // A new object inherits the queue of the proxy that creates it. The wrapper puts the
        // registry, and what is bound from it, on our queue while Qt's display proxy keeps its
        // own.
        auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(g.display));
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), g.queue);
        wl_registry* registry = wl_display_get_registry(wrapper);
        wl_proxy_wrapper_destroy(wrapper);
        wl_registry_add_listener(registry, &REGISTRY_LISTENER, &g);
        wl_display_roundtrip_queue(g.display, g.queue);
        // The listener holds the address of the local `g`, so the registry must go before this
        // function returns.
        wl_registry_destroy(registry);
        return g;
    }();
    return made;
}

wl_surface* surfaceOf(QWindow& window)
{
    QPlatformNativeInterface* interface = native();
    return interface && window.handle() ? static_cast<wl_surface*>(interface->nativeResourceForWindow("surface", &window)) : nullptr;
}

struct Exported {
    zxdg_exported_v2* object = nullptr;
    QString handle;
};

void handed(void* data, zxdg_exported_v2*, const char* handle)
{
    static_cast<Exported*>(data)->handle = QString::fromUtf8(handle);
}

constexpr zxdg_exported_v2_listener EXPORTED_LISTENER = { handed };

// One export per window, for as long as the window lives: the handle stays valid while a dialog
// another program shows over it is open.
std::map<const QWindow*, Exported>& exports()
{
    static std::map<const QWindow*, Exported> map;
    return map;
}

QString waylandHandle(QWindow& window)
{
    if (auto it = exports().find(&window); it != exports().end())
        return it->second.handle;
    Globals& g = globals();
    wl_surface* surface = surfaceOf(window);
    if (!g.exporter || !surface)
        return {};
    // The listener keeps this entry's address; a std::map does not move its entries when others
    // are added.
    Exported& exported = exports()[&window];
    exported.object = zxdg_exporter_v2_export_toplevel(g.exporter, surface);
    zxdg_exported_v2_add_listener(exported.object, &EXPORTED_LISTENER, &exported);
    wl_display_roundtrip_queue(g.display, g.queue);
    QObject::connect(&window, &QObject::destroyed, [key = &window] {
        auto it = exports().find(key);
        if (it == exports().end())
            return;
        // Destroyed before the entry is erased, so no later event can write into freed memory. The
        // window is already in its QObject destructor here, so `key` is only compared.
        zxdg_exported_v2_destroy(it->second.object);
        exports().erase(it);
    });
    return exported.handle;
}

}

// True means the request was sent, not that the compositor granted the focus; answerLaunch then
// skips requestActivate.
bool activateWithToken(QWindow& window, const QString& token)
{
    Globals& g = globals();
    wl_surface* surface = surfaceOf(window);
    if (!g.activation || !surface || token.isEmpty())
        return false;
    xdg_activation_v1_activate(g.activation, token.toUtf8().constData(), surface);
    // No reply is awaited, so without this the request could sit in the buffer.
    wl_display_flush(g.display);
    return true;
}

namespace {

void tokenDone(void* data, xdg_activation_token_v1*, const char* token)
{
    *static_cast<QString*>(data) = QString::fromUtf8(token);
}

constexpr xdg_activation_token_v1_listener TOKEN_LISTENER = { tokenDone };

}

QString activationTokenFrom(QWindow& window)
{
    Globals& g = globals();
    wl_surface* surface = surfaceOf(window);
    if (!g.activation || !surface)
        return {};
    // Stays empty if the compositor sends no token; the listener's pointer to it is dropped with
    // the request before returning.
    QString token;
    xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(g.activation);
    xdg_activation_token_v1_add_listener(request, &TOKEN_LISTENER, &token);
    // The press that asked for the program is the seat's last input: with it the compositor knows
    // the person asked, and lets the program take the focus.
    QPlatformNativeInterface* interface = native();
    auto* seat = interface ? static_cast<wl_seat*>(interface->nativeResourceForIntegration("wl_seat")) : nullptr;
    const auto serial = interface ? uint32_t(reinterpret_cast<quintptr>(interface->nativeResourceForIntegration("serial"))) : 0u;
    if (seat && serial)
        xdg_activation_token_v1_set_serial(request, serial, seat);
    xdg_activation_token_v1_set_surface(request, surface);
    // The serial and surface must be set before the commit, which asks for the token.
    xdg_activation_token_v1_commit(request);
    wl_display_roundtrip_queue(g.display, g.queue);
    xdg_activation_token_v1_destroy(request);
    return token;
}

QString parentWindowHandle(QWindow& window)
{
    // The window id is written in hexadecimal: 60817415 gives "x11:3a00007".
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return "x11:" + QString::number(window.winId(), 16);
    const QString handle = waylandHandle(window);
    return handle.isEmpty() ? QString() : "wayland:" + handle;
}

#else

// False sends answerLaunch on to requestActivate.
bool activateWithToken(QWindow&, const QString&)
{
    return false;
}

QString activationTokenFrom(QWindow&)
{
    return {};
}

QString parentWindowHandle(QWindow& window)
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return "x11:" + QString::number(window.winId(), 16);
    return {};
}

#endif

}
