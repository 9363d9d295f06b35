#include "host/Demo.h"
#include "host/Host.h"
#include "host/Options.h"
#include "host/QtArguments.h"
#include "host/QuitRequests.h"
#include "host/ScriptRunner.h"
#include "host/StageWindow.h"
#include "platform/PrintableText.h"
#include "platform/qt/XdgPortal.h"

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    const auto launched = std::chrono::steady_clock::now();
    // The options come first: --help, --version and a bad option need no display, and making the
    // application aborts where none can be opened.
    host::ParsedOptions parsed = host::parseOptions(host::hostArguments(argc, argv));
    if (parsed.action != host::OptionsAction::Run) {
        std::cout << (parsed.action == host::OptionsAction::PrintHelp ? host::helpText() : host::versionText());
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << "scanbooth: " << platform::printableText(parsed.error) << std::endl;
        return 2;
    }
    // Linux phones choose files through the desktop portal; the theme is chosen as the app starts.
    qtplatform::preferPortalPlatformTheme();
    QApplication application(argc, argv);
    QApplication::setApplicationName("scanbooth");
    const host::HostOptions& options = parsed.options;

    std::ifstream scriptFile;
    std::istream* script = nullptr;
    if (options.scriptPath == "-") {
        script = &std::cin;
    } else if (!options.scriptPath.empty()) {
        scriptFile.open(options.scriptPath);
        if (!scriptFile) {
            std::cerr << "scanbooth: cannot read the script '" << platform::printableText(options.scriptPath) << "'" << std::endl;
            return 2;
        }
        script = &scriptFile;
    }

    // Before the host starts, so that a signal during start-up ends the program once its loop runs.
    host::QuitRequests quitRequests(script);
    host::Host host(options);
    if (auto started = host.start(); !started) {
        std::cerr << "scanbooth: " << platform::printableText(started.error()) << std::endl;
        return 1;
    }
    if (!options.demoFolder.empty())
        return host::runDemo(host, options.demoFolder);

    host::StageWindow window(host);
    if (options.exitAfterFirstFrame) {
        window.setFirstFrameCallback([launched] {
            const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - launched;
            std::cout << "first-frame " << elapsed.count() << " ms" << std::endl;
            // Queued, so the frame just drawn still reaches the screen before the program ends.
            QTimer::singleShot(0, qApp, &QApplication::quit);
        });
    }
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
