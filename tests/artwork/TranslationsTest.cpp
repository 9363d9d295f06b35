#include "BuiltInArtwork.h"

#include "host/options/Languages.h"
#include "platform/display/drawing/SvgLayers.h"

#include <QDir>
#include <QFont>
#include <QGlyphRun>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

namespace {

using artworkcheck::BuiltInArtwork;
using artworkcheck::FrameRef;

// The artwork as a user of `language` sees it, loaded once per language.
const scene::Artwork& artworkIn(const std::string& language)
{
    static std::map<std::string, std::unique_ptr<scene::Artwork>> loaded;
    auto& artwork = loaded[language];
    if (!artwork) {
        BuiltInArtwork::get(); // the bundled faces, registered
        host::useCatalogue(language);
        scene::ArtworkLoad load = scene::loadArtwork(scene::builtInArtworkFiles());
        host::useCatalogue("en");
        EXPECT_TRUE(load) << language << ": " << load.error();
        if (load)
            artwork = std::move(*load);
        else
            artwork = std::make_unique<scene::Artwork>();
    }
    return *artwork;
}

const scene::FrameTexts* textsIn(const scene::Artwork& artwork, const FrameRef& ref)
{
    const scene::SymbolDef* symbol = artwork.symbol(ref.symbol);
    return symbol && ref.frame <= int(symbol->frameTexts.size()) ? &symbol->frameTexts[size_t(ref.frame - 1)] : nullptr;
}

// Where a text's glyphs land on its frame, drawn at one pixel per unit: what drawing it changes.
QRect glyphExtent(const BuiltInArtwork& art, const FrameRef& ref, const display::TextRun& run)
{
    const auto without = art.remade(ref, {}), with = art.remade(ref, { run });
    if (!without || !with)
        return {};
    const QImage a = BuiltInArtwork::renderAlone(*without), b = BuiltInArtwork::renderAlone(*with);
    QRect extent;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                extent = extent.united(QRect(x, y, 1, 1));
        }
    }
    return extent;
}

// The box the artwork gives a text in its frame's units: its room across, from a little above its
// first line to a little below its last.
QRectF boxOf(const display::TextRun& run)
{
    const double left = run.anchor == display::TextRun::Anchor::Start ? run.x
        : run.anchor == display::TextRun::Anchor::Middle              ? run.x - run.room / 2
                                                                      : run.x - run.room;
    const double top = run.y - run.size * 1.2;
    const double bottom = run.y + (run.maxLines - 1) * run.lineStep + run.size * 0.4;
    return { left, top, run.room, bottom - top };
}

class Translations : public testing::TestWithParam<std::string> { };

// What a phone 360 pixels wide, the narrowest the app is made for, draws a design unit at: the
// stage fills its width.
constexpr double NARROW_PHONE_WIDTH = 360;
// The smallest type anyone is asked to read there, in pixels, and the least a translation keeps of
// its English's size.
constexpr double READABLE_PIXELS = 11;
constexpr double OF_THE_ENGLISH = 0.85;

double pixelsAtANarrowPhone(double units)
{
    return units * NARROW_PHONE_WIDTH / BuiltInArtwork::get().artwork().stageWidth;
}

// The smallest a text may be drawn at, in its frame's units: `english` is the size of its English.
double floorOf(double english)
{
    return std::max(english * OF_THE_ENGLISH, READABLE_PIXELS * BuiltInArtwork::get().artwork().stageWidth / NARROW_PHONE_WIDTH);
}

// Every text the artwork draws in `language`, with the size it is drawn at and its English's.
struct DrawnText {
    std::string where;
    std::string words;
    double size = 0;
    double english = 0;
};
std::vector<DrawnText> drawnTexts(const std::string& language);

// In English the words are drawn as the artwork writes them: every line at its size, none broken
// again, so the English screens stay as they were drawn.
TEST(TranslationsEnglish, theArtworksOwnWordsFitTheirRoomAsTheyAre)
{
    const BuiltInArtwork& art = BuiltInArtwork::get();
    for (const FrameRef& ref : art.frames()) {
        for (const display::TextRun& run : ref.texts->texts) {
            const display::SvgLayers::Layout laid = display::SvgLayers::layout(run);
            EXPECT_EQ(laid.size, run.size) << ref.label() << ": '" << run.words << "' is wider than its room of " << run.room;
            EXPECT_EQ(laid.lines.join('\n').toStdString(), run.words) << ref.label();
        }
    }
}

