/*
 * Turns the command line into `HostOptions` in one pass from left to right. Each option is checked
 * as it is met, and the first bad one ends the pass with a one-line error, leaving the options
 * only partly filled. Help and version print at once and ask for an exit instead. Once every
 * argument is read, the script and tour modes put their own backends over what was gathered, so
 * the order of the arguments does not matter to them.
 */
#include "host/Options.h"

#include "BuildConfig.h"
#include "platform/sim/SimCameras.h"

#include <charconv>
#include <cstdio>
#include <tuple>

namespace host {

namespace {

// Printed exactly as it stands, line breaks included. The limits and defaults in it are plain
// text: the 1000 ms of `--ads`, for one, is set again in `parseOptions`, and the two have to
// change together.
constexpr const char* HELP = R"(Usage: scanbooth [options]

The scanbooth app on a simulated phone. Qt's own options (-platform offscreen) work too.

  --size WxH            the display's size in pixels (default 450x800); the stage is scaled to fit
  --virtual-time        timers run on a virtual clock that only the script's wait advances
  --seed N              seed of the random source (results of scans), for replayable runs
  --lang CODE           the device's language code, e.g. en, fr, zh-TW (default: the system's)
  --manufacturer TEXT   the device's manufacturer text (default: the system's name)
  --camera KIND:WxH     a simulated camera: front:WxH, back:WxH, other:WxH, or broken; repeat for
                        more, in index order; --camera none for a device without cameras
                        (default: the machine's real cameras)
  --ads sim[:MS]        a simulated ad service whose fetches complete after MS (default 1000) ms
                        (default: no ad service)
  --share-dir DIR       shares write DIR/share-N.png and DIR/share-N.txt (default: logged only)
  --log FILE            the app's debug log (default: standard error)
  --trace FILE          one line per platform call worth checking
  --script FILE         run the commands in FILE ('-' for standard input), then exit
  --demo DIR            run the built-in tour headless and write its pictures into DIR
  --exit-after-first-frame
                        print the milliseconds from launch to the window's first frame, then exit
  --version             print the version and exit
  --help                print this help and exit

Script commands, one a line ('#' starts a comment):
  press PATH            press the centre of an element (name or dot path: feedback.feedbackButton)
  press-at X Y          press a point in stage units
  wait MS               let MS milliseconds pass
  activate, deactivate  the app comes to or leaves the foreground
  pick FILE, pick-async FILE, pick-cancel, pick-error
                        answer the open picture picker
  shot FILE             write the whole display as PNG
  dump                  print the app's state as one line of JSON
  quit                  stop here
)";

// True only when the whole text is one decimal number that fits. Empty text, a leading space or
// plus sign, and an overflow all fail; "12px" fails because reading stops at the p, though `value`
// is 12 by then, so it counts only when the answer is true. A minus sign is accepted, which leaves
// the range checks to the callers.
bool parseInt(const std::string& text, long long& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

void chooseRunModeBackends(HostOptions& o)
{
    if (!o.scriptPath.empty() || !o.demoFolder.empty()) {
        o.picker = PickerBackend::Scripted;
        o.browser = BrowserBackend::Recording;
    }
    if (o.demoFolder.empty())
        return;
    // The tour is the same on every machine: virtual time, a fixed seed, simulated devices.
    o.virtualTime = true;
    // A seed given on the command line wins, even 0, because only a missing one is replaced.
    o.seed = o.seed.value_or(7);
    // Any `--camera` has already switched the backend to simulated, so the tour keeps the cameras
    // asked for. After `--camera none` it therefore runs without cameras instead of getting these
    // two.
    if (o.cameraBackend == CameraBackend::Machine) {
        o.cameraBackend = CameraBackend::Simulated;
        o.cameras = { "back:640x480", "front:640x480" };
    }
}

}

