// The display on the screen shapes phones and tablets ship, either way up: the scene's backdrop
// reaches every edge of the gender screen, of a result and of its share, so no row or column is
// wholly black or transparent; on a screen taller than 9:16 the header keeps to the top and the
// controls to the bottom, and each is pressed where it is drawn.

#include "drive/StateDump.h"
#include "program/HostViews.h"
#include "host/Host.h"
#include "platform/display/tree/Element.h"
#include "platform/display/drawing/PictureImage.h"
#include "platform/display/tree/Stage.h"

#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr double STAGE_W = 640, STAGE_H = 1136;

struct Shape {
    int width, height;
};
const Shape SHAPES[] = { { 360, 640 }, { 450, 800 }, { 720, 1440 }, { 720, 1600 }, { 1080, 2400 }, { 1440, 720 }, { 1536, 2048 } };

bool dead(QRgb pixel)
{
    return qAlpha(pixel) == 0 || (qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0);
}

// Rows and columns of which every pixel is black or transparent.
std::pair<int, int> deadRowsAndColumns(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<bool> column(size_t(image.width()), true);
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        bool row = true;
        for (int x = 0; x < image.width(); ++x) {
            const bool d = dead(line[x]);
            row = row && d;
            column[size_t(x)] = column[size_t(x)] && d;
        }
        rows += row;
    }
    return { rows, int(std::count(column.begin(), column.end(), true)) };
}

class EdgeToEdge : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override
    {
        host::HostOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        options.sizeGiven = true;
        options.virtualTime = true;
        options.seed = 5;
        options.cameraBackend = host::CameraBackend::Simulated;
        options.cameras = { "back:640x480" };
        _host = std::make_unique<host::Host>(options);
        auto started = _host->start();
        ASSERT_TRUE(started) << started.error();
    }

    void expectNothingDead(const QImage& picture, const char* what)
    {
        ASSERT_EQ(picture.size(), QSize(GetParam().width, GetParam().height)) << what;
        const auto [rows, columns] = deadRowsAndColumns(picture);
        EXPECT_EQ(rows, 0) << what << " at " << GetParam().width << "x" << GetParam().height << ": rows wholly black";
        EXPECT_EQ(columns, 0) << what << " at " << GetParam().width << "x" << GetParam().height << ": columns wholly black";
    }

    display::Rect shown(const char* path) const
    {
        const display::Element* e = _host->elementAtPath(path);
        EXPECT_NE(e, nullptr) << path;
        return e ? e->shownRect(e->contentBounds()) : display::Rect {};
    }

    QJsonObject state() const
    {
        program::DrivenHost driven(*_host);
        return QJsonDocument::fromJson(QByteArray::fromStdString(host::stateDump(driven))).object();
    }

    std::unique_ptr<host::Host> _host;
};

TEST_P(EdgeToEdge, theBackdropReachesEveryEdgeOfEveryScreenAndItsShare)
{
    expectNothingDead(_host->renderDisplay(), "the gender screen");
    for (const char* press : { "maleBtn", "makeBtn", "scanBtn" }) {
        ASSERT_TRUE(_host->pressPath(press)) << press;
        _host->wait(300);
    }
    _host->wait(12000);
    ASSERT_TRUE(state()["elements"].toObject()["shareBtn"].toObject()["shown"].toBool()) << "no result";
    expectNothingDead(_host->renderDisplay(), "the result");
    expectNothingDead(display::imageOf(_host->stage().screenshot()), "the share's screenshot");
}

TEST_P(EdgeToEdge, onATallScreenTheHeaderKeepsToTheTopAndTheControlsToTheBottom)
{
    const double width = GetParam().width, height = GetParam().height;
    const double scale = std::min(width / STAGE_W, height / STAGE_H);
    const bool tall = height * 9 > width * 16;
    // Where the stage's top and bottom are shown: the screen's edges on a tall screen, the stage
    // centred on any other.
    const double top = tall ? 0 : (height - STAGE_H * scale) / 2;
    const double bottom = tall ? height : (height + STAGE_H * scale) / 2;
    EXPECT_NEAR(shown("topBanner").y, top + 130 * scale, 0.01);
    EXPECT_NEAR(shown("feedback.feedbackButton").y, top + 20 * scale, 0.01);
    ASSERT_TRUE(_host->pressPath("maleBtn"));
    EXPECT_EQ(state()["screen"].toInt(), 2) << "maleBtn was not pressed where it is drawn";
    EXPECT_NEAR(shown("net2").y, top + 132 * scale, 0.01);
    ASSERT_TRUE(_host->pressPath("makeBtn"));
    ASSERT_TRUE(_host->pressPath("scanBtn"));
    _host->wait(12000);
    const display::Rect share = shown("shareBtn");
    EXPECT_NEAR(share.bottom(), bottom - (STAGE_H - 1108) * scale, 0.01);
    // The picture area's window lies between the two.
    const display::Element* videoCont = _host->elementAtPath("videoCont");
    ASSERT_NE(videoCont, nullptr);
    const display::Rect area = videoCont->shownRect(videoCont->graphic()->bounds());
    EXPECT_GT(area.y, shown("net2").bottom());
    EXPECT_LT(area.bottom(), shown("scanBtn").y);
    // The rate prompt opens whole, over the bands, and answers its press where it is drawn.
    ASSERT_TRUE(_host->pressPath("newBtn"));
    ASSERT_TRUE(state()["elements"].toObject()["feedback.feedbackMenu"].toObject()["shown"].toBool());
    const display::Rect menu = shown("feedback.feedbackMenu");
    EXPECT_NEAR(menu.h, 400 * scale, 1) << "the prompt is cut";
    ASSERT_TRUE(_host->pressPath("feedback.feedbackMenu.no"));
    EXPECT_FALSE(state()["elements"].toObject()["feedback.feedbackMenu"].toObject()["shown"].toBool()) << "no was not pressed";
}

INSTANTIATE_TEST_SUITE_P(Shapes, EdgeToEdge, ::testing::ValuesIn(SHAPES),
    [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}