std::vector<DrawnText> drawnTexts(const std::string& language)
{
    const BuiltInArtwork& art = BuiltInArtwork::get();
    const scene::Artwork& artwork = artworkIn(language);
    std::vector<DrawnText> out;
    for (const FrameRef& ref : art.frames()) {
        const scene::FrameTexts* texts = textsIn(artwork, ref);
        if (!texts)
            continue;
        for (size_t i = 0; i < texts->texts.size(); ++i) {
            const double english = display::SvgLayers::layout(ref.texts->texts[i]).size;
            const std::string words = QString::fromStdString(texts->texts[i].words).replace('\n', ' ').toStdString();
            out.push_back({ ref.label(), words, display::SvgLayers::layout(texts->texts[i]).size, english });
        }
    }
    return out;
}

// No word is drawn so small it cannot be read on a narrow phone, in English or any other language,
// nor much smaller than the English it stands for: a translation that does not fit its room is
// broken into the lines the room holds or written shorter, never shrunk to a speck.
TEST(TextSizes, noTextIsDrawnBelowItsFloorInAnyLanguage)
{
    std::string smallest;
    for (const std::string language : { "en", "fr", "es", "ru", "tr", "pt", "de", "zh_CN", "zh_TW" }) {
        const std::vector<DrawnText> texts = drawnTexts(language);
        ASSERT_FALSE(texts.empty()) << language;
        const auto least = std::min_element(texts.begin(), texts.end(), [](const DrawnText& a, const DrawnText& b) {
            return pixelsAtANarrowPhone(a.size) < pixelsAtANarrowPhone(b.size);
        });
        smallest += language + " " + QString::number(pixelsAtANarrowPhone(least->size), 'f', 1).toStdString() + " px ('"
            + least->words + "'); ";
        for (const DrawnText& text : texts) {
            EXPECT_GE(text.size + 1e-9, floorOf(text.english))
                << language << ": " << text.where << ": '" << text.words << "' is drawn at " << pixelsAtANarrowPhone(text.size)
                << " px on a phone " << NARROW_PHONE_WIDTH << " px wide, below its floor of " << pixelsAtANarrowPhone(floorOf(text.english))
                << " px (its English is " << pixelsAtANarrowPhone(text.english) << " px)";
        }
    }
    testing::Test::RecordProperty("smallest", smallest);
    std::cout << "smallest drawn text at " << NARROW_PHONE_WIDTH << " px wide: " << smallest << std::endl;
}

