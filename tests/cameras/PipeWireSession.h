#pragma once

// A private PipeWire session for one test, as a Linux phone delivers its cameras: a session bus,
// the PipeWire daemon and its session manager, all in a runtime folder of their own, so the
// machine's own session (if any) is never touched. Cameras are test patterns that a small client of
// our own (fixtures/PipeWireCamera.cpp) provides to the session as video sources, one process each; a test can take one away, stall it or add one while
// the app runs. Every process is ended when the session goes.

#include "PrivateBus.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>

class PipeWireSession {
public:
    ~PipeWireSession();

    // False with the reason when the programs are missing or the session does not come up.
    bool start(QString& why);
    // The environment a client of this session needs (the app, the tests' own GStreamer).
    QProcessEnvironment clientEnvironment() const;

    // A camera of this description (one word) facing `location` ("front", "back" or empty), delivering 640x480
    // YUYV at 30 frames a second; false with the reason when it is not listed in time. `more` gives
    // the camera program's further arguments: its mounting rotation, its modes ("MJPG:1280x720,
    // I420:641x481") and its pattern ("marked"), see fixtures/PipeWireCamera.cpp.
    bool addCamera(const QString& description, const QString& location, QString& why, const QStringList& more = {});
    // The camera's provider killed, as a camera unplugged or its service crashing.
    void removeCamera(const QString& description);
    // The camera's provider stopped (SIGSTOP) or let go on (SIGCONT): a camera that stalls.
    void stallCamera(const QString& description, bool stalled);
    // Whether the session lists a node of this description now.
    bool lists(const QString& description) const;

private:
    bool waitFor(const std::function<bool()>& done, int timeoutMs) const;
    QString run(const QString& program, const QStringList& arguments) const;

    QTemporaryDir _runtime;
    QProcessEnvironment _environment;
    testsupport::PrivateBus _bus;
    QProcess _daemon;
    QProcess _manager;
    std::map<QString, std::unique_ptr<QProcess>> _cameras;
};
