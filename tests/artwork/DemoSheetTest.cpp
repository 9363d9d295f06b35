#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// `make demo` is how the artwork is judged by eye: the tour must get through every step, and every
// sheet must come out as a picture.
TEST(DemoSheets, theTourAndTheArtworkSheetAreWritten)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess process;
    QStringList environment = QProcess::systemEnvironment();
    environment << "QT_QPA_PLATFORM=offscreen";
    process.setEnvironment(environment);
    process.start(SCANBOOTH_BINARY, { "--demo", folder.path() });
    ASSERT_TRUE(process.waitForStarted(60000)) << "scanbooth did not start: " << process.errorString().toStdString();
    if (!process.waitForFinished(240000)) {
        process.kill();
        FAIL() << "the demo did not finish";
    }
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    QStringList pictures = QDir(folder.path()).entryList({ "[0-9][0-9].png" }, QDir::Files, QDir::Name);
    EXPECT_FALSE(pictures.isEmpty()) << "the tour wrote no pictures";
    pictures << "contact-sheet.png" << "artwork-sheet.png" << "focus-sheet.png" << "picture-area-sheet.png" << "language-sheet.png";
    for (const QString& name : pictures)
        EXPECT_FALSE(QImage(folder.filePath(name)).isNull()) << name.toStdString() << " is missing or not a picture";
}

}
