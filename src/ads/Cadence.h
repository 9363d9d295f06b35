#pragma once

#include <cstdint>
#include <string_view>

namespace ads {

inline constexpr std::string_view CROSSPROMO = "crosspromo";
inline constexpr std::string_view ADVERTISING = "advertising";

// What one counted press does for the ads, by its place in the three-press cycle.
enum class CadenceAction {
    FetchAdvertising, // 1st press of a cycle
    ShowCrosspromo, // 2nd
    ShowAdvertisingThenFetchCrosspromo, // 3rd, which also ends the cycle
};

// One step of the cadence: counts the press in `clicks` (0, 1 or 2 between presses) and says what
// to do.
inline CadenceAction cadenceStep(int32_t& clicks)
{
    clicks += 1;
    switch (clicks) {
    case 1:
        return CadenceAction::FetchAdvertising;
    case 2:
        return CadenceAction::ShowCrosspromo;
    default:
        // Any count past 2 closes the cycle, so a counter that somehow strayed cannot stall the ads.
        clicks = 0;
        return CadenceAction::ShowAdvertisingThenFetchCrosspromo;
    }
}

}
