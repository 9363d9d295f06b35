#pragma once

// A D-Bus session bus of one test's own. The daemon reads a configuration the test writes, which
// names no service folder: nothing the machine has installed (a desktop portal, a keyring, a
// settings service) is started on it, so what the test finds on the bus is what it put there. It
// listens in a folder of its own unless given an address.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace testsupport {

class PrivateBus {
public:
    PrivateBus() = default;
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;
    ~PrivateBus();

    // Starts the daemon in `environment`, listening on `address` (a folder of the bus's own when
    // empty); empty once its address is known, else why not.
    QString start(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(), const QString& address = {});
    // Ends the daemon; does nothing when it is not running.
    void stop();

    // The address clients connect to, as DBUS_SESSION_BUS_ADDRESS takes it.
    QString address() const { return _address; }
    bool running() const { return _daemon.state() == QProcess::Running; }

private:
    QTemporaryDir _folder;
    QProcess _daemon;
    QString _address;
};

// A Python that speaks D-Bus with a GLib main loop, as the tests' fake portals on such a bus do:
// the system's own, which the distribution's python3-dbus and python3-gi are for; empty without.
QString pythonWithDbus();

// The configuration such a bus reads: a session bus on `listen`, open to its user, with no
// service folders.
QString privateBusConfiguration(const QString& listen);

}
