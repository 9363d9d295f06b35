#pragma once

// The end of a launch as the shell sees it: the window that answers a launch tells the shell so,
// with the launch's token, and the shell stops showing that the app is starting and lets the
// window take the focus.
//   Supports  X11 startup notification ("remove: ID=..." to the root window, the window's
//             _NET_STARTUP_ID) for an activation of the running window (Qt itself completes the
//             program's own launch on X11); Wayland's xdg-activation, where the compositor offers
//             it, for the program's own launch and every later activation, with the activation
//             token or, where a launcher gives none, the startup id (GLib 2.74's launchers pass
//             the compositor's token so)
//             A program the app starts (the software centre, the browser) is handed a launch of
//             its own: a token the compositor gives the app's window on Wayland, a startup id
//             with the time of the person's last input on X11, so it comes to the front
//   Not       X11's startup-notification sequence for that launch ("new:"): the started
//             program's window manager reads the time from the id alone

#include "platform/qt/services/SystemBrowser.h"
#include "platform/qt/shell/ApplicationBus.h"

class QWindow;

namespace qtplatform {

// Raises `window` for the launch `token` stands for and completes that launch. `window` is shown.
void answerLaunch(QWindow& window, const LaunchToken& token);

// The launch to hand a program the app starts now, from its focused window (or its first shown
// one); empty where there is none or the platform gives none.
LaunchIds launchForAnotherProgram();

}
