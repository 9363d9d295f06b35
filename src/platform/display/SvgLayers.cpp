#include "platform/display/SvgLayers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cmath>

namespace display {

namespace {

std::optional<double> plainNumber(QStringView text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

struct Child {
    qsizetype start = 0, end = 0; // in the decoded text, leading blanks included
    bool definitions = false;
    std::optional<QXmlStreamAttributes> textAttributes; // a <text> holding words only
    QString words;
};

}

SvgLayers::SvgLayers() = default;
SvgLayers::~SvgLayers() = default;

bool SvgLayers::load(const QByteArray& source)
{
    _layers.clear();
    const QString text = QString::fromUtf8(source);
    QXmlStreamReader reader(text);
    qsizetype rootOpened = -1;
    QXmlStreamAttributes root;
    std::vector<Child> children;
    int depth = 0;
    while (!reader.atEnd()) {
        const qsizetype before = reader.characterOffset();
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1) {
                rootOpened = reader.characterOffset();
                root = reader.attributes();
            } else if (depth == 2) {
                // The reader has taken the tag's "<" with the token before it.
                const qsizetype start = text.lastIndexOf(u'<', before);
                Child child { start, start, reader.name() == u"defs", std::nullopt, {} };
                if (reader.name() == u"text") {
                    const QXmlStreamAttributes attributes = reader.attributes();
                    QString words;
                    bool wordsOnly = true;
                    while (!reader.atEnd()) {
                        const auto inner = reader.readNext();
                        if (inner == QXmlStreamReader::Characters)
                            words += reader.text();
                        else if (inner == QXmlStreamReader::EndElement)
                            break;
                        else
                            wordsOnly = false;
                    }
                    --depth;
                    child.end = reader.characterOffset();
                    if (wordsOnly) {
                        child.textAttributes = attributes;
                        child.words = words;
                    }
                    children.push_back(std::move(child));
                    continue;
                }
                children.push_back(std::move(child));
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 2 && !children.empty())
                children.back().end = reader.characterOffset();
            --depth;
        }
    }
    if (reader.hasError() || rootOpened < 0)
        return false;

    // The root's view, which every text is placed in.
    const QStringList view = root.value(QLatin1StringView("viewBox")).toString().simplified().replace(',', ' ').split(' ');
    const auto width = plainNumber(root.value(QLatin1StringView("width")));
    const auto height = plainNumber(root.value(QLatin1StringView("height")));
    std::optional<QRectF> viewBox;
    if (view.size() == 4) {
        const auto x = plainNumber(view[0]), y = plainNumber(view[1]), w = plainNumber(view[2]), h = plainNumber(view[3]);
        if (x && y && w && h && *w > 0 && *h > 0)
            viewBox = QRectF(*x, *y, *w, *h);
    } else if (!root.hasAttribute(QLatin1StringView("viewBox")) && width && height && *width > 0 && *height > 0) {
        viewBox = QRectF(0, 0, *width, *height);
    }

    auto plainText = [&](const Child& child) -> std::optional<Text> {
        if (!viewBox || !child.textAttributes)
            return std::nullopt;
        Text made;
        made.words = child.words;
        for (const QXmlStreamAttribute& attribute : *child.textAttributes) {
            const QStringView name = attribute.name(), value = attribute.value();
            if (name == u"x" || name == u"y" || name == u"font-size") {
                const auto number = plainNumber(value);
                if (!number)
                    return std::nullopt;
                (name == u"x" ? made.x : name == u"y" ? made.y : made.size) = *number;
            } else if (name == u"font-family") {
                made.family = value.toString();
            } else if (name == u"font-weight" && (value == u"bold" || value == u"normal")) {
                made.bold = value == u"bold";
            } else if (name == u"text-anchor" && (value == u"start" || value == u"middle" || value == u"end")) {
                made.anchor = value == u"start" ? -1 : value == u"middle" ? 0 : 1;
            } else if (name == u"fill" && value.startsWith(u'#') && (value.size() == 7)) {
                made.fill = QColor(value.toString());
            } else {
                return std::nullopt; // anything else is the renderer's to interpret
            }
        }
        if (!child.textAttributes->hasAttribute(QLatin1StringView("text-anchor")))
            made.anchor = -1;
        if (made.family.isEmpty() || made.size <= 0 || !made.fill.isValid() || made.words.simplified() != made.words)
            return std::nullopt;
        return made;
    };

    QString definitions;
    for (const Child& child : children) {
        if (child.definitions)
            definitions += text.mid(child.start, child.end - child.start);
    }
    const QString opening = text.left(rootOpened);
    QString between;
    auto closeLayer = [&]() -> bool {
        if (between.isEmpty())
            return true;
        auto svg = std::make_unique<QSvgRenderer>();
        if (!svg->load((opening + definitions + between + QStringLiteral("\n</svg>\n")).toUtf8()))
            return false;
        _layers.push_back({ std::move(svg), std::nullopt });
        between.clear();
        return true;
    };
    bool lifted = false;
    for (const Child& child : children) {
        if (child.definitions)
            continue;
        if (auto plain = plainText(child)) {
            if (!closeLayer())
                return false;
            _layers.push_back({ nullptr, std::move(plain) });
            lifted = true;
            continue;
        }
        between += text.mid(child.start, child.end - child.start);
    }
    if (!lifted) {
        // Nothing to draw otherwise: the document as it is, to the renderer alone.
        _layers.clear();
        auto svg = std::make_unique<QSvgRenderer>();
        if (!svg->load(source))
            return false;
        _layers.push_back({ std::move(svg), std::nullopt });
        return true;
    }
    if (!closeLayer())
        return false;
    _viewBox = *viewBox;
    return true;
}

QSizeF SvgLayers::defaultSize() const
{
    for (const Layer& layer : _layers) {
        if (layer.svg)
            return layer.svg->defaultSize();
    }
    return _viewBox.size();
}

void SvgLayers::render(QPainter* painter, const QRectF& bounds) const
{
    for (const Layer& layer : _layers) {
        if (layer.svg) {
            layer.svg->render(painter, bounds);
            continue;
        }
        const Text& text = *layer.text;
        painter->save();
        painter->translate(bounds.x(), bounds.y());
        painter->scale(bounds.width() / _viewBox.width(), bounds.height() / _viewBox.height());
        painter->translate(text.x - _viewBox.x(), text.y - _viewBox.y());
        // As the renderer draws text: the font at 100 pixels, scaled to the text's size.
        const double scale = text.size / 100;
        painter->scale(scale, scale);
        QFont font(text.family);
        font.setPixelSize(100);
        font.setBold(text.bold);
        painter->setFont(font);
        painter->setPen(text.fill);
        const double advance = QFontMetricsF(font).horizontalAdvance(text.words);
        const double start = text.anchor < 0 ? 0 : text.anchor == 0 ? -advance / 2 : -advance;
        painter->drawText(QPointF(start, 0), text.words);
        painter->restore();
    }
}

}