// Splits at the first x: "450x800" gives 450 and 800. "x800" fails on its empty width, and "1x2x3"
// because "2x3" is not a number.
std::optional<std::pair<int, int>> parseSize(const std::string& text, int maxSide)
{
    auto x = text.find('x');
    if (x == std::string::npos)
        return std::nullopt;
    long long w = 0, h = 0;
    if (!parseInt(text.substr(0, x), w) || !parseInt(text.substr(x + 1), h))
        return std::nullopt;
    // Checked while still `long long`, so the narrowing to `int` below cannot lose anything.
    if (w < 1 || h < 1 || w > maxSide || h > maxSide)
        return std::nullopt;
    return std::make_pair(int(w), int(h));
}

ParsedOptions parseOptions(const std::vector<std::string>& arguments)
{
    ParsedOptions parsed;
    HostOptions& o = parsed.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Takes the argument after the option and moves `i` past it, so the loop does not read it
        // as an option itself. It is taken whatever it looks like, which lets `--script -`
        // through. When nothing follows, the error is set here and the caller only has to return.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                parsed.error = option + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string v;
        if (option == "--help" || option == "-h") {
            std::fputs(HELP, stdout);
            parsed.exitNow = true;
            return parsed;
        } else if (option == "--version") {
            std::printf("scanbooth %s\n", config::VERSION);
            parsed.exitNow = true;
            return parsed;
        } else if (option == "--virtual-time") {
            o.virtualTime = true;
        } else if (option == "--exit-after-first-frame") {
            o.exitAfterFirstFrame = true;
        } else if (option == "--size") {
            if (!value(v))
                return parsed;
            auto size = parseSize(v, 8192);
            if (!size) {
                parsed.error = "--size wants WxH with sides from 1 to 8192, got '" + v + "'";
                return parsed;
            }
            std::tie(o.width, o.height) = *size;
            o.sizeGiven = true;
        } else if (option == "--seed") {
            if (!value(v))
                return parsed;
            long long seed = 0;
            // The number is read as a signed 64-bit value, so a seed above 9223372036854775807 is
            // refused like any other text that does not parse.
            if (!parseInt(v, seed) || seed < 0) {
                parsed.error = "--seed wants a whole number, got '" + v + "'";
                return parsed;
            }
            o.seed = static_cast<unsigned long long>(seed);
        } else if (option == "--lang") {
            if (!value(v))
                return parsed;
            o.language = v;
        } else if (option == "--manufacturer") {
            if (!value(v))
                return parsed;
            o.manufacturer = v;
        } else if (option == "--camera") {
            if (!value(v))
                return parsed;
            // Set before the test for "none": simulated cameras with an empty list is how a device
            // without cameras is expressed. "none" does not clear cameras named earlier.
            o.cameraBackend = CameraBackend::Simulated;
            if (v == "none")
                continue;
            // Parsed here only to refuse a bad description early; what is kept is the text, in the
            // order given.
            if (sim::ParsedCameraOption camera = sim::parseCameraOption(v); !camera.ok()) {
                parsed.error = "--camera: " + camera.error;
                return parsed;
            }
            o.cameras.push_back(v);
        } else if (option == "--ads") {
            if (!value(v))
                return parsed;
            long long ms = 1000;
            // Plain "sim" skips the parsing and keeps 1000. For "sim:250", `substr(4)` leaves
            // "250". The upper limit is one hour, which also fits the `int` below.
            if (v != "sim" && !(v.rfind("sim:", 0) == 0 && parseInt(v.substr(4), ms) && ms >= 0 && ms <= 3600000)) {
                parsed.error = "--ads wants sim or sim:MS, got '" + v + "'";
                return parsed;
            }
            o.simulatedAds = true;
            o.adFetchDelayMs = int(ms);
        } else if (option == "--share-dir") {
            if (!value(o.shareFolder))
                return parsed;
        } else if (option == "--log") {
            if (!value(o.logPath))
                return parsed;
        } else if (option == "--trace") {
            if (!value(o.tracePath))
                return parsed;
        } else if (option == "--script") {
            if (!value(o.scriptPath))
                return parsed;
        } else if (option == "--demo") {
            if (!value(o.demoFolder))
                return parsed;
        } else {
            parsed.error = "unknown option '" + option + "' (see --help)";
            return parsed;
        }
    }
    chooseRunModeBackends(o);
    return parsed;
}

}
