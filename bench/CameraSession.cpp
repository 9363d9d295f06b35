// A private PipeWire session with one camera, for the real backend's row on a camera delivered as
// Linux phones deliver theirs: the tests' own session (tests/cameras/PipeWireSession), its camera a
// test pattern that our own camera client provides to the session, so that what the camera costs
// is outside the app's process; and a front camera beside it, for the switches. Prints the environment a client of the session needs, one
// NAME=value a line (only what differs from this program's own), then "ready"; or "failed WHY".
// Ends the session's processes when it is terminated.

#include "PipeWireSession.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<bool> ending { false };

void endOnSignal(int) { ending = true; }

}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::signal(SIGTERM, endOnSignal);
    std::signal(SIGINT, endOnSignal);
    PipeWireSession session;
    QString why;
    // The back camera the rows take, and a front one for the switches.
    if (!session.start(why) || !session.addCamera("BenchRear", "back", why) || !session.addCamera("BenchFront", "front", why)) {
        std::printf("failed %s\n", qPrintable(why));
        return 1;
    }
    const QProcessEnvironment environment = session.clientEnvironment();
    for (const QString& name : environment.keys()) {
        const QString value = environment.value(name);
        if (qEnvironmentVariable(name.toUtf8().constData()) != value || !qEnvironmentVariableIsSet(name.toUtf8().constData()))
            std::printf("%s=%s\n", qPrintable(name), qPrintable(value));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    while (!ending)
        QThread::msleep(100);
    return 0;
}
