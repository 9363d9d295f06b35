#pragma once

// The XDG desktop portal: the file chooser of Linux phones and sandboxed desktops, reached through
// Qt's portal platform theme (a package of its own), which leaves everything else to the desktop's
// usual theme.
//   Supports  choosing the portal theme where a session bus runs and the user chose no theme;
//             asking the bus whether the portal is there (running or started on demand)
//   Not       talking to the portal ourselves: the theme's file dialog does

namespace qtplatform {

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
