/*
 * Checks the words on the artwork's frames in two ways: that they stand out from what lies behind
 * them, and that a bundled font has their characters. For contrast, a frame is drawn in place on
 * the stage, then remade and drawn again with one text left out; the pixels that differ locate the
 * glyphs, and the second render supplies their background. For glyphs, the bundled fonts are
 * loaded once and each text is matched to one by family and boldness.
 */
#include "BuiltInArtwork.h"
#include "ArtworkText.h"

#include "platform/display/drawing/Graphic.h"
#include "platform/display/drawing/SvgGraphic.h"

#include <QByteArray>
#include <QImage>
#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <vector>

namespace {

using artworkcheck::BuiltInArtwork;
using artworkcheck::FrameRef;
using artworkcheck::ArtworkText;

std::string quoted(const ArtworkText& text)
{
    return "'" + text.content.toStdString() + "'";
}

// WCAG 2 relative luminance of an sRGB colour.
double luminance(QColor colour)
{
    auto linear = [](double channel) { return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The order of the colours does not matter: the lighter goes on top, so the ratio runs from 1 for
// equal luminance to 21 for black on white, (1 + 0.05) / (0 + 0.05).
double contrast(QColor a, QColor b)
{
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// With no glyph pixels, `worst` keeps its huge starting value and would pass the threshold, so
// check `glyphPixels` first.
struct Contrast {
    int glyphPixels = 0;
    double worst = 0; // the lowest ratio against any background pixel the text covers or touches
};

// Compares the frame drawn in place with and without one text: the pixels that change are the
// text's glyphs; the same pixels and those up to two beyond them, on the render without the text,
// are what the text is read against.
Contrast measureContrast(const QImage& withText, const QImage& withoutText, const ArtworkText& text)
{
    const int w = withText.width(), h = withText.height();
    std::vector<char> glyph(size_t(w) * h, 0);
    Contrast result;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            QRgb a = withText.pixel(x, y), b = withoutText.pixel(x, y);
            // The largest change in any one channel, alpha included. Opaque (10, 10, 10) over (18,
            // 18, 18) changes by 8 and does not count as glyph.
            int step = std::max({ std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b)) });
            if (step > 8) {
                glyph[size_t(y) * w + x] = 1;
                ++result.glyphPixels;
            }
        }
    }
    result.worst = 1e9;
    // Only the neighbourhood of the glyphs matters; the rest of a full-screen backdrop is skipped.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (glyph[size_t(y) * w + x]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
    }
    const int reach = 2;
    for (int y = std::max(0, top - reach); y <= std::min(h - 1, bottom + reach); ++y) {
        for (int x = std::max(0, left - reach); x <= std::min(w - 1, right + reach); ++x) {
            // Searches the 5 by 5 square around the pixel, itself included, and stops at the first
            // glyph pixel. Bounds are tested before the index, since the square may hang over the
            // image's edge.
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    int gx = x + dx, gy = y + dy;
                    near = gx >= 0 && gy >= 0 && gx < w && gy < h && glyph[size_t(gy) * w + gx];
                }
            }
            if (!near)
                continue;
            // The ratio takes the text's declared fill, not the drawn pixel, so antialiased edges
            // blended into the backdrop do not lower it.
            QColor background = QColor::fromRgba(withoutText.pixel(x, y));
            result.worst = std::min(result.worst, contrast(text.fill, background));
        }
    }
    return result;
}

