#pragma once

// What the app asks of a Wayland compositor beyond what Qt 6.4 asks: its own protocol objects on
// the connection Qt opened, on a queue of their own, made the first time they are needed.
//   Supports  xdg-activation (a launch's token activates the window, which ends the shell's
//             launch splash and gives the window the focus; a token of our own for a program the
//             app starts, which brings that program to the front); xdg-foreign (a handle for the
//             window that another program, the desktop portal, can put its dialog over)
//   Not       anything where the compositor lacks the protocol: the answer is false or empty

#include <QString>

class QWindow;

namespace qtplatform {

// Activates `window` (shown, on Wayland) with a launch's `token`; false where that cannot be done.
bool activateWithToken(QWindow& window, const QString& token);

// A token from the compositor for starting another program from `window` (shown, on Wayland): the
// program that activates itself with it comes to the front over the app. Tied to the seat's last
// input where Qt knows it. Empty where that cannot be asked.
QString activationTokenFrom(QWindow& window);

// The handle other programs know `window` by, "wayland:HANDLE" on Wayland (kept exported while
// the window lives) and "x11:HEX" on X11; empty elsewhere.
QString parentWindowHandle(QWindow& window);

}
