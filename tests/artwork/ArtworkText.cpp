/*
 * Copies a frame's text runs, in their order, into Qt strings and colours for the artwork checks.
 */
#include "ArtworkText.h"

namespace artworkcheck {

std::vector<ArtworkText> textsOf(const scene::FrameTexts& frame)
{
    std::vector<ArtworkText> texts;
    for (const display::TextRun& run : frame.texts)
        texts.push_back({ QString::fromStdString(run.words), QString::fromStdString(run.family), run.bold, QColor::fromRgba(run.fill) });
    return texts;
}

}
