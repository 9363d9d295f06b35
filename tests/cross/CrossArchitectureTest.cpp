// The same scripts on two builds of the program, this machine's and another architecture's (the
// arm64 build under emulation, as `make test-arm64` runs it): every dump must be the same, and
// every picture the same within a level or two per channel, since the builds round floating point
// differently: all but a thousandth of the pixels within MAX_LEVEL_DIFFERENCE, and none beyond
// EDGE_LEVEL_DIFFERENCE (measured: a column of 18 pixels at the edge of a scaled still differed by 3)
// but for the stem of one glyph: a stem whose edge falls on a pixel's half is covered on one side
// by one build and on the other by the other (measured: 13 pixels of a J, 4 by 5, up to 19 levels).
//
// SCANBOOTH_OTHER_RUN names the command that runs the other build's program from the current
// folder, and SCANBOOTH_CROSS_FOLDER a folder that command can see. Without them this reports
// skipped.

#include "ProgramRun.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int RUN_TIMEOUT_MS = 900000; // emulation is slow; only a hang comes near it
constexpr int MAX_LEVEL_DIFFERENCE = 2;
constexpr int EDGE_LEVEL_DIFFERENCE = 3;
constexpr double EDGE_SHARE = 0.001;
// What one glyph's stem may differ by beyond EDGE_LEVEL_DIFFERENCE: its pixels, all in one box.
constexpr int GLYPH_STEM_PIXELS = 32;
constexpr int GLYPH_STEM_SIDE = 8;

struct Script {
    const char* name;
    QStringList arguments;
    const char* commands;
};

using testsupport::ProgramRun;

ProgramRun runIn(const QString& folder, const QString& program, const QStringList& arguments, const QByteArray& script)
{
    return testsupport::runProgram({ program, arguments, script, folder, RUN_TIMEOUT_MS });
}

// A photo to pick: a gradient with a face-like blob, the same file for both runs.
void writePhoto(const QString& path)
{
    QImage photo(800, 600, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 255 / 799, y * 255 / 599, 128));
    QPainter painter(&photo);
    painter.setBrush(QColor(240, 200, 160));
    painter.drawEllipse(QPoint(400, 300), 150, 200);
    painter.end();
    photo.save(path, "PNG");
}

struct Difference {
    bool sameSize = false;
    int largest = 0; // of one channel
    double shareAboveMax = 0; // of the pixels, beyond MAX_LEVEL_DIFFERENCE
    // The pixels beyond EDGE_LEVEL_DIFFERENCE, and the box that holds them all.
    int beyondEdge = 0;
    QRect beyondEdgeBox;

    // Within EDGE_LEVEL_DIFFERENCE everywhere, or beyond it only in one glyph's stem.
    bool edgesAgree() const
    {
        return beyondEdge == 0
            || (beyondEdge <= GLYPH_STEM_PIXELS && beyondEdgeBox.width() <= GLYPH_STEM_SIDE && beyondEdgeBox.height() <= GLYPH_STEM_SIDE);
    }
};

Difference differenceOf(const QImage& a, const QImage& b)
{
    Difference difference;
    if (a.size() != b.size() || a.isNull())
        return difference;
    difference.sameSize = true;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    long long above = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            int pixel = 0;
            for (int d : { qRed(p[col]) - qRed(q[col]), qGreen(p[col]) - qGreen(q[col]), qBlue(p[col]) - qBlue(q[col]),
                     qAlpha(p[col]) - qAlpha(q[col]) })
                pixel = std::max(pixel, std::abs(d));
            difference.largest = std::max(difference.largest, pixel);
            above += pixel > MAX_LEVEL_DIFFERENCE ? 1 : 0;
            if (pixel > EDGE_LEVEL_DIFFERENCE) {
                ++difference.beyondEdge;
                difference.beyondEdgeBox |= QRect(col, row, 1, 1);
            }
        }
    }
    difference.shareAboveMax = double(above) / (double(x.width()) * x.height());
    return difference;
}

class CrossArchitecture : public ::testing::TestWithParam<Script> {
protected:
    void SetUp() override
    {
        _other = qEnvironmentVariable("SCANBOOTH_OTHER_RUN");
        _folder = qEnvironmentVariable("SCANBOOTH_CROSS_FOLDER");
        if (_other.isEmpty() || _folder.isEmpty())
            GTEST_SKIP() << "no other build to compare with (make test-arm64 gives one)";
    }

    QString _other;
    QString _folder;
};

