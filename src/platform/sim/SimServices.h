#pragma once

// Simulated devices shared by the tests and the desktop host. Each records what the app asked of
// it and offers simulate...() hooks for what the device would do on its own.

#include "platform/Browser.h"
#include "platform/DebugLog.h"
#include "platform/DeviceInfo.h"
#include "platform/Lifecycle.h"
#include "platform/Random.h"

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace sim {

// A seeded generator, so a run can be replayed; or a scripted list of answers for tests.
class SeededRandom final : public platform::Random {
public:
    explicit SeededRandom(uint64_t seed = 1)
        : _engine(seed)
    {
    }
    // Answers these values first, in order (each clamped into the range asked for).
    void script(std::vector<int> values) { _scripted = std::move(values); _next = 0; }
    int uniformInt(int low, int high) override;

private:
    std::mt19937_64 _engine;
    std::vector<int> _scripted;
    size_t _next = 0;
};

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

class SimDeviceInfo final : public platform::DeviceInfo {
public:
    SimDeviceInfo(std::string language = "en", std::string manufacturer = "Simulated Phone")
        : language(std::move(language))
        , manufacturerText(std::move(manufacturer))
    {
    }
    std::string languageCode() const override { return language; }
    std::string manufacturer() const override { return manufacturerText; }

    std::string language;
    std::string manufacturerText;
};

class SimLifecycle final : public platform::Lifecycle {
public:
    void subscribeDeactivate(std::function<void()> handler) override
    {
        if (onSubscribe)
            onSubscribe("deactivate");
        _deactivate.push_back(std::move(handler));
    }
    void subscribeActivate(std::function<void()> handler) override
    {
        if (onSubscribe)
            onSubscribe("activate");
        _activate.push_back(std::move(handler));
    }

    void simulateDeactivate() { run(_deactivate); }
    void simulateActivate() { run(_activate); }
    size_t deactivateSubscribers() const { return _deactivate.size(); }
    size_t activateSubscribers() const { return _activate.size(); }
    // Observes each subscription, in order ("deactivate", "activate"), for tests of start-up order.
    std::function<void(const char*)> onSubscribe;

private:
    static void run(const std::vector<std::function<void()>>& handlers)
    {
        auto copy = handlers;
        for (auto& h : copy)
            h();
    }
    std::vector<std::function<void()>> _deactivate;
    std::vector<std::function<void()>> _activate;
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
