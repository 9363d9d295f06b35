// The program without its media module (the part that holds the sound device's output and the real
// cameras, opened after the first frame): it still runs, says why there is no sound, shows no
// camera, and its sounds still come to their ends.

#include "ProgramRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(MediaModule, aProgramWithoutItsMediaModuleRunsSilentWithNoCamera)
{
    // A copy of the program in a folder of its own, where no module lies beside it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = folder.filePath("scanbooth");
    ASSERT_TRUE(QFile::copy(SCANBOOTH_BINARY, program));
    // The click is about 60 ms long; on real time it ends only if something keeps the mix's time.
    const testsupport::ProgramRun run = testsupport::runProgram({ program, { "--script", "-" }, "press maleBtn\nwait 800\ndump\n" });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("media: the media module cannot be opened"), std::string::npos) << run.err;
    const QJsonObject dump = run.lastDump();
    EXPECT_EQ(dump["screen"].toInt(), 2);
    QStringList playing;
    for (const QJsonValue& voice : dump["playing"].toArray())
        playing << voice.toObject()["sound"].toString();
    EXPECT_EQ(playing, QStringList { "BackSnd" });
    for (const QJsonValue& content : dump["videoCont"].toArray())
        EXPECT_NE(content.toObject()["kind"].toString(), "video");
}

}
