#include "host/Demo.h"
#include "host/Host.h"
#include "host/Options.h"
#include "host/QtArguments.h"
#include "host/QuitRequests.h"
#include "host/ScriptRunner.h"
#include "host/StageWindow.h"
#include "platform/PrintableText.h"
#include "platform/qt/DrawingThreads.h"
#include "platform/qt/XdgPortal.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <fstream>
#include <iostream>
#include <optional>

namespace {

using Clock = std::chrono::steady_clock;

// What the options alone answer: the exit status after --help, --version or a bad option; none
// when the program runs.
std::optional<int> answerOptions(const host::ParsedOptions& parsed)
{
    if (parsed.action != host::OptionsAction::Run) {
        std::cout << (parsed.action == host::OptionsAction::PrintHelp ? host::helpText() : host::versionText());
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "scanbooth: " << platform::printableText(parsed.error) << std::endl;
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
void quitAfterFirstFrame(host::StageWindow& window, Clock::time_point launched)
{
    window.setFirstFrameCallback([launched] {
        const std::chrono::duration<double, std::milli> elapsed = Clock::now() - launched;
        std::cout << "first-frame " << elapsed.count() << " ms" << std::endl;
        // Queued, so the frame just drawn still reaches the screen before the program ends.
        QTimer::singleShot(0, qApp, &QApplication::quit);
    });
}

// The window's event loop, with the script (if any) run from inside it; the exit status.
int runWindow(QApplication& application, host::Host& host, std::istream* script, host::QuitRequests& quitRequests,
    std::optional<Clock::time_point> measureFrom)
{
    host::StageWindow window(host);
    if (measureFrom)
        quitAfterFirstFrame(window, *measureFrom);
    // A script running when the window closes ends too, as the program does without one.
    QObject::connect(&application, &QGuiApplication::lastWindowClosed, &quitRequests, [&quitRequests] { quitRequests.quit(0); });
    window.show();
    if (!script) {
        const int status = application.exec();
        return quitRequests.status().value_or(status);
    }
    int status = 0;
    QTimer::singleShot(0, &application, [&] {
        host::ScriptRunner runner(host, std::cout);
        status = runner.run(*quitRequests.script(), std::cerr);
        QApplication::exit(status);
    });
    application.exec();
    return quitRequests.status().value_or(status);
}

}

int main(int argc, char** argv)
{
    const auto launched = Clock::now();
    // The options come first: --help, --version and a bad option need no display, and making the
    // application aborts where none can be opened.
    const host::ParsedOptions parsed = host::parseOptions(host::hostArguments(argc, argv));
    if (auto answered = answerOptions(parsed))
        return *answered;
    // Linux phones choose files through the desktop portal; the theme is chosen as the app starts.
    qtplatform::preferPortalPlatformTheme();
    QApplication application(argc, argv);
    QApplication::setApplicationName("scanbooth");
    qtplatform::limitDrawingThreads();
    const host::HostOptions& options = parsed.options;

    std::ifstream scriptFile;
    std::istream* script = nullptr;
    if (!openScript(options.scriptPath, scriptFile, script))
        return 2;

    // Before the host starts, so that a signal during start-up ends the program once its loop runs.
    host::QuitRequests quitRequests(script);
    host::Host host(options);
    if (auto started = host.start(); !started) {
        std::cerr << "scanbooth: " << platform::printableText(started.error()) << std::endl;
        return 1;
    }
    if (!options.demoFolder.empty())
        return host::runDemo(host, options.demoFolder);
    return runWindow(application, host, script, quitRequests, options.exitAfterFirstFrame ? std::optional(launched) : std::nullopt);
}
