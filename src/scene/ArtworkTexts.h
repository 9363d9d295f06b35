#pragma once

#include "platform/Result.h"
#include "platform/display/TextRun.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

// The words on one frame, as the artwork's generator recorded them: the runs in drawing order, and
// the SVG of what lies over them (empty when nothing does).
struct FrameTexts {
    std::vector<display::TextRun> texts;
    std::string over;
};

// Where the artwork keeps its frames' words, relative to the artwork's root.
inline constexpr std::string_view TEXTS_FILE = "svg/texts.json";

// The frames' words by the frame's SVG path, or one line naming what is wrong with the file.
platform::Result<std::map<std::string, FrameTexts, std::less<>>> parseFrameTexts(std::string_view json);

}
