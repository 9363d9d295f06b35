#pragma once

// The card the simulated ad service shows over the app: "Advertisement", the tag and "tap to
// close". It closes on the first press, which goes no further, or by itself after five seconds.

#include "platform/Timers.h"

#include <functional>
#include <optional>
#include <string>

class QPainter;

namespace sim {

class Interstitial {
public:
    // `changed` runs whenever the card opens or closes, so the display redraws.
    Interstitial(platform::Timers& timers, std::function<void()> changed);

    void present(const std::string& tag);
    // Closes the card; false when none is shown.
    bool dismiss();
    // The tag of the card shown, if one is.
    const std::optional<std::string>& shown() const { return _tag; }

    // Draws the card over a display of `width` by `height` pixels; nothing when none is shown.
    void draw(QPainter& painter, int width, int height) const;

private:
    platform::Timers& _timers;
    std::function<void()> _changed;
    std::optional<std::string> _tag;
    // The card shown: a newer card outlives the close timer of an older one, and none runs once
    // this object is gone.
    platform::Lifetime _card;
};

}
