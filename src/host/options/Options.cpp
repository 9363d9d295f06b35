#include "host/options/Options.h"

#include "BuildConfig.h"
#include "host/options/HelpText.h"
#include "host/options/ScriptSource.h"
#include "platform/Result.h"
#include "platform/files/FileWriter.h"
#include "platform/Size.h"
#include "platform/sim/SimCameras.h"

#include <charconv>
#include <sys/stat.h>

namespace host {

namespace {

using Applied = platform::Result<>;

constexpr int MAX_DISPLAY_SIDE = 8192;

// One option: its name, the placeholder of its value in the help (none for a flag), its help
// (further lines under the first) and what it does to the options.
struct Option {
    std::string_view name;
    std::string_view value;
    std::string_view help; // empty: left out of the help (an alias)
    Applied (*apply)(HostOptions& o, const std::string& value);
    OptionsAction answers = OptionsAction::Run; // Help or Version: parsing stops and the program answers
};

Applied done()
{
    return platform::Done {};
}

Applied refuse(std::string message)
{
    return platform::Failure { std::move(message) };
}

bool parseInt(const std::string& text, long long& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

Applied applySize(HostOptions& o, const std::string& v)
{
    auto size = platform::parseSize(v, MAX_DISPLAY_SIDE);
    if (!size)
        return refuse("--size wants WxH with sides from 1 to 8192, got '" + v + "'");
    o.width = size->width;
    o.height = size->height;
    o.sizeGiven = true;
    return done();
}

Applied applySeed(HostOptions& o, const std::string& v)
{
    long long seed = 0;
    if (!parseInt(v, seed) || seed < 0)
        return refuse("--seed wants a whole number, got '" + v + "'");
    o.seed = static_cast<unsigned long long>(seed);
    return done();
}

Applied applyCamera(HostOptions& o, const std::string& v)
{
    // "none" is a device without cameras; beside a camera it would be silently overruled.
    if (v == "none" ? !o.cameras.empty() : o.noCameras)
        return refuse("--camera none cannot be given together with a camera");
    o.cameraBackend = CameraBackend::Simulated;
    if (v == "none") {
        o.noCameras = true;
        return done();
    }
    if (sim::ParsedCameraOption camera = sim::parseCameraOption(v); !camera)
        return refuse("--camera: " + camera.error());
    o.cameras.push_back(v);
    return done();
}

Applied applyAds(HostOptions& o, const std::string& v)
{
    long long ms = 1000;
    if (v != "sim" && !(v.rfind("sim:", 0) == 0 && parseInt(v.substr(4), ms) && ms >= 0 && ms <= 3600000))
        return refuse("--ads wants sim or sim:MS, got '" + v + "'");
    o.simulatedAds = true;
    o.adFetchDelayMs = int(ms);
    return done();
}

Applied applyShare(HostOptions& o, const std::string& v)
{
    if (v != "sheet" && v != "trace")
        return refuse("--share wants sheet or trace, got '" + v + "'");
    o.share = v == "sheet" ? ShareBackend::Sheet : ShareBackend::Traced;
    o.shareGiven = true;
    return done();
}

Applied applyPicker(HostOptions& o, const std::string& v)
{
    if (v != "dialog" && v != "scripted")
        return refuse("--picker wants dialog or scripted, got '" + v + "'");
    o.picker = v == "dialog" ? PickerBackend::FileDialog : PickerBackend::Scripted;
    o.pickerGiven = true;
    return done();
}

Applied applyBrowser(HostOptions& o, const std::string& v)
{
    if (v != "system" && v != "trace")
        return refuse("--browser wants system or trace, got '" + v + "'");
    o.browser = v == "system" ? BrowserBackend::System : BrowserBackend::Recording;
    o.browserGiven = true;
    return done();
}

constexpr Option OPTIONS[] = {
    { "--size", "WxH", "the display's size in pixels (default 450x800); the stage is scaled to fit", applySize },
    { "--fullscreen", "", "open the window full screen, over the shell's bars (F11 toggles it)",
        [](HostOptions& o, const std::string&) { o.fullScreen = true; return done(); } },
    { "--virtual-time", "", "timers run on a virtual clock that only the script's wait advances",
        [](HostOptions& o, const std::string&) { o.virtualTime = true; return done(); } },
    { "--seed", "N", "seed of the random source (results of scans), for replayable runs", applySeed },
    { "--lang", "CODE", "the device's language code, e.g. en, fr, zh-TW (default: the system's)",
        [](HostOptions& o, const std::string& v) { o.language = v; return done(); } },
    { "--manufacturer", "TEXT", "the device's manufacturer text (default: the system's name)",
        [](HostOptions& o, const std::string& v) { o.manufacturer = v; return done(); } },
    { "--camera", "KIND:WxH",
        "a simulated camera: front:WxH, back:WxH, other:WxH, or broken; repeat for\n"
        "more, in index order; --camera none for a device without cameras\n"
        "(default: the machine's real cameras)",
        applyCamera },
    { "--ads", "sim[:MS]", "a simulated ad service whose fetches complete after MS (default 1000) ms\n(default: no ad service)", applyAds },
    { "--share-dir", "DIR", "shares write DIR/share-N.png and DIR/share-N.txt (default: the share sheet)",
        [](HostOptions& o, const std::string& v) {
            o.shareFolder = v;
            o.share = ShareBackend::Folder;
            o.shareGiven = true;
            return done();
        } },
    { "--share", "sheet|trace", "shares open the share sheet, or are only traced (default: sheet; trace\nwhen a script or the tour runs)",
        applyShare },
    { "--picker", "dialog|scripted",
        "the system's file dialog, or the script's pick commands (default: dialog;\nscripted when a script or the tour runs)", applyPicker },
    { "--browser", "system|trace",
        "addresses open in the system's programs (a store's in the software centre),\nor are only traced (default: system; trace when a script or the tour runs)",
        applyBrowser },
    { "--log", "FILE", "the app's debug log (default: standard error)",
        [](HostOptions& o, const std::string& v) { o.logPath = v; return done(); } },
    { "--trace", "FILE", "one line per platform call worth checking",
        [](HostOptions& o, const std::string& v) { o.tracePath = v; return done(); } },
    { "--script", "FILE", "run the commands in FILE ('-' for standard input), then exit",
        [](HostOptions& o, const std::string& v) {
            o.scriptPath = v;
            return checkScriptSource(v);
        } },
    { "--demo", "DIR", "run the built-in tour headless and write its pictures into DIR",
        [](HostOptions& o, const std::string& v) { o.demoFolder = v; return done(); } },
    { "--exit-after-first-frame", "", "print the milliseconds from launch to the window's first frame, then exit",
        [](HostOptions& o, const std::string&) { o.exitAfterFirstFrame = true; return done(); } },
    { "--version", "", "print the version and exit", nullptr, OptionsAction::PrintVersion },
    { "--help", "", "print this help and exit", nullptr, OptionsAction::PrintHelp },
    { "-h", "", "", nullptr, OptionsAction::PrintHelp },
};

const Option* findOption(std::string_view name)
{
    for (const Option& option : OPTIONS) {
        if (option.name == name)
            return &option;
    }
    return nullptr;
}

void chooseRunModeBackends(HostOptions& o)
{
    if (!o.scriptPath.empty() || !o.demoFolder.empty()) {
        if (!o.pickerGiven)
            o.picker = PickerBackend::Scripted;
        if (!o.shareGiven)
            o.share = ShareBackend::Traced;
        if (!o.browserGiven)
            o.browser = BrowserBackend::Recording;
    }
    o.rasterCache = o.scriptPath.empty() && o.demoFolder.empty();
    if (o.demoFolder.empty())
        return;
    // The tour is the same on every machine: virtual time, a fixed seed, simulated devices.
    o.virtualTime = true;
    o.seed = o.seed.value_or(7);
    if (o.cameraBackend == CameraBackend::Machine) {
        o.cameraBackend = CameraBackend::Simulated;
        o.cameras = { "back:640x480", "front:640x480" };
    }
}

}

platform::Result<ParsedOptions> parseOptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const Option* option = findOption(name);
        if (!option)
            return platform::Failure { "unknown option '" + name + "' (see --help)" };
        if (option->answers != OptionsAction::Run) {
            parsed.action = option->answers;
            return parsed;
        }
        std::string value;
        if (!option->value.empty()) {
            if (i + 1 >= arguments.size())
                return platform::Failure { name + " needs a value" };
            value = arguments[++i];
        }
        TRY(option->apply(parsed.options, value));
    }
    chooseRunModeBackends(parsed.options);
    return parsed;
}

