/*
 * Reads and edits a frame's SVG source by two routes: an XML reader collects the text elements
 * with their font and colour, and a plain string search cuts one of them out. Both go through the
 * source in document order, counting from zero.
 */
#include "SvgText.h"

#include <QXmlStreamReader>

namespace artworkcheck {

std::vector<SvgText> textsOf(const std::string& svg)
{
    std::vector<SvgText> texts;
    QXmlStreamReader reader(QByteArray::fromStdString(svg));
    // Malformed XML also ends this loop, so the texts read before the error are still returned.
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("text"))
            continue;
        QXmlStreamAttributes attributes = reader.attributes();
        SvgText text;
        text.family = attributes.value("font-family").toString();
        QString weight = attributes.value("font-weight").toString();
        // A weight in words, such as "normal", converts to 0 and so counts as not bold.
        text.bold = weight == "bold" || weight == "bolder" || weight.toInt() >= 600;
        text.fill = QColor(attributes.hasAttribute("fill") ? attributes.value("fill").toString() : QString("black"));
        text.opacity = (attributes.hasAttribute("opacity") ? attributes.value("opacity").toDouble() : 1.0)
            * (attributes.hasAttribute("fill-opacity") ? attributes.value("fill-opacity").toDouble() : 1.0);
        text.content = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        texts.push_back(std::move(text));
    }
    return texts;
}

std::string withoutText(const std::string& svg, size_t index)
{
    size_t start = std::string::npos;
    for (size_t from = 0, seen = 0;; ++seen) {
        start = svg.find("<text", from);
        // "<textPath" and the like are other elements.
        while (start != std::string::npos && svg[start + 5] != ' ' && svg[start + 5] != '>')
            start = svg.find("<text", start + 5);
        if (start == std::string::npos)
            return {};
        if (seen == index)
            break;
        // Searching resumes past this tag's name, so index 1 skips the first match and stops at
        // the second.
        from = start + 5;
    }
    size_t end = svg.find("</text>", start);
    if (end == std::string::npos)
        return {};
    return svg.substr(0, start) + svg.substr(end + 7);
}

}
