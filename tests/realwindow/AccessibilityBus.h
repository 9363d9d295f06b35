#pragma once

// A private D-Bus session with its own accessibility bus, as a desktop starts one for a screen
// reader, so nothing of the machine's own desktop takes part; and Debian's Python with pyatspi,
// which asks that bus as a screen reader does (atspi_probe.py). Every process ends with it.

#include "PrivateBus.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

class AccessibilityBus {
public:
    ~AccessibilityBus();

    // Why the buses cannot run here (a program missing, a bus not coming up); empty once they run.
    // `base` is the environment of the desktop the buses serve; `runtimeDir` a private folder.
    QString start(const QProcessEnvironment& base, const QString& runtimeDir);
    // The desktop's environment with the session bus in it.
    const QProcessEnvironment& environment() const { return _env; }
    const QString& python() const { return _python; }

private:
    QString _python;
    QProcessEnvironment _env;
    testsupport::PrivateBus _sessionBus;
    QProcess _atspiBus;
};
