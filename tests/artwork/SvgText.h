#pragma once

// The <text> elements of one SVG frame, as the artwork's SVGs write them: one run of characters per
// element, with its font and fill on the element itself.

#include <QColor>
#include <QString>

#include <string>
#include <vector>

namespace artworkcheck {

struct SvgText {
    QString content;
    QString family;
    bool bold = false;
    QColor fill;
    double opacity = 1; // opacity and fill-opacity together
};

std::vector<SvgText> textsOf(const std::string& svg);

// `svg` with its `index`-th <text> element (0-based, in document order) taken out; empty when there
// is no such element.
std::string withoutText(const std::string& svg, size_t index);

}
