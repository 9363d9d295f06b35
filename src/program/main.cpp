#include "BuildConfig.h"
#include "drive/Demo.h"
#include "drive/ScriptRunner.h"
#include "host/Host.h"
#include "host/options/Options.h"
#include "host/options/QtArguments.h"
#include "program/HostViews.h"
#include "program/QuitRequests.h"
#include "program/StageWindow.h"
#include "platform/PrintableText.h"
#include "platform/qt/services/DrawingThreads.h"
#include "platform/qt/services/FontConfiguration.h"
#include "platform/qt/services/XdgPortal.h"
#include "platform/qt/shell/ApplicationBus.h"
#include "platform/qt/shell/DesktopIdentity.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// Set once the program ends of its own accord (a script's end, a start-up measurement): Qt closes
// every window as it quits, and that close is no person's.
bool endingOnItsOwn = false;

void endOnItsOwn(int status)
{
    endingOnItsOwn = true;
    QApplication::exit(status);
}

// What the options alone answer: the exit status after --help, --version or a bad option; none
// when the program runs.
std::optional<int> answerOptions(const platform::Result<host::ParsedOptions>& parsed)
{
    if (parsed && parsed->action != host::OptionsAction::Run) {
        std::cout << (parsed->action == host::OptionsAction::PrintHelp ? host::helpText(host::scriptHelp()) : host::versionText());
        return 0;
    }
    const platform::Result<> usable = parsed ? host::refusedOutputs(parsed->options) : parsed.failure();
    if (!usable) {
        std::cerr << "scanbooth: " << platform::printableText(usable.error()) << std::endl;
        return 2;
    }
    return std::nullopt;
}

// The script to run: standard input for "-", the file, or none without a path; false when the
// file cannot be read.
bool openScript(const std::string& path, std::ifstream& file, std::istream*& script)
{
    script = nullptr;
    if (path == "-") {
        script = &std::cin;
    } else if (!path.empty()) {
        file.open(path);
        if (!file) {
            std::cerr << "scanbooth: cannot read the script '" << platform::printableText(path) << "'" << std::endl;
            return false;
        }
        script = &file;
    }
    return true;
}

// For start-up measurements: prints the time from launch to the window's first frame and quits.
void quitAfterFirstFrame(program::StageWindow& window, Clock::time_point launched)
{
    window.setFirstFrameCallback([launched] {
        const std::chrono::duration<double, std::milli> elapsed = Clock::now() - launched;
        std::cout << "first-frame " << elapsed.count() << " ms" << std::endl;
        // Queued, so the frame just drawn still reaches the screen before the program ends.
        QTimer::singleShot(0, qApp, [] { endOnItsOwn(0); });
    });
}

// Asked to end (the shell's SIGTERM, a close from the switcher, SIGINT): the window has gone and
// the person waits for nothing more, so once the sound has stopped the process ends. Every file is
// written whole or not at all (the rasters still to be kept, the one being written included, wait
// for a later run), the log and the trace are written as they go, and the rest of a teardown (the
// media module's pipelines, the display's and the bus's connections, Qt's plugins) is what the
// kernel releases anyway, and on a phone's slower cores and storage each of these waits longer.
[[noreturn]] void endAtOnce(host::Host& host, int status)
{
    host.stopKeepingRasters();
    host.stopSound();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(status);
}

// A person's own run of the program, as a launcher starts it: one copy at a time answers the
// launches. Scripts, the tour and measurements each run a copy of their own.
bool launchedByPerson(const host::HostOptions& options)
{
    return options.scriptPath.empty() && options.demoFolder.empty() && !options.exitAfterFirstFrame;
}

struct Launch {
    qtplatform::LaunchToken token; // this launch's, ended once the window has drawn its first frame
    qtplatform::ApplicationBus* bus = nullptr; // null where this copy answers no other launches
};

