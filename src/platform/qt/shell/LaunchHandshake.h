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
//   Not       asking the shell for a token of our own (the app starts no other program's window)

#include "platform/qt/shell/ApplicationBus.h"

class QWindow;

namespace qtplatform {

// Raises `window` for the launch `token` stands for and completes that launch. `window` is shown.
void answerLaunch(QWindow& window, const LaunchToken& token);

}
