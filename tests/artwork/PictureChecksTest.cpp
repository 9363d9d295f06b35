#include "BuiltInArtwork.h"

#include "platform/display/drawing/SvgGraphic.h"

#include <QColor>
#include <QImage>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using artworkcheck::BuiltInArtwork;
using artworkcheck::FrameRef;

// Whatever Qt's SVG renderer complains about while one frame is read and drawn: an element it does
// not support is skipped with a warning, and the frame then quietly lacks part of its picture.
std::vector<std::string> rendererWarnings;

void collectWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    rendererWarnings.push_back(message.toStdString());
}

double visibleShare(const QImage& image)
{
    long visible = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            visible += qAlpha(image.pixel(x, y)) >= 16;
    }
    return double(visible) / (double(image.width()) * image.height());
}

// The share of pixels whose colour differs clearly between two renders of one size.
double differingShare(const QImage& a, const QImage& b)
{
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            int step = std::max({ std::abs(qRed(rowA[x]) - qRed(rowB[x])), std::abs(qGreen(rowA[x]) - qGreen(rowB[x])),
                std::abs(qBlue(rowA[x]) - qBlue(rowB[x])), std::abs(qAlpha(rowA[x]) - qAlpha(rowB[x])) });
            differing += step > 40;
        }
    }
    return double(differing) / (double(a.width()) * a.height());
}

TEST(ArtworkPictures, everyFrameReadsAndDrawsWithoutComplaintAndShowsSomething)
{
    const BuiltInArtwork& art = BuiltInArtwork::get();
    ASSERT_FALSE(art.frames().empty());
    for (const FrameRef& ref : art.frames()) {
        rendererWarnings.clear();
        QtMessageHandler previous = qInstallMessageHandler(collectWarning);
        const std::shared_ptr<display::SvgGraphic> graphic = art.remade(ref, ref.texts->texts);
        QImage image = graphic ? BuiltInArtwork::renderAlone(*graphic) : QImage();
        qInstallMessageHandler(previous);
        ASSERT_NE(graphic, nullptr) << ref.label() << " or the SVG over its words does not parse";
        EXPECT_TRUE(rendererWarnings.empty()) << ref.label() << ": the SVG renderer says: " << rendererWarnings.front();
        // The scanner frames are mostly see-through by design, but even the quietest shows its
        // corner brackets on more than a few hundred pixels.
        EXPECT_GE(visibleShare(image), 0.005) << ref.label() << " draws (almost) nothing";
    }
}

TEST(ArtworkPictures, theTwentyFourResultsAreClearlyDifferentPictures)
{
    const BuiltInArtwork& art = BuiltInArtwork::get();
    std::vector<std::pair<const FrameRef*, QImage>> results;
    for (int frame = 4; frame <= 27; ++frame) {
        const FrameRef* ref = art.frame("scanBtn", frame);
        ASSERT_NE(ref, nullptr) << "scanBtn has no frame " << frame;
        results.emplace_back(ref, BuiltInArtwork::renderAlone(*ref->graphic));
    }
    for (size_t i = 0; i < results.size(); ++i) {
        for (size_t j = i + 1; j < results.size(); ++j) {
            const auto& [a, imageA] = results[i];
            const auto& [b, imageB] = results[j];
            ASSERT_EQ(imageA.size(), imageB.size()) << a->label() << " and " << b->label() << " differ in size";
            // Cards share their frame and layout; a different creature must still change a good
            // part of the card (badge and words), not a stray pixel or a recoloured word.
            EXPECT_GE(differingShare(imageA, imageB), 0.05) << a->label() << " and " << b->label() << " look alike";
        }
    }
}

}
