#pragma once

#include <string>
#include <utility>

namespace platform {

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // What phones report: the two-letter language alone ("en", "fr"), except Chinese, which
    // carries its region ("zh-CN", "zh-TW").
    virtual std::string languageCode() const = 0;
    // Free text naming the device's maker and system; on Android it contains "Android".
    virtual std::string manufacturer() const = 0;
};

// A device whose language and manufacturer text are given: the host fills it from the system or
// from its options.
class FixedDeviceInfo final : public DeviceInfo {
public:
    FixedDeviceInfo(std::string language = "en", std::string manufacturer = "Simulated Phone")
        : language(std::move(language))
        , manufacturerText(std::move(manufacturer))
    {
    }
    std::string languageCode() const override { return language; }
    std::string manufacturer() const override { return manufacturerText; }

    std::string language;
    std::string manufacturerText;
};

}
