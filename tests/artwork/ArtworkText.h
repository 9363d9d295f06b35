#pragma once

// The words on one artwork frame, as a check reads them: one run of characters per text, with its
// face and colour.

#include "scene/ArtworkTexts.h"

#include <QColor>
#include <QString>

#include <vector>

namespace artworkcheck {

struct ArtworkText {
    QString content; // lines apart by '\n'
    QString family;
    bool bold = false;
    QColor fill;
};

std::vector<ArtworkText> textsOf(const scene::FrameTexts& frame);

}