// The window's event loop, with the script (if any) run from inside it; the exit status.
int runWindow(QApplication& application, host::Host& host, std::istream* script, program::QuitRequests& quitRequests,
    std::optional<Clock::time_point> measureFrom, const Launch& launch)
{
    program::StageWindow window(host);
    if (measureFrom)
        quitAfterFirstFrame(window, *measureFrom);
    window.answerLaunchAfterFirstFrame(launch.token);
    if (launch.bus)
        launch.bus->setActivated([&window](const qtplatform::LaunchToken& token) { window.answerLaunch(token); });
    // A script running when the window closes ends too, as the program does without one.
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &quitRequests, [&quitRequests] {
        if (!endingOnItsOwn)
            quitRequests.quit(0);
    });
    window.show();
    if (!script) {
        const int status = application.exec();
        // Before the window goes: its going would count as a close.
        if (quitRequests.status())
            endAtOnce(host, *quitRequests.status());
        // A measured launch ends as a person's close ends the program, once the rasters its first
        // frame made are kept: what it measures is the program's own start and end.
        if (measureFrom) {
            host.finishKeepingRasters();
            endAtOnce(host, status);
        }
        return status;
    }
    int status = 0;
    QTimer::singleShot(0, &application, [&] {
        program::DrivenHost driven(host);
        host::ScriptRunner runner(driven, std::cout);
        status = runner.run(*quitRequests.script(), std::cerr);
        endOnItsOwn(status);
    });
    application.exec();
    if (quitRequests.status())
        endAtOnce(host, *quitRequests.status());
    return status;
}

}

int main(int argc, char** argv)
{
    const auto launched = Clock::now();
    // The options come first: --help, --version and a bad option need no display, and making the
    // application aborts where none can be opened.
    const platform::Result<host::ParsedOptions> parsed = host::parseOptions(host::hostArguments(argc, argv));
    if (auto answered = answerOptions(parsed))
        return *answered;
    // Linux phones choose files through the desktop portal; the theme is chosen as the app starts.
    qtplatform::preferPortalPlatformTheme();
    qtplatform::nameSoundStream("scanbooth", config::APP_ID);
    Launch launch { qtplatform::LaunchToken::takeFromEnvironment() };
    // Before the application object: the system's fonts are listed only if a text needs them.
    qtplatform::useOwnFontConfiguration();
    QApplication application(argc, argv);
    QApplication::setApplicationName("scanbooth");
    qtplatform::announceDesktopIdentity(application, config::APP_ID);
    qtplatform::LaunchToken::forgetLaunchEnvironment();
    const host::HostOptions& options = parsed->options;

    // A second launch raises the copy that runs and ends here, before any start-up work.
    std::unique_ptr<qtplatform::ApplicationBus> bus;
    if (launchedByPerson(options)) {
        qtplatform::ApplicationBus::Claimed claimed = qtplatform::ApplicationBus::claim(config::APP_ID, launch.token);
        if (claimed.claim == qtplatform::ApplicationBus::Claim::HandedOver)
            return 0;
        bus = std::move(claimed.bus);
        launch.bus = bus.get();
    }
    // Qt's X11 platform ended this launch's startup notification itself as the application was made.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        launch.token.startupId.clear();
    qtplatform::limitDrawingThreads();

    std::ifstream scriptFile;
    std::istream* script = nullptr;
    if (!openScript(options.scriptPath, scriptFile, script))
        return 2;

    // Before the host starts, so that a signal during start-up ends the program once its loop runs.
    program::QuitRequests quitRequests(script);
    host::Host host(options);
    if (auto started = host.start(); !started) {
        std::cerr << "scanbooth: " << platform::printableText(started.error()) << std::endl;
        return 1;
    }
    if (!options.demoFolder.empty()) {
        program::DrivenHost driven(host);
        return host::runDemo(driven, options.demoFolder);
    }
    // Asked to end, the program ends inside: endAtOnce; so does a measured launch, once the rasters
    // are kept. A script's end waits for the rasters too, so the next start finds them.
    return runWindow(application, host, script, quitRequests, options.exitAfterFirstFrame ? std::optional(launched) : std::nullopt, launch);
}
