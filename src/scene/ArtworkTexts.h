#pragma once

#include "platform/Result.h"
#include "platform/display/drawing/TextRun.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace scene {

// The words on one frame, as the artwork's generator recorded them: the runs in drawing order, and
// the SVG of what lies over them (empty when nothing does). The loader puts each run's words in the
// interface language; `english` keeps the words as the artwork writes them, and `translated` says
// which runs change with the language (the app's name does not).
struct FrameTexts {
    std::vector<display::TextRun> texts;
    std::vector<std::string> english;
    std::vector<bool> translated;
    // What each run is to the layout: a result's "adjective" and "animal", empty for the rest.
    std::vector<std::string> parts;
    std::string over;
};

// The catalogue's context of the artwork's words (each told apart by its frame's path) and of the
// names a screen reader says.
inline constexpr const char* ARTWORK_CONTEXT = "artwork";
inline constexpr const char* ACCESSIBLE_CONTEXT = "accessible";

// Where the artwork keeps its frames' words, relative to the artwork's root.
inline constexpr std::string_view TEXTS_FILE = "svg/texts.json";

// The frames' words by the frame's SVG path, or one line naming what is wrong with the file.
platform::Result<std::map<std::string, FrameTexts, std::less<>>> parseFrameTexts(std::string_view json);

}
