// A handful of the corpus through the real program, as a user of the desktop host would pick them:
// the in-process runs cover every file, this checks that the program's own wiring of the picker
// ends the same way.

#include "CorpusFiles.h"
#include "ProgramRun.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

namespace corpus {
namespace {

    QJsonObject pickWithTheProgram(const std::string& pick, const std::string& path)
    {
        const std::string script = "press maleBtn\npress insertBtn\n" + pick + " " + path + "\nwait 10\ndump\n";
        const testsupport::ProgramRun run = testsupport::runProgram({ SCANBOOTH_BINARY,
            { "-platform", "offscreen", "--virtual-time", "--camera", "none", "--script", "-" }, QByteArray::fromStdString(script) });
        if (!run.finished)
            return {};
        EXPECT_EQ(run.exitCode, 0) << path << run.err;
        return run.lastDump();
    }

    struct SmokeCase {
        const char* package;
        const char* file; // below the package's root
        bool placed;
        double placedW, placedH; // the placed picture's size as shown in the picture area
    };

    TEST(ProgramSmoke, aFewCorpusFilesEndAsInProcess)
    {
        const SmokeCase cases[] = {
            { "golang-github-disintegration-imaging-dev", "testdata/orientation_6.jpg", true, 460 * 50 / 70.0, 460 },
            { "golang-github-disintegration-imaging-dev", "testdata/orientation_3.jpg", true, 460 * 50 / 70.0, 460 },
            { "golang-1.19-src", "png/testdata/pngsuite/basn3p08.png", true, 460, 460 },
            // Its later scans are cut but it still ends properly: a coarse but whole picture.
            { "golang-1.19-src", "testdata/video-001.progressive.truncated.jpeg", true, 460, 460 * 103 / 150.0 },
            { "golang-1.19-src", "png/testdata/invalid-trunc.png", false, 0, 0 },
            { "golang-1.19-src", "png/testdata/pngsuite/basn3p08.sng", false, 0, 0 },
            { "gdk-pixbuf-tests", "test-images/fail/bug784903-overflow-dimensions.tiff", false, 0, 0 },
            { "gdk-pixbuf-tests", "test-images/fail/hang_114.gif", false, 0, 0 },
            { "gdk-pixbuf-tests", "test-images/gif-test-suite/255-codes.conf", false, 0, 0 },
        };
        int ran = 0;
        for (const SmokeCase& c : cases) {
            const CorpusSource* source = corpusSource(c.package);
            if (!packageInstalled(*source))
                continue;
            const std::string path = source->root + "/" + c.file;
            for (const char* pick : { "pick", "pick-async" }) {
                SCOPED_TRACE(std::string(pick) + " " + path);
                ++ran;
                const QJsonObject dump = pickWithTheProgram(pick, path);
                const QJsonArray area = dump["videoCont"].toArray();
                const QJsonObject elements = dump["elements"].toObject();
                ASSERT_EQ(area.size(), c.placed ? 2 : 1);
                EXPECT_EQ(elements["insertBtn"].toObject()["shown"].toBool(), !c.placed);
                EXPECT_EQ(elements["makeBtn"].toObject()["shown"].toBool(), !c.placed);
                EXPECT_EQ(elements["scanBtn"].toObject()["shown"].toBool(), c.placed);
                if (!c.placed)
                    continue;
                EXPECT_EQ(area[1].toObject()["kind"].toString(), "picture");
                EXPECT_NEAR(area[1].toObject()["w"].toDouble(), c.placedW, 1e-6);
                EXPECT_NEAR(area[1].toObject()["h"].toDouble(), c.placedH, 1e-6);
            }
        }
        if (ran == 0)
            GTEST_SKIP() << "none of the corpus packages is installed (`make deps` installs them)";
    }

}
}
