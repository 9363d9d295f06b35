#pragma once

#include <string>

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

}