TEST(ArtworkText, everyTextIsAtLeastFourAndAHalfToOneAgainstWhatLiesBehindIt)
{
    const BuiltInArtwork& art = BuiltInArtwork::get();
    int checked = 0;
    for (const FrameRef& ref : art.frames()) {
        const std::vector<ArtworkText> texts = artworkcheck::textsOf(*ref.texts);
        if (texts.empty())
            continue;
        ASSERT_TRUE(art.placement(ref.symbol)) << ref.label() << " has text but is never placed on a screen";
        const QImage withText = art.renderInPlace(ref.symbol, *ref.graphic);
        for (size_t i = 0; i < texts.size(); ++i) {
            std::vector<display::TextRun> others = ref.texts->texts;
            // One index serves both lists, so `textsOf` must return one entry per run, in the same
            // order. The other texts stay in the render and count as background where this one
            // overlaps them.
            others.erase(others.begin() + std::ptrdiff_t(i));
            const auto without = art.remade(ref, others);
            ASSERT_TRUE(without) << ref.label() << " without " << quoted(texts[i]);
            Contrast measured = measureContrast(withText, art.renderInPlace(ref.symbol, *without), texts[i]);
            ++checked;
            if (measured.glyphPixels == 0) {
                ADD_FAILURE() << ref.label() << ": the text " << quoted(texts[i]) << " draws nothing where it is placed";
                continue;
            }
            // Grey #777777 on white comes to 1.05 / 0.2345, about 4.48, and fails.
            EXPECT_GE(measured.worst, 4.5) << ref.label() << ": the text " << quoted(texts[i]) << " in " << texts[i].fill.name().toStdString()
                                           << " is only " << std::setprecision(3) << measured.worst << ":1 against what lies behind it";
        }
    }
    // Without this, artwork that yields no texts would pass with nothing measured.
    EXPECT_GT(checked, 0) << "no text found in the artwork";
}

// The fonts bundled with the artwork, so text never falls back to whatever the device has.
std::vector<QRawFont> bundledFonts(const scene::Artwork& artwork)
{
    // An unreadable font stays in the list as an invalid entry, which lets the caller report it.
    std::vector<QRawFont> fonts;
    for (const scene::FileBytes& data : artwork.fonts)
        fonts.emplace_back(QByteArray(data.view().data(), qsizetype(data.view().size())), 32);
    return fonts;
}

// Returns the first match as a pointer into `fonts`, good only while that vector lives unchanged,
// or null. Weights from DemiBold up count as bold, so a Medium font answers only for text that is
// not bold.
const QRawFont* fontFor(const std::vector<QRawFont>& fonts, const ArtworkText& text)
{
    for (const QRawFont& font : fonts) {
        if (font.isValid() && font.familyName() == text.family && (font.weight() >= QFont::DemiBold) == text.bold)
            return &font;
    }
    return nullptr;
}

TEST(ArtworkText, everyCharacterHasAGlyphInTheBundledFontItAsksFor)
{
    const BuiltInArtwork& art = BuiltInArtwork::get();
    const std::vector<QRawFont> fonts = bundledFonts(art.artwork());
    ASSERT_FALSE(fonts.empty()) << "the artwork bundles no font";
    for (const QRawFont& font : fonts)
        ASSERT_TRUE(font.isValid()) << "a bundled font cannot be read";
    for (const FrameRef& ref : art.frames()) {
        for (const ArtworkText& text : artworkcheck::textsOf(*ref.texts)) {
            const QRawFont* font = fontFor(fonts, text);
            if (!font) {
                ADD_FAILURE() << ref.label() << ": the text " << quoted(text) << " asks for '" << text.family.toStdString() << "'"
                              << (text.bold ? " bold" : "") << ", which the artwork does not bundle";
                continue;
            }
            // Whole code points, not UTF-16 units: a character stored as a surrogate pair must be
            // looked up as one value.
            for (uint character : text.content.toUcs4()) {
                if (character == '\n')
                    continue; // between lines
                EXPECT_TRUE(font->supportsCharacter(character))
                    << ref.label() << ": the text " << quoted(text) << " uses U+" << QString::number(character, 16).toUpper().rightJustified(4, '0').toStdString()
                    << " '" << QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1).toStdString() << "', which "
                    << font->familyName().toStdString() << (text.bold ? " Bold" : "") << " has no glyph for";
            }
        }
    }
}

}
