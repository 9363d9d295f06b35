/*
 * Turns the JSON that records each frame's words into FrameTexts keyed by the frame's path.
 * parseFrameTexts walks the root object and hands each text to readRun, which checks it and gets
 * its colour from colourOf. The first bad text ends the parse with its message, so a caller gets a
 * whole map or none.
 */
#include "scene/ArtworkTexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace scene {

namespace {

// "#RRGGBB", opaque.
std::optional<uint32_t> colourOf(const QString& text)
{
    bool ok = false;
    const uint32_t rgb = text.mid(1).toUInt(&ok, 16);
    // The length test is needed because a shorter number parses too: "#FFF" would otherwise come
    // out as 0x000FFF.
    if (text.size() != 7 || !text.startsWith(u'#') || !ok)
        return std::nullopt;
    // With full alpha on top, "#102030" becomes 0xFF102030.
    return 0xFF000000u | rgb;
}

platform::Result<display::TextRun> readRun(const QJsonObject& o, const std::string& where)
{
    display::TextRun run;
    run.words = o.value("words").toString().toStdString();
    run.x = o.value("x").toDouble();
    run.y = o.value("y").toDouble();
    run.size = o.value("size").toDouble();
    run.lineStep = o.value("step").toDouble(0);
    run.room = o.value("room").toDouble(0);
    // The lines the words are written in, or more where the room holds more (a translation may
    // take them).
    run.maxLines = std::max(int(std::count(run.words.begin(), run.words.end(), '\n')) + 1, o.value("lines").toInt(1));
    run.family = o.value("font").toString().toStdString();
    run.bold = o.value("bold").toBool(false);
    const QString anchor = o.value("anchor").toString("start");
    const auto fill = colourOf(o.value("fill").toString());
    // Missing or mistyped words, font or size were read as empty or 0, so they are refused here
    // too.
    if (run.words.empty() || run.family.empty() || !(run.size > 0) || !fill)
        return platform::Failure { "artwork: a text of " + where + " lacks its words, font, size or colour" };
    if (anchor != "start" && anchor != "middle" && anchor != "end")
        return platform::Failure { "artwork: a text of " + where + " has an unknown anchor '" + anchor.toStdString() + "'" };
    // Words holding one newline make maxLines at least 2, whatever "lines" says, so they need a
    // step above 0.
    if (run.maxLines > 1 && !(run.lineStep > 0))
        return platform::Failure { "artwork: a text of " + where + " has lines but no line step" };
    run.anchor = anchor == "start" ? display::TextRun::Anchor::Start
        : anchor == "middle"       ? display::TextRun::Anchor::Middle
                                   : display::TextRun::Anchor::End;
    run.fill = *fill;
    return run;
}

}

platform::Result<std::map<std::string, FrameTexts, std::less<>>> parseFrameTexts(std::string_view json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(json.data(), qsizetype(json.size())), &error);
    // A failed parse leaves a null document, so this test catches bad syntax and a root of another
    // type.
    if (!document.isObject())
        return platform::Failure { "artwork: " + std::string(TEXTS_FILE) + " is not valid JSON: " + error.errorString().toStdString() };
    std::map<std::string, FrameTexts, std::less<>> frames;
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        const std::string frame = it.key().toStdString();
        // Made before the texts are read, so a frame without texts still has an entry.
        FrameTexts& entry = frames[frame];
        entry.over = it.value().toObject().value("over").toString().toStdString();
        for (const QJsonValue& value : it.value().toObject().value("texts").toArray()) {
            auto run = readRun(value.toObject(), "'" + frame + "'");
            if (!run)
                return platform::Failure { run.error() };
            // The four lists grow together, so one index means the same run in each; the words are
            // copied before the run is moved away below.
            entry.english.push_back(run->words);
            entry.translated.push_back(value.toObject().value("translate").toBool(true));
            entry.parts.push_back(value.toObject().value("part").toString().toStdString());
            entry.texts.push_back(std::move(*run));
        }
    }
    return frames;
}

}
