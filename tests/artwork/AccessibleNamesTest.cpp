#include "BuiltInArtwork.h"
#include "ArtworkText.h"

#include "scene/Catalogue.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

namespace {

using artworkcheck::BuiltInArtwork;

// Words only, in lower case: how a listener hears a text, whatever its capitals and punctuation.
QString spoken(const QString& text)
{
    static const QRegularExpression notWord("[^\\p{L}\\p{N}]+");
    return text.toLower().replace(notWord, " ").simplified();
}

// What a screen reader says for a frame: the frame's own name, else its symbol's.
std::string nameOf(const scene::SymbolDef& symbol, int frame)
{
    const std::string& own = symbol.frameAccessibleNames[frame - 1];
    return own.empty() ? symbol.accessibleName : own;
}

// A sighted user and a screen reader user must be told the same thing, so a speech user can say
// what they see: the words drawn on a named frame are its name, or its name and description.
TEST(ArtworkAccessibleNames, everyNamedFrameSaysTheWordsItShows)
{
    const BuiltInArtwork& built = BuiltInArtwork::get();
    int checked = 0;
    for (const auto& frame : built.frames()) {
        const scene::SymbolDef* symbol = built.artwork().symbol(frame.symbol);
        ASSERT_NE(symbol, nullptr);
        const std::string name = nameOf(*symbol, frame.frame);
        if (name.empty())
            continue;
        QString drawn;
        for (const auto& text : artworkcheck::textsOf(*frame.texts))
            drawn += text.content + " ";
        if (spoken(drawn).isEmpty())
            continue;
        const QString said = spoken(QString::fromStdString(name));
        const QString saidInFull = spoken(QString::fromStdString(name + " " + symbol->accessibleDescription));
        EXPECT_TRUE(spoken(drawn) == said || spoken(drawn) == saidInFull)
            << frame.label() << " shows '" << spoken(drawn).toStdString() << "' but is named '" << name << "'";
        ++checked;
    }
    EXPECT_GT(checked, scene::SCAN_FRAMES);
}

// The scan control is also the result card, read as text: every frame needs a name of its own.
TEST(ArtworkAccessibleNames, everyFrameOfTheScanControlIsNamed)
{
    const scene::Artwork& artwork = BuiltInArtwork::get().artwork();
    const scene::SymbolDef* scan = artwork.symbol(artwork.mainInstance(scene::PHOTO_SCREEN, scene::SCAN_BTN)->symbol);
    ASSERT_NE(scan, nullptr);
    for (int frame = 1; frame <= scene::SCAN_FRAMES; ++frame)
        EXPECT_FALSE(scan->frameAccessibleNames[frame - 1].empty()) << "scanBtn frame " << frame;
    EXPECT_EQ(nameOf(*scan, scene::MALE_RESULT_BASE + 2), "You are the Big Bear. Strong, loyal and seriously into naps.");
}

}