// Every translated word of the artwork stays in the box the English fills, broken into its lines
// or drawn smaller where it must, but not so small it cannot be read; and none is cut by its frame.
TEST_P(Translations, everyArtworkTextFitsTheBoxOfTheEnglish)
{
    const BuiltInArtwork& art = BuiltInArtwork::get();
    const scene::Artwork& artwork = artworkIn(GetParam());
    int translated = 0;
    for (const FrameRef& ref : art.frames()) {
        const scene::FrameTexts* texts = textsIn(artwork, ref);
        ASSERT_NE(texts, nullptr) << ref.label();
        for (size_t i = 0; i < texts->texts.size(); ++i) {
            const display::TextRun& run = texts->texts[i];
            if (!texts->translated[i])
                continue;
            ++translated;
            ASSERT_GT(run.room, 0) << ref.label() << ": '" << texts->english[i] << "' has no room to fit a translation in";
            const display::SvgLayers::Layout laid = display::SvgLayers::layout(run);
            EXPECT_LE(laid.lines.size(), run.maxLines) << GetParam() << ": " << ref.label() << ": '" << run.words << "'";
            EXPECT_GE(laid.size, run.size * 0.6) << GetParam() << ": " << ref.label() << ": '" << run.words << "' is drawn at "
                                                 << laid.size << " of " << run.size << " to fit";
            const QRect drawn = glyphExtent(art, ref, run);
            ASSERT_FALSE(drawn.isEmpty()) << GetParam() << ": " << ref.label() << ": '" << run.words << "' draws nothing";
            // Antialiasing and the overhang of a glyph such as J reach a little beyond the box.
            const double slack = std::max(2.0, run.size * 0.09);
            const QRectF box = boxOf(run).adjusted(-slack, -1, slack, 1);
            EXPECT_TRUE(box.contains(QRectF(drawn))) << GetParam() << ": " << ref.label() << ": '" << run.words << "' covers x "
                                                     << drawn.left() << "-" << drawn.right() << ", y " << drawn.top() << "-" << drawn.bottom()
                                                     << ", outside its box x " << box.left() << "-" << box.right() << ", y " << box.top()
                                                     << "-" << box.bottom();
            const display::Rect frame = ref.graphic->bounds();
            EXPECT_TRUE(drawn.left() > 0 && drawn.top() > 0 && drawn.right() < frame.w - 1 && drawn.bottom() < frame.h - 1)
                << GetParam() << ": " << ref.label() << ": '" << run.words << "' is cut by its frame";
        }
    }
    EXPECT_GT(translated, 90);
}

// Every translated word is drawn with real glyphs, whatever its script: the bundled faces for
// Latin (Turkish and Portuguese marks too) and Cyrillic, and the system's Chinese face through
// the font set-up for Chinese; never the empty box of a missing glyph.
TEST_P(Translations, everyTranslatedTextHasAGlyphForEveryCharacter)
{
    QFile catalogue(QString(SCANBOOTH_TRANSLATIONS_DIR "/scanbooth_%1.ts").arg(QString::fromStdString(GetParam())));
    ASSERT_TRUE(catalogue.open(QIODevice::ReadOnly)) << catalogue.fileName().toStdString();
    BuiltInArtwork::get();
    QXmlStreamReader reader(&catalogue);
    int checked = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"translation")
            continue;
        const QString text = reader.readElementText();
        for (bool bold : { false, true }) {
            QFont font("DejaVu Sans");
            font.setPixelSize(40);
            font.setBold(bold);
            QTextLayout layout(QString(text).replace(u'\n', u' '), font);
            layout.beginLayout();
            while (layout.createLine().isValid()) {
            }
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                for (quint32 glyph : run.glyphIndexes())
                    EXPECT_NE(glyph, 0u) << GetParam() << ": '" << text.toStdString() << "' has a character with no glyph in "
                                         << run.rawFont().familyName().toStdString();
            }
        }
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(Languages, Translations, testing::Values("fr", "es", "ru", "tr", "pt", "de", "zh_CN", "zh_TW"),
    [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// The interface language follows the device's language as locales are usually matched; the share
// message alone goes by the exact code.
TEST(InterfaceLanguage, followsTheLanguageAndForChineseTheScriptOrRegion)
{
    const std::pair<const char*, const char*> cases[] = {
        { "en", "en" }, { "en-GB", "en" }, { "fr", "fr" }, { "fr-CA", "fr" }, { "fr_CH.UTF-8", "fr" }, { "es-MX", "es" },
        { "ru", "ru" }, { "tr_TR", "tr" }, { "pt-BR", "pt" }, { "pt_PT", "pt" }, { "de-AT", "de" }, { "DE", "de" },
        { "zh-CN", "zh_CN" }, { "zh-Hans", "zh_CN" }, { "zh_SG", "zh_CN" }, { "zh", "zh_CN" }, { "zh-TW", "zh_TW" },
        { "zh-Hant", "zh_TW" }, { "zh_HK", "zh_TW" }, { "zh-Hant-HK", "zh_TW" }, { "zh-MO", "zh_TW" },
        { "ja", "en" }, { "it", "en" }, { "C", "en" }, { "POSIX", "en" }, { "", "en" }, { "frr", "en" },
    };
    for (const auto& [code, language] : cases)
        EXPECT_EQ(host::interfaceLanguage(code), language) << code;
}

}
