#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// The desktop host's options. They choose and configure the simulated phone's platform backends;
// the app itself reads none of them.
struct HostOptions {
    int width = 450; // the display's size in pixels
    int height = 800;
    bool virtualTime = false;
    std::optional<unsigned long long> seed;
    std::optional<std::string> language;
    std::optional<std::string> manufacturer;
    std::string logPath; // empty: standard error
    std::string tracePath; // empty: no trace
    std::string scriptPath; // "-" for standard input; empty: interactive
    std::string demoFolder; // non-empty: run the built-in tour and write pictures there
    bool camerasGiven = false; // false: the real cameras
    std::vector<std::string> cameras; // simulated cameras in index order; empty with camerasGiven: none
    bool simulatedAds = false;
    int adFetchDelayMs = 1000;
    std::string shareFolder; // empty: shares are logged only
    bool exitAfterFirstFrame = false; // for start-up measurements: quit once the window has drawn
};

struct ParsedOptions {
    HostOptions options;
    std::string error; // non-empty: a one-line message for standard error
    bool exitNow = false; // --help or --version printed
};

// Parses the arguments left after Qt took its own (-platform ...).
ParsedOptions parseOptions(const std::vector<std::string>& arguments);

// "WxH" with both sides from 1 to `maxSide`; nullopt otherwise.
std::optional<std::pair<int, int>> parseSize(const std::string& text, int maxSide);

}