TEST_P(CrossArchitecture, givesTheSameDumpsAndPictures)
{
    const Script& script = GetParam();
    const QString base = QDir(_folder).filePath(script.name);
    QDir(base).removeRecursively();
    const QString here = base + "/native", there = base + "/other";
    ASSERT_TRUE(QDir().mkpath(here) && QDir().mkpath(there));
    writePhoto(here + "/photo.png");
    writePhoto(there + "/photo.png");

    const ProgramRun native = runIn(here, SCANBOOTH_BINARY, script.arguments, script.commands);
    const ProgramRun other = runIn(there, _other, script.arguments, script.commands);
    ASSERT_TRUE(native.finished) << native.err;
    ASSERT_TRUE(other.finished) << "the other build did not finish: " << other.err;
    ASSERT_EQ(native.exitCode, 0) << native.err;
    ASSERT_EQ(other.exitCode, 0) << other.err;
    // The dumps; other lines name the run's own folder.
    const QStringList nativeLines = QString::fromStdString(native.out).split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^\\{"));
    const QStringList otherLines = QString::fromStdString(other.out).split('\n', Qt::SkipEmptyParts).filter(QRegularExpression("^\\{"));
    ASSERT_EQ(nativeLines.size(), otherLines.size());
    for (qsizetype i = 0; i < nativeLines.size(); ++i)
        EXPECT_EQ(nativeLines[i].toStdString(), otherLines[i].toStdString()) << "dump " << i;

    int pictures = 0;
    QDirIterator files(here, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = QDir(here).relativeFilePath(path);
        if (name == "photo.png")
            continue;
        const QString twin = there + "/" + name;
        ASSERT_TRUE(QFile::exists(twin)) << name.toStdString() << " was not written by the other build";
        if (name.endsWith(".png")) {
            const Difference difference = differenceOf(QImage(path), QImage(twin));
            EXPECT_TRUE(difference.sameSize) << name.toStdString() << " differs in size or is no picture";
            EXPECT_TRUE(difference.edgesAgree()) << name.toStdString() << ": " << difference.beyondEdge << " pixels beyond "
                                                  << EDGE_LEVEL_DIFFERENCE << " levels, up to " << difference.largest << ", in a box of "
                                                  << difference.beyondEdgeBox.width() << "x" << difference.beyondEdgeBox.height();
            EXPECT_LE(difference.shareAboveMax, EDGE_SHARE) << name.toStdString();
            std::printf("figures: %s: largest difference %d, %.5f %% of the pixels beyond %d, %d beyond %d\n", name.toUtf8().constData(),
                difference.largest, 100 * difference.shareAboveMax, MAX_LEVEL_DIFFERENCE, difference.beyondEdge, EDGE_LEVEL_DIFFERENCE);
            ++pictures;
        } else {
            QFile a(path), b(twin);
            ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
            EXPECT_EQ(a.readAll(), b.readAll()) << name.toStdString();
        }
    }
    std::printf("figures: %s: %lld dump lines and %d pictures compared\n", script.name,
        static_cast<long long>(nativeLines.size()), pictures);
}

const Script SCRIPTS[] = {
    { "maleScanWithTheBackCamera", { "--virtual-time", "--seed", "5", "--size", "360x640", "--camera", "back:640x480", "--script", "-" },
        "press maleBtn\npress makeBtn\ndump\npress scanBtn\nwait 1200\ndump\nwait 9000\ndump\nshot result.png\n" },
    { "femaleScanOfAPickedPhoto", { "--virtual-time", "--seed", "11", "--size", "450x800", "--camera", "none", "--script", "-" },
        "press femaleBtn\npress insertBtn\npick photo.png\nwait 100\ndump\nshot picked.png\npress scanBtn\nwait 9000\ndump\nshot result.png\n" },
    { "shareAndRateInFrench", { "--virtual-time", "--seed", "2", "--size", "360x640", "--lang", "fr", "--ads", "sim:300",
                                  "--share-dir", "shares", "--camera", "back:640x480", "--script", "-" },
        "press maleBtn\npress makeBtn\npress scanBtn\nwait 9000\npress shareBtn\npress newBtn\nwait 400\ndump\n"
        "press feedback.feedbackMenu.yes\ndump\nshot photo-screen.png\n" },
    { "cameraSwitchAndMuting", { "--virtual-time", "--seed", "8", "--size", "360x640", "--camera", "back:640x480",
                                   "--camera", "front:1280x720", "--script", "-" },
        "press maleBtn\npress makeBtn\npress cameraBtn\nwait 500\ndeactivate\ndump\nactivate\ndump\nshot front.png\n" },
    { "theTour", { "--demo", "tour" }, "" },
};

INSTANTIATE_TEST_SUITE_P(Scripts, CrossArchitecture, ::testing::ValuesIn(SCRIPTS),
    [](const ::testing::TestParamInfo<Script>& info) { return std::string(info.param.name); });

}
