#pragma once

// The app on the session bus as the freedesktop launchers expect it: the bus name of its id and
// org.freedesktop.Application at the path the id names (/com/scanbooth/scanbooth). A launcher that
// reads DBusActivatable in the desktop entry activates the app through the bus (which starts the
// program when no copy runs), and a second launch from a terminal or an older launcher hands its
// launch over to the running copy and ends, so a second tap raises the app instead of starting a
// second one.
//   Supports  Activate, and Open and ActivateAction answered as Activate (the app opens no files
//             and has no actions), each with the launch's activation token (Wayland) or startup
//             id (X11) from its platform data; a call of another signature is refused with
//             InvalidArgs; activations answered at most once a second (ActivationPace)
//   Not       running without a session bus: then every launch is a copy of its own, as before

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace qtplatform {

// What a launcher gives a launch so the window that answers it may take the focus, and so the
// launcher stops showing that the app is starting.
struct LaunchToken {
    QString activationToken; // xdg-activation, Wayland
    QString startupId; // startup notification, X11

    bool empty() const { return activationToken.isEmpty() && startupId.isEmpty(); }
    // This process's own launch, from XDG_ACTIVATION_TOKEN and DESKTOP_STARTUP_ID, taken before
    // the application is made. The token is removed from the environment so no program started
    // later takes it for its own; the startup id is left to Qt's X11 platform, which ends the
    // program's own launch with it and removes it (forgetLaunchEnvironment removes it elsewhere).
    static LaunchToken takeFromEnvironment();
    static void forgetLaunchEnvironment();
};

class ApplicationBus final : public QObject {
public:
    enum class Claim {
        Owned, // this copy answers the app's activations
        HandedOver, // another copy owns the name and was asked to activate with this launch
        NoBus, // no session bus, or it did not answer: this copy runs on its own
    };

    ~ApplicationBus() override;

    // Tries to own the name `appId` on the session bus. When another copy owns it, that copy is
    // asked to activate with `launch` and the answer is HandedOver with no bus object.
    struct Claimed {
        Claim claim = Claim::NoBus;
        std::unique_ptr<ApplicationBus> bus; // for Owned only
    };
    static Claimed claim(const QString& appId, const LaunchToken& launch);

    // Called on the main thread for the activations from the bus, at most one a second.
    void setActivated(std::function<void(const LaunchToken&)> activated);

    // /com/scanbooth/scanbooth for com.scanbooth.scanbooth.
    static QString objectPath(const QString& appId);

private:
    class Object;
    explicit ApplicationBus(QString appId);

    QString _appId;
    std::unique_ptr<Object> _object;
};

}
