#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

// "WxH", both sides whole numbers from 1 to `maxSide` written in digits only (no sign, no space);
// nullopt otherwise. The one reader of sizes for the display and the simulated cameras alike.
inline std::optional<Size> parseSize(std::string_view text, int maxSide)
{
    auto side = [maxSide](std::string_view digits) -> std::optional<int> {
        // More digits than an int holds are refused before they can overflow.
        if (digits.empty() || digits.size() > 9)
            return std::nullopt;
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9')
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > maxSide)
            return std::nullopt;
        return value;
    };
    const size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto width = side(text.substr(0, x));
    const auto height = side(text.substr(x + 1));
    if (!width || !height)
        return std::nullopt;
    return Size { *width, *height };
}

}
