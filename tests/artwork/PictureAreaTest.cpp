// The picture area with anything in it, on the real program: the demo sheet's cases (pictures of
// every shape, small and large cameras, a transparent picture, a picture over the camera, nothing
// at all). The area keeps its one frame whatever it holds: wherever the content leaves it
// uncovered, it shows its own artwork (with the net at rest over it), and where the content
// covers it, the content shows. That the face guide keeps out of the bands is the artwork's
// affair, which the demo's sheet shows.

#include "BuiltInArtwork.h"

#include "drive/PictureAreaCases.h"
#include "scene/Catalogue.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>

namespace host {

// A failed case is named by its title rather than its bytes.
void PrintTo(const PictureAreaCase& c, std::ostream* out) { *out << c.title; }

}

namespace {

using artworkcheck::BuiltInArtwork;

constexpr int AREA_X = host::PICTURE_AREA_X;
constexpr int AREA_Y = host::PICTURE_AREA_Y;
constexpr int SIDE = int(scene::PICTURE_AREA_SIDE);
// Antialiased edges of the content and small differences of rasterising.
constexpr int EDGE = 2;
constexpr int CHANNEL_TOLERANCE = 3;

// The area as it should look where nothing covers it: its artwork, the net at rest on top.
QImage expectedGround()
{
    const BuiltInArtwork& art = BuiltInArtwork::get();
    QImage image(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const artworkcheck::FrameRef* frame : { art.frame(std::string(scene::VIDEO_CONT), 1), art.frame(std::string(scene::NET), scene::NET_REST) }) {
        if (frame && frame->graphic)
            painter.drawImage(0, 0, BuiltInArtwork::renderAlone(*frame->graphic));
    }
    return image;
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= CHANNEL_TOLERANCE && std::abs(qGreen(a) - qGreen(b)) <= CHANNEL_TOLERANCE
        && std::abs(qBlue(a) - qBlue(b)) <= CHANNEL_TOLERANCE;
}

class PictureArea : public testing::TestWithParam<host::PictureAreaCase> { };

TEST_P(PictureArea, showsItsGroundWhereverTheContentLeavesItUncovered)
{
    const host::PictureAreaCase& c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const platform::Result<QImage> taken = host::shootPictureArea(SCANBOOTH_BINARY, c, folder.path());
    ASSERT_TRUE(taken) << taken.error();
    const QImage shot = taken->convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shot.size(), QSize(640, 1136)) << c.title;

    const bool empty = c.covered.isEmpty();
    const QImage expected = expectedGround().convertToFormat(QImage::Format_ARGB32);
    const QRect skip = c.covered.adjusted(-EDGE, -EDGE, EDGE, EDGE);
    int wrong = 0;
    QPoint firstWrong;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            if (skip.contains(x, y))
                continue;
            if (!near(shot.pixel(AREA_X + x, AREA_Y + y), expected.pixel(x, y)) && wrong++ == 0)
                firstWrong = { x, y };
        }
    }
    EXPECT_EQ(wrong, 0) << c.title << ": " << wrong << " pixels of the uncovered area are not its artwork"
                        << ", the first at " << firstWrong.x() << "," << firstWrong.y();
    // And the content is there: the middle of what it covers is not the ground.
    if (!empty) {
        const QPoint middle = c.covered.center();
        EXPECT_FALSE(near(shot.pixel(AREA_X + middle.x(), AREA_Y + middle.y()), expected.pixel(middle))) << c.title << ": the ground shows where the content should be";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureArea, testing::ValuesIn(host::pictureAreaCases()),
    [](const testing::TestParamInfo<host::PictureAreaCase>& info) {
        std::string name;
        for (const char* p = info.param.title; *p; ++p) {
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        }
        return name;
    });

}
