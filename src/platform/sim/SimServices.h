#pragma once

// Simulated devices shared by the tests and the desktop host. Each records what the app asked of
// it and offers simulate...() hooks for what the device would do on its own.

#include "platform/Browser.h"
#include "platform/DebugLog.h"

#include <functional>
#include <string>
#include <vector>

namespace sim {

class RecordingLog final : public platform::DebugLog {
public:
    void write(std::string_view line) override
    {
        lines.emplace_back(line);
        if (forward)
            forward(line);
    }
    std::vector<std::string> lines;
    std::function<void(std::string_view)> forward;
};

class RecordingBrowser final : public platform::Browser {
public:
    void open(std::string_view address) override
    {
        opened.emplace_back(address);
        if (forward)
            forward(address);
    }
    std::vector<std::string> opened;
    std::function<void(std::string_view)> forward;
};

}
