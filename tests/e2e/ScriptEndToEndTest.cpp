// The real scanbooth program, run with a script on the offscreen platform and virtual time, as a
// user of the desktop host would run it.

#include "BuildConfig.h"
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testsupport::ProgramRun;

// Each test feeds a short script to the program on standard input and judges the run by its exit
// code, its messages, the JSON of a dump command, or the trace and share files it wrote. Most go
// through this helper, which puts --virtual-time first and --script - last around the test's own
// arguments. Tests that read a dump assert the exit code before it, because a script that failed
// may have stopped before dumping.
ProgramRun runScanbooth(QStringList arguments, const std::string& script)
{
    arguments.prepend("--virtual-time");
    arguments << "--script" << "-";
    return testsupport::runProgram({ SCANBOOTH_BINARY, arguments, QByteArray::fromStdString(script) });
}

// A file that can't be opened gives an empty list, just as an empty file does. Blank lines are
// dropped, so an index into the result counts only lines with text.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

TEST(ScanboothScript, makeRevealsTheScanControlAndTheMusicPlaysOnce)
{
    ProgramRun run = runScanbooth({}, "press maleBtn\npress makeBtn\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QJsonObject dump = run.lastDump();
    EXPECT_EQ(dump["screen"].toInt(), 2);
    QJsonObject elements = dump["elements"].toObject();
    EXPECT_TRUE(elements["scanBtn"].toObject()["shown"].toBool());
    EXPECT_TRUE(elements["cameraBtn"].toObject()["shown"].toBool());
    EXPECT_FALSE(elements["makeBtn"].toObject()["shown"].toBool());
    EXPECT_FALSE(elements["insertBtn"].toObject()["shown"].toBool());
    EXPECT_EQ(elements["scanBtn"].toObject()["frame"].toInt(), 1);
    // The count matters as much as the button being shown: with two handlers, one press would act
    // twice.
    EXPECT_EQ(elements["scanBtn"].toObject()["handlers"].toInt(), 1);
    int music = 0;
    // Each comparison adds 0 or 1, so music started a second time over the first gives 2 and
    // fails.
    for (const QJsonValue& voice : dump["playing"].toArray())
        music += voice.toObject()["sound"].toString() == "BackSnd";
    EXPECT_EQ(music, 1);
}

TEST(ScanboothScript, aScanWithTheBackCameraEndsInAMaleResultOverItsStill)
{
    // The script dumps twice: 200 ms after the scan button is pressed, while the scan runs, and
    // 9000 ms later, when the result is up. lastDump reads the second, and the first line of the
    // output is the first.
    ProgramRun run = runScanbooth({ "--camera", "back:640x480", "--seed", "3" },
        "press maleBtn\npress makeBtn\nwait 300\npress scanBtn\nwait 200\ndump\nwait 9000\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QJsonObject dump = run.lastDump();
    QJsonObject elements = dump["elements"].toObject();
    int frame = elements["scanBtn"].toObject()["frame"].toInt();
    // All 12 frames from 16 to 27 are accepted, so the test doesn't depend on which one the seed
    // leads to.
    EXPECT_GE(frame, 16);
    EXPECT_LE(frame, 27);
    for (auto name : { "shareBtn", "newBtn", "sexBtn" })
        EXPECT_TRUE(elements[name].toObject()["shown"].toBool()) << name;
    QJsonArray area = dump["videoCont"].toArray();
    // With three entries or more, area[1] and the last entry are different items, so the video and
    // the still over it are checked separately.
    ASSERT_GE(area.size(), 3);
    EXPECT_EQ(area.last().toObject()["kind"].toString(), "still");
    QJsonObject video = area[1].toObject();
    EXPECT_EQ(video["kind"].toString(), "video");
    // Turned by 90 degrees about its origin, a 640x480 picture at scale 1 covers 480 to the left
    // of x and 640 below y. From 470 and -90 that is -10 to 470 across and -90 to 550 down, which
    // centres it on 230, 230.
    EXPECT_EQ(video["rotation"].toDouble(), 90);
    EXPECT_EQ(video["x"].toDouble(), 470);
    EXPECT_EQ(video["y"].toDouble(), -90);
    for (const QJsonValue& voice : dump["playing"].toArray())
        EXPECT_NE(voice.toObject()["sound"].toString(), "ScanSnd");
    // While it scanned, the hum played.
    QString first = QString::fromStdString(run.out).split('\n').first();
    EXPECT_TRUE(first.contains("\"ScanSnd\""));
}

TEST(ScanboothScript, aPickedPictureIsFittedIntoThePictureArea)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath("wide.jpg");
    QImage(800, 600, QImage::Format_RGB32).save(picture, "JPEG");
    // Both ways of delivering the picture must end in the same placement.
    for (const char* pick : { "pick", "pick-async" }) {
        ProgramRun run = runScanbooth({ "--camera", "none" },
            "press femaleBtn\npress insertBtn\n" + std::string(pick) + " " + picture.toStdString() + "\nwait 10\ndump\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        QJsonArray area = run.lastDump()["videoCont"].toArray();
        ASSERT_EQ(area.size(), 2) << pick;
        QJsonObject placed = area[1].toObject();
        EXPECT_EQ(placed["kind"].toString(), "picture");
        EXPECT_DOUBLE_EQ(placed["x"].toDouble(), 0);
        // The 800x600 picture is scaled by 0.575 to 460x345. It fills the width of 460, and the
        // height left over is split evenly: (460 - 345) / 2 = 57.5.
        EXPECT_DOUBLE_EQ(placed["y"].toDouble(), 57.5);
        EXPECT_DOUBLE_EQ(placed["scaleX"].toDouble(), 0.575);
        EXPECT_TRUE(run.lastDump()["elements"].toObject()["scanBtn"].toObject()["shown"].toBool());
    }
}

TEST(ScanboothScript, aBadPictureIsALoadFailureThatChangesNothing)
{
    QTemporaryDir folder;
    // A real JPEG is made first so that half of its bytes give a file with a valid start and no
    // end.
    QImage(1200, 900, QImage::Format_RGB32).save(folder.filePath("whole.jpg"), "JPEG");
    QFile whole(folder.filePath("whole.jpg"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray jpeg = whole.readAll();
    // The file is closed when the lambda returns, so its bytes are written out before the program
    // is started.
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return folder.filePath(name).toStdString();
    };
    // The names keep picture extensions while the contents are cut off, empty or not a picture, so
    // a check of the extension alone would not pass this test. The last two are paths with no
    // readable file behind them.
    const std::string files[] = {
        write("truncated.jpg", jpeg.left(jpeg.size() / 2)),
        write("empty.png", QByteArray()),
        write("noise.jpg", QByteArray(4096, '\x5a')),
        write("words.png", "this is not a picture"),
        folder.path().toStdString(), // a folder
        folder.filePath("missing.jpg").toStdString(),
    };
    for (const std::string& file : files) {
        for (const char* pick : { "pick", "pick-async" }) {
            // The wait gives pick-async time to deliver its failure before the state is dumped.
            ProgramRun run = runScanbooth({ "--camera", "none" },
                "press maleBtn\npress insertBtn\n" + std::string(pick) + " " + file + "\nwait 50\ndump\n");
            ASSERT_EQ(run.exitCode, 0) << file << run.err;
            QJsonObject dump = run.lastDump();
            EXPECT_EQ(dump["videoCont"].toArray().size(), 1) << pick << " " << file; // only the area's artwork
            QJsonObject elements = dump["elements"].toObject();
            // Both buttons are still there and the scan button is not, so the user can pick again
            // or go on with the camera.
            EXPECT_TRUE(elements["insertBtn"].toObject()["shown"].toBool()) << file;
            EXPECT_TRUE(elements["makeBtn"].toObject()["shown"].toBool()) << file;
            EXPECT_FALSE(elements["scanBtn"].toObject()["shown"].toBool()) << file;
        }
    }
}

TEST(ScanboothScript, eachCountedPressClicksBeforeItsAdsOnTheFetchSchedule)
{
    QTemporaryDir folder;
    const QString trace = folder.filePath("trace.txt");
    ProgramRun run = runScanbooth({ "--ads", "sim", "--trace", trace, "--camera", "back:640x480" },
        // The second press shows an interstitial over the app; a press dismisses it.
        "wait 1500\npress maleBtn\npress makeBtn\npress-at 320 100\npress scanBtn\nwait 100\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QStringList lines;
    // Only ad events and click sounds are kept, which leaves the order between them as the thing
    // compared.
    for (const QString& line : readLines(trace)) {
        if (line.startsWith("ads.") || line.startsWith("sound.play ClickSnd"))
            lines << line;
    }
    // Three clicks answer the three named buttons; the press-at that dismisses the interstitial
    // adds none. The first click is followed by a fetch, the second by the crosspromo ad, and the
    // third by the advertising one and a new crosspromo fetch.
    const QStringList expected = {
        QString("ads.start ") + config::PUBLISHER_ID + " 0",
        "ads.fetch crosspromo",
        "ads.fetch advertising",
        "sound.play ClickSnd 0 1",
        "ads.fetch advertising",
        "sound.play ClickSnd 0 1",
        "ads.available crosspromo yes",
        "ads.show crosspromo",
        "sound.play ClickSnd 0 1",
        "ads.available advertising yes",
        "ads.show advertising",
        "ads.fetch crosspromo",
    };
    // Joined into one string, so a missing, extra or swapped line fails the comparison and the
    // message shows both sequences.
    EXPECT_EQ(lines.join('\n').toStdString(), expected.join('\n').toStdString());
}

TEST(ScanboothScript, aShareInTraditionalChineseWritesTheMessageAndTheScreenshot)
{
    QTemporaryDir folder;
    // The folder is named but not created here, so the program has to make it.
    const QString shares = folder.filePath("shares");
    // The 9000 ms let the scan finish, since the share button belongs to the result.
    ProgramRun run = runScanbooth({ "--lang", "zh-TW", "--share-dir", shares, "--size", "360x640" },
        "press maleBtn\npress makeBtn\npress scanBtn\nwait 9000\npress shareBtn\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QStringList text = readLines(shares + "/share-1.txt");
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(text[0].toStdString(), "message: 嘿!檢查這個有趣的應用程序。您可以通過以下鏈接下載：");
    EXPECT_EQ(text[1].toStdString(), std::string("link: ") + config::DOWNLOAD_LINK);
    EXPECT_TRUE(text.contains("title: Share with ..."));
    QImage shot(shares + "/share-1.png");
    // The screenshot has the display size given by --size.
    EXPECT_EQ(shot.size(), QSize(360, 640));
}

TEST(ScanboothScript, yesOnAnAndroidDeviceOpensThePlayStore)
{
    QTemporaryDir folder;
    const QString trace = folder.filePath("trace.txt");
    ProgramRun run = runScanbooth({ "--manufacturer", "Android Linux", "--trace", trace },
        "press feedback.feedbackButton\npress feedback.feedbackMenu.yes\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // contains compares whole lines, so the address must match to its last character.
    EXPECT_TRUE(readLines(trace).contains(QString("browser.open market://details?id=air.") + config::PLAY_APP_ID + "&reviewId=0"));
    EXPECT_FALSE(run.lastDump()["elements"].toObject()["feedback.feedbackMenu"].toObject()["shown"].toBool());
}

TEST(ScanboothProgram, exitsAfterItsFirstFrameWhenAskedAndSaysWhen)
{
    // Started directly, because runScanbooth would add a script and virtual time, and this run
    // must end by itself after drawing.
    const ProgramRun run = testsupport::runProgram({ SCANBOOTH_BINARY, { "--exit-after-first-frame", "--camera", "none" }, {}, {}, 60000 });
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    const QString out = QString::fromStdString(run.out);
    // Only the text around the number is checked, as the time differs from run to run.
    EXPECT_TRUE(out.startsWith("first-frame ")) << out.toStdString();
    EXPECT_TRUE(out.trimmed().endsWith(" ms")) << out.toStdString();
}

TEST(ScanboothScript, badInputIsAClearErrorAndANonZeroExit)
{
    struct Case {
        QStringList arguments;
        std::string script;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        { {}, "press maleBtn\npress nothingHere\n", 1, "script:2: press: no element 'nothingHere'" },
        { {}, "dance\n", 1, "script:1: unknown command 'dance'" },
        { {}, "pick /tmp/x.jpg\n", 1, "script:1: pick: no picker is open" },
        { {}, "wait soon\n", 1, "script:1: wait wants milliseconds" },
        { { "--size", "0x100" }, "", 2, "--size wants WxH" },
        { { "--camera", "side:640x480" }, "", 2, "--camera" },
        { { "--ads", "real" }, "", 2, "--ads wants sim" },
        { { "--bogus" }, "", 2, "unknown option '--bogus'" },
    };
    for (const Case& c : cases) {
        ProgramRun run = runScanbooth(c.arguments, c.script);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

}