platform::Result<> refusedOutputs(const HostOptions& options)
{
    for (auto [name, path] : { std::pair { "--log", &options.logPath }, std::pair { "--trace", &options.tracePath } }) {
        if (path->empty())
            continue;
        if (std::string refused = files::refusal(*path); !refused.empty())
            return platform::Failure { std::string(name) + ": " + refused };
    }
    if (!options.shareFolder.empty()) {
        struct stat info {};
        if (::stat(options.shareFolder.c_str(), &info) == 0 && !S_ISDIR(info.st_mode))
            return platform::Failure { "--share-dir: '" + options.shareFolder + "' is not a folder" };
    }
    return platform::Done {};
}

std::string helpText(std::string_view scriptCommands)
{
    std::string out = "Usage: scanbooth [options]\n\n"
                      "scanbooth, a face scanner booth for phones and desktops: choose male or female, show a face\n"
                      "to the camera or pick a photo, scan it and find out which creature it is; share the result.\n"
                      "The options below are for testing and measuring; Qt's own options (-platform offscreen)\n"
                      "work too.\n\n";
    for (const Option& option : OPTIONS) {
        if (option.help.empty())
            continue;
        const std::string left = option.value.empty() ? std::string(option.name) : std::string(option.name) + " " + std::string(option.value);
        appendHelpEntry(out, left, option.help);
    }
    out += "\nScript commands, one a line ('#' starts a comment):\n";
    out += scriptCommands;
    return out;
}

std::string versionText()
{
    return std::string("scanbooth ") + config::VERSION + "\n";
}

}
