#pragma once

// What the Linux desktop knows the app by: one id (the desktop file's, without ".desktop") for the
// window and the sound stream, so a phone shell shows the app's icon and name in its switcher and
// its sound controls.
//   Supports  the Wayland app id (Qt's desktop file name); the X11 class of every top-level window
//             (WM_CLASS "scanbooth", ID), set as each window is made and before it is mapped; the
//             sound server's client name, icon and role (PulseAudio and PipeWire's pulse server
//             read them from the client's properties)
//   Not       names in other languages: the app's name is the same everywhere

#include <string>

class QGuiApplication;

namespace qtplatform {

// Sets the app id and keeps the X11 class of the windows made afterwards. Call once, right after
// the application is made.
void announceDesktopIdentity(QGuiApplication& application, const char* appId);

// The client properties the sound server is given when the sound device is first opened. Called
// before the application is made, while the program has one thread: the environment is how
// libpulse takes them. Nothing when the user set them.
void nameSoundStream(const char* appName, const char* appId);
// Once the sound device is open: programs started afterwards (a picture viewer, a software
// centre) are not given the app's name for their own sound.
void forgetSoundStreamName();

// The properties' text, for tests: application.name, application.id, application.icon_name,
// media.role.
std::string soundStreamProperties(const char* appName, const char* appId);

}
