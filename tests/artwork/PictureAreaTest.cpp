// The picture area with anything in it, on the real program: pictures of every shape, small and
// large cameras, a transparent picture and nothing at all. Wherever the content leaves the area
// uncovered, the area must show its plain ground (with the net at rest over it) and never a cut
// piece of the face guide; the empty area shows the whole guide.

#include "BuiltInArtwork.h"

#include "scene/Catalogue.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using artworkcheck::BuiltInArtwork;

constexpr int AREA_X = 90;
constexpr int AREA_Y = 200;
constexpr int SIDE = int(scene::PICTURE_AREA_SIDE);
// Antialiased edges of the content and small differences of rasterising.
constexpr int EDGE = 2;
constexpr int CHANNEL_TOLERANCE = 3;

struct AreaCase {
    const char* what;
    const char* camera;
    int pictureWidth; // 0: no picture is picked
    int pictureHeight;
    bool transparent; // the picture is clear but for a disc in its middle
    QRect covered;    // the area the content covers, in area units; outside it the ground shows
};

// A picture with a face on a gradient; a transparent one has only the face.
QImage casePicture(const AreaCase& c)
{
    QImage picture(c.pictureWidth, c.pictureHeight, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (!c.transparent) {
        QLinearGradient sky(0, 0, 0, c.pictureHeight);
        sky.setColorAt(0, QColor(255, 196, 120));
        sky.setColorAt(1, QColor(120, 80, 200));
        painter.fillRect(picture.rect(), sky);
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 224, 189));
    const double r = std::min(c.pictureWidth, c.pictureHeight) * 0.3;
    painter.drawEllipse(QPointF(c.pictureWidth / 2.0, c.pictureHeight / 2.0), r, r);
    return picture;
}

// The area as it should look where nothing covers it: its ground, the net at rest on top.
QImage expectedGround(int areaFrame)
{
    const BuiltInArtwork& art = BuiltInArtwork::get();
    QImage image(SIDE, SIDE, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const artworkcheck::FrameRef* frame : { art.frame(std::string(scene::VIDEO_CONT), areaFrame), art.frame(std::string(scene::NET), scene::NET_REST) }) {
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

class PictureArea : public testing::TestWithParam<AreaCase> { };

TEST_P(PictureArea, showsItsGroundWhereverTheContentLeavesItUncovered)
{
    const AreaCase c = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::string script = "press femaleBtn\nwait 300\n";
    if (c.pictureWidth > 0) {
        const QString picture = folder.filePath("picture.png");
        ASSERT_TRUE(casePicture(c).save(picture, "PNG"));
        script += "press insertBtn\npick " + picture.toStdString() + "\nwait 100\n";
    }
    const QString shotPath = folder.filePath("shot.png");
    script += "shot " + shotPath.toStdString() + "\n";

    QProcess process;
    QStringList environment = QProcess::systemEnvironment();
    environment << "QT_QPA_PLATFORM=offscreen";
    process.setEnvironment(environment);
    process.start(SCANBOOTH_BINARY, { "--virtual-time", "--size", "640x1136", "--camera", c.camera, "--script", "-" });
    process.write(script.data(), qint64(script.size()));
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000)) << c.what;
    ASSERT_EQ(process.exitCode(), 0) << c.what << ": " << process.readAllStandardError().toStdString();

    const QImage shot = QImage(shotPath).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shot.size(), QSize(640, 1136)) << c.what;
    const bool empty = c.covered.isEmpty();
    const QImage expected = expectedGround(empty ? scene::PICTURE_AREA_EMPTY : scene::PICTURE_AREA_HOLDING).convertToFormat(QImage::Format_ARGB32);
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
    EXPECT_EQ(wrong, 0) << c.what << ": " << wrong << " pixels of the uncovered area are not its " << (empty ? "guide" : "ground")
                        << ", the first at " << firstWrong.x() << "," << firstWrong.y();
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureArea,
    testing::Values(
        AreaCase { "nothing in it", "none", 0, 0, false, QRect() },
        AreaCase { "a 4:3 picture", "none", 800, 600, false, QRect(0, 57, 460, 346) },
        AreaCase { "a 3:4 picture", "none", 600, 800, false, QRect(57, 0, 346, 460) },
        AreaCase { "a 1:1 picture", "none", 600, 600, false, QRect(0, 0, 460, 460) },
        AreaCase { "a 16:9 picture", "none", 1280, 720, false, QRect(0, 100, 460, 259) },
        // Only the disc in the middle is drawn; the ground shows through the rest.
        AreaCase { "a transparent picture", "none", 600, 600, true, QRect(92, 92, 276, 276) },
        // Turned a quarter turn and centred: 240 wide, 320 high.
        AreaCase { "a 320x240 camera", "back:320x240", 0, 0, false, QRect(110, 70, 240, 320) }),
    [](const testing::TestParamInfo<AreaCase>& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p) {
            if (std::isalnum(static_cast<unsigned char>(*p)))
                name += *p;
        }
        return name;
    });

}
