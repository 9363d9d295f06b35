#pragma once

// The XDG desktop portal: the file chooser of Linux phones and sandboxed desktops, reached through
// Qt's portal platform theme (a package of its own), which leaves everything else to the desktop's
// usual theme.
//   Supports  choosing the portal theme where a session bus runs and the user chose no theme;
//             asking the bus whether the portal is there (running or started on demand)
//   Not       the portal's interfaces themselves (PortalFileChooser, PortalSend)

class QDBusConnection;
class QString;

namespace qtplatform {

// The portal on the session bus, and the interface of the requests its dialogs answer through.
inline constexpr const char* PORTAL_SERVICE = "org.freedesktop.portal.Desktop";
inline constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
inline constexpr const char* PORTAL_REQUEST = "org.freedesktop.portal.Request";

// Where the portal puts the request a call names by `token`: made of our name on `bus` and the
// token, so its answer can be listened for before the call that could bring it.
QString portalRequestPath(const QDBusConnection& bus, const QString& token);

// Before the application is made: asks Qt for the portal theme when QT_QPA_PLATFORMTHEME is unset
// and a session bus is known. Where the portal then turns out not to run, pickers use the widget
// dialog.
void preferPortalPlatformTheme();

// Whether a session bus is known (its address in the environment, or the runtime folder's bus),
// so asking for it neither fails slowly nor starts one.
bool sessionBusKnown();

// Whether the session bus offers the portal. False without a bus or an application.
bool portalRuns();

}
