#pragma once

#include "platform/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Which backend stands behind a service. Each is chosen here and nowhere else: the host makes what
// the options name and infers nothing from the other options.
enum class CameraBackend { Machine, Simulated }; // Simulated: the test-pattern cameras of `cameras`
enum class PickerBackend { FileDialog, Scripted }; // Scripted: a script or the tour answers the picker
enum class BrowserBackend { System, Recording }; // Recording: addresses are traced, nothing opens
enum class ShareBackend { Sheet, Folder, Traced }; // Folder: `shareFolder`; Traced: shares are only traced

// The desktop host's options. They choose and configure the simulated phone's platform backends;
// the app itself reads none of them.
struct HostOptions {
    int width = 450; // the display's size in pixels
    int height = 800;
    bool sizeGiven = false; // false: the window follows the screen (maximized on a phone)
    bool fullScreen = false; // the window opens full screen (F11 toggles it)
    // Not read from the command line: the screen's pixels per logical pixel where the window opens,
    // which the host takes from the primary screen, so that the first rasters and the picked
    // pictures' decodes are made for it.
    double pixelRatio = 1;
    bool virtualTime = false;
    std::optional<unsigned long long> seed;
    std::optional<std::string> language;
    std::optional<std::string> manufacturer;
    std::string logPath; // empty: standard error
    std::string tracePath; // empty: no trace
    std::string scriptPath; // "-" for standard input; empty: interactive
    std::string demoFolder; // non-empty: run the built-in tour and write pictures there
    CameraBackend cameraBackend = CameraBackend::Machine;
    std::vector<std::string> cameras; // simulated cameras in index order; empty: a phone without any
    bool noCameras = false; // --camera none was given
    PickerBackend picker = PickerBackend::FileDialog;
    bool pickerGiven = false; // by --picker, which a script or the tour then leaves alone
    BrowserBackend browser = BrowserBackend::System;
    bool browserGiven = false; // by --browser, which a script or the tour then leave alone
    bool simulatedAds = false;
    int adFetchDelayMs = 1000;
    ShareBackend share = ShareBackend::Sheet;
    bool shareGiven = false; // by --share or --share-dir, which a script or the tour then leave alone
    std::string shareFolder; // where ShareBackend::Folder writes
    bool exitAfterFirstFrame = false; // for start-up measurements: quit once the window has drawn
    // The first screen's rasters (RasterCache) and the record of the system's faces a language
    // needed (FontConfiguration) kept in the user's cache folder between runs. The
    // program's options turn it on unless a script or the tour runs, whose pictures and timings
    // must not hang on an earlier run.
    bool rasterCache = false;
};

// What the program does with what it was given: run, or answer --help or --version and end.
enum class OptionsAction { Run, PrintHelp, PrintVersion };

struct ParsedOptions {
    HostOptions options;
    OptionsAction action = OptionsAction::Run;
};

// Parses the host's arguments (see hostArguments), or says in one line what is wrong with them;
// prints nothing. A script or the tour also chooses the scripted
// picker, the recording browser and traced shares, unless --picker, --browser or --share say otherwise, so no
// dialog or outside program interrupts them; the tour
// runs on virtual time with seed 7 and, unless cameras are given, two simulated ones.
platform::Result<ParsedOptions> parseOptions(const std::vector<std::string>& arguments);

// Why a file the options name cannot be written as it is now, in one line: a --log or
// --trace that is a symbolic link, a folder, a block device or a socket (FileWriter.h), a
// --share-dir that is there but no folder. Looks at the file system; the program checks this
// before it starts and the writes look again.
platform::Result<> refusedOutputs(const HostOptions& options);

// The text --help and --version print: the options from their table, then `scriptCommands` (the
// script runner's own listing).
std::string helpText(std::string_view scriptCommands);
std::string versionText();


}
