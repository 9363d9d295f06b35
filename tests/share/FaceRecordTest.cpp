// The record of the system's faces in the cache folder: a later run in a language the bundled faces
// lack adds the remembered faces alone; any record that does not hold (missing, corrupt, of another
// language, naming a file that is gone or changed) sends the run to the system's configuration as
// before, and the record is written again. Either way the share message shows every character.
// Each run is a process of its own (the font set-up is once per process): this program run again
// with --child.

#include "host/Host.h"
#include "platform/qt/services/FontConfiguration.h"
#include "share/ShareMessages.h"
#include "Glyphs.h"
#include "SimulatedHost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <fcntl.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>

namespace {

const char* program = nullptr;

// The program's host on a simulated device in `language`, keeping its rasters and its record of the
// system's faces in the cache folder, as the program does.
host::HostOptions cachingHost(const char* language)
{
    host::HostOptions options = simulatedHostIn(language);
    options.rasterCache = true;
    return options;
}

// One start of the program's host in `language`, with the cache folder the parent gave: which way
// the system's faces came, and how many of the share message's characters show no glyph.
int child(const char* language)
{
    host::Host host(cachingHost(language));
    if (!host.start())
        return 3;
    const std::string_view message = share::shareMessage(language);
    const QString text = QString::fromUtf8(message.data(), qsizetype(message.size()));
    std::cout << (qtplatform::systemFacesRemembered() ? "remembered" : qtplatform::systemFacesAdded() ? "system" : "bundled") << " "
              << missingGlyphs(text, QFont()) << " " << missingGlyphs(text, QFont("DejaVu Sans", 12, QFont::Bold)) << std::endl;
    // A whole frame, which waits for the first screen's rasters: a host that goes while they are
    // still being made on the drawing threads has them saved into its cache after it is gone.
    if (host.renderDisplay().isNull())
        return 4;
    // The record is written after the first frame, on the writer the host joins when it goes.
    host.frameDrawn();
    return 0;
}

// Hosts that end right after they start, while the first screen's rasters are still being made on
// the drawing threads: each raster is saved into the host's cache as it is made, so the cache must
// outlive whatever is still making them.
int earlyEnds()
{
    for (int run = 0; run < 8; ++run) {
        host::Host host(cachingHost("en"));
        if (!host.start())
            return 3;
    }
    return 0;
}

struct ChildRun {
    std::string way; // remembered, system or bundled
    int missing = -1;
    int missingBold = -1;
};

ChildRun runIn(const QString& cache, const char* language)
{
    QProcess process;
    QStringList environment = QProcess::systemEnvironment();
    environment << "QT_QPA_PLATFORM=offscreen" << "XDG_CACHE_HOME=" + cache;
    process.setEnvironment(environment);
    process.start(program, { "--child", language });
    ChildRun run;
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        process.kill();
        ADD_FAILURE() << "the child ended with " << process.exitCode() << ": " << process.readAllStandardError().toStdString();
        return run;
    }
    std::istringstream out(process.readAllStandardOutput().toStdString());
    out >> run.way >> run.missing >> run.missingBold;
    return run;
}

std::string readAll(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return { std::istreambuf_iterator<char>(in), {} };
}

void writeAll(const QString& path, const std::string& bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

// A copy of the system's face, which the record can name and the case can then change.
std::string copyOf(const std::string& face, const QString& folder)
{
    const QString copy = folder + "/copy-of-face.ttf";
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(QString::fromStdString(face), copy));
    return copy.toStdString();
}

struct RecordCase {
    const char* name;
    // Puts the record (or none) at `record` before the run; `valid` is the record a first run wrote,
    // `face` the face it names, `folder` the case's own.
    std::function<void(const QString& record, const std::string& valid, const std::string& face, const QString& folder)> make;
    const char* way; // how the run then gets the system's faces
};

// The face at `path` as it is now, as the record would name it; for a file that is no face, the
// family and style of `claimed`.
qtplatform::RememberedFace faceNow(const std::string& path, const qtplatform::RememberedFace& claimed = {})
{
    if (std::optional<qtplatform::RememberedFace> face = qtplatform::rememberedFaceAt(path))
        return *face;
    struct stat about {};
    stat(path.c_str(), &about);
    return { path, int64_t(about.st_size), int64_t(about.st_mtim.tv_sec) * 1000000000 + about.st_mtim.tv_nsec, 0, claimed.family, claimed.style };
}

// Puts the file's time of change back to what `face` remembers.
void keepTime(const std::string& path, const qtplatform::RememberedFace& face)
{
    const timespec times[2] = { { 0, UTIME_OMIT }, { face.changedNs / 1000000000, long(face.changedNs % 1000000000) } };
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Every copy of the family's name in a face file's bytes, in ASCII and in UTF-16 big-endian as the
// name table holds it, with another first letter; `count` says how many.
std::string withFamilyRenamed(std::string bytes, const std::string& family, int& count)
{
    std::string wide;
    for (const char c : family)
        wide += std::string { '\0', c };
    for (const std::string& name : { family, wide }) {
        for (size_t at = bytes.find(name); at != std::string::npos; at = bytes.find(name, at + name.size())) {
            bytes[at + (name == wide ? 1 : 0)] = 'X';
            ++count;
        }
    }
    return bytes;
}

// A copy of the face, named by the record as it is, then changed by `change` with its time of
// change kept as the record remembers it.
void changedInPlace(const QString& record, const std::string& face, const QString& folder,
    const std::function<void(const std::string& copy, const qtplatform::RememberedFace& remembered)>& change)
{
    const std::string copy = copyOf(face, folder);
    const qtplatform::RememberedFace remembered = faceNow(copy);
    writeAll(record, qtplatform::faceRecord("zh-TW", { remembered }));
    change(copy, remembered);
    keepTime(copy, remembered);
}

// The face named by a valid record, found by the first run.
qtplatform::RememberedFace systemFace(const std::string& valid)
{
    return qtplatform::rememberedFaces(valid, "zh-TW")->front();
}

const RecordCase CASES[] = {
    { "missing", [](const QString&, const std::string&, const std::string&, const QString&) { }, "system" },
    { "as written", [](const QString& record, const std::string& valid, const std::string&, const QString&) { writeAll(record, valid); },
        "remembered" },
    { "empty", [](const QString& record, const std::string&, const std::string&, const QString&) { writeAll(record, ""); }, "system" },
    { "not a record", [](const QString& record, const std::string&, const std::string&, const QString&) { writeAll(record, "\x89PNG\r\n\x1a\n garbage\n"); },
        "system" },
    { "cut short", [](const QString& record, const std::string& valid, const std::string&, const QString&) { writeAll(record, valid.substr(0, valid.size() - 5)); },
        "system" },
    { "no faces", [](const QString& record, const std::string&, const std::string&, const QString&) { writeAll(record, qtplatform::faceRecord("zh-TW", {})); },
        "system" },
    { "a size that is no number",
        [](const QString& record, const std::string& valid, const std::string&, const QString&) {
            std::string bytes = valid;
            bytes.insert(bytes.find('\n', bytes.find("language")) + 1, "x");
            writeAll(record, bytes);
        },
        "system" },
    { "another language",
        [](const QString& record, const std::string&, const std::string& face, const QString&) { writeAll(record, qtplatform::faceRecord("zh-CN", { faceNow(face) })); },
        "system" },
    { "a copy of the face, unchanged",
        [](const QString& record, const std::string&, const std::string& face, const QString& folder) {
            writeAll(record, qtplatform::faceRecord("zh-TW", { faceNow(copyOf(face, folder)) }));
        },
        "remembered" },
    { "the face gone",
        [](const QString& record, const std::string&, const std::string& face, const QString& folder) {
            const std::string copy = copyOf(face, folder);
            writeAll(record, qtplatform::faceRecord("zh-TW", { faceNow(copy) }));
            std::remove(copy.c_str());
        },
        "system" },
    { "the face changed in time",
        [](const QString& record, const std::string&, const std::string& face, const QString& folder) {
            const std::string copy = copyOf(face, folder);
            writeAll(record, qtplatform::faceRecord("zh-TW", { faceNow(copy) }));
            const timespec times[2] = { { 0, UTIME_OMIT }, { 1000000000, 0 } };
            utimensat(AT_FDCWD, copy.c_str(), times, 0);
        },
        "system" },
    { "the face changed in size",
        [](const QString& record, const std::string&, const std::string& face, const QString& folder) {
            changedInPlace(record, face, folder, [](const std::string& copy, const qtplatform::RememberedFace&) {
                std::ofstream(copy, std::ios::binary | std::ios::app) << "more";
            });
        },
        "system" },
    // The same size and time of change, and its letters still there, yet no longer the face: the
    // family its names give is another.
    { "the face's names changed in place",
        [](const QString& record, const std::string&, const std::string& face, const QString& folder) {
            changedInPlace(record, face, folder, [](const std::string& copy, const qtplatform::RememberedFace& remembered) {
                int renamed = 0;
                const std::string bytes = withFamilyRenamed(readAll(QString::fromStdString(copy)), remembered.family, renamed);
                EXPECT_GT(renamed, 0);
                std::fstream(copy, std::ios::binary | std::ios::in | std::ios::out) << bytes;
                EXPECT_NE(faceNow(copy).family, remembered.family);
            });
        },
        "system" },
    // The same size and time of change, yet no longer the face: its tables are overwritten.
    { "the face damaged in place",
        [](const QString& record, const std::string&, const std::string& face, const QString& folder) {
            changedInPlace(record, face, folder, [](const std::string& copy, const qtplatform::RememberedFace&) {
                std::fstream(copy, std::ios::binary | std::ios::in | std::ios::out) << std::string(4096, '\0');
            });
        },
        "system" },
    { "another face of the same size and time, claimed to be the system's",
        [](const QString& record, const std::string& valid, const std::string&, const QString& folder) {
            const QString other = folder + "/DejaVuSans.ttf";
            EXPECT_TRUE(QFile::copy(SCANBOOTH_FONT_DIR "/DejaVuSans.ttf", other));
            qtplatform::RememberedFace claimed = faceNow(other.toStdString());
            claimed.family = systemFace(valid).family;
            claimed.style = systemFace(valid).style;
            writeAll(record, qtplatform::faceRecord("zh-TW", { claimed }));
        },
        "system" },
    { "a face that holds no Chinese",
        [](const QString& record, const std::string&, const std::string&, const QString& folder) {
            // A real face, added, yet the message does not show with it.
            const QString other = folder + "/DejaVuSans.ttf";
            EXPECT_TRUE(QFile::copy(SCANBOOTH_FONT_DIR "/DejaVuSans.ttf", other));
            writeAll(record, qtplatform::faceRecord("zh-TW", { faceNow(other.toStdString()) }));
        },
        "system" },
    { "a file that is no face",
        [](const QString& record, const std::string&, const std::string&, const QString& folder) {
            const QString other = folder + "/not-a-face.ttf";
            writeAll(other, "not a face at all");
            writeAll(record, qtplatform::faceRecord("zh-TW", { faceNow(other.toStdString(), { "", 0, 0, 0, "Droid Sans Fallback", "Regular" }) }));
        },
        "system" },
    { "a FIFO in the face's place",
        [](const QString& record, const std::string& valid, const std::string&, const QString& folder) {
            const std::string fifo = (folder + "/fifo.ttf").toStdString();
            ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
            qtplatform::RememberedFace claimed = systemFace(valid);
            claimed.path = fifo;
            writeAll(record, qtplatform::faceRecord("zh-TW", { claimed }));
        },
        "system" },
};

TEST(FaceRecord, aRecordThatDoesNotHoldSendsTheRunToTheSystemsConfigurationAndTheTextShows)
{
    // A first run finds the faces through the system's configuration and remembers them.
    QTemporaryDir first;
    ASSERT_TRUE(first.isValid());
    const ChildRun found = runIn(first.path(), "zh-TW");
    EXPECT_EQ(found.way, "system");
    EXPECT_EQ(found.missing, 0);
    const QString firstRecord = QString::fromStdString(qtplatform::faceRecordPath(first.path().toStdString() + "/scanbooth", "zh-TW"));
    const std::string valid = readAll(firstRecord);
    const std::optional<std::vector<qtplatform::RememberedFace>> faces = qtplatform::rememberedFaces(valid, "zh-TW");
    ASSERT_TRUE(faces) << "no record written: '" << valid << "'";
    ASSERT_FALSE(faces->empty());
    const std::string face = faces->front().path;

    for (const RecordCase& c : CASES) {
        SCOPED_TRACE(c.name);
        QTemporaryDir cache;
        ASSERT_TRUE(cache.isValid());
        ASSERT_TRUE(QDir(cache.path()).mkpath("scanbooth"));
        const QString record = QString::fromStdString(qtplatform::faceRecordPath(cache.path().toStdString() + "/scanbooth", "zh-TW"));
        c.make(record, valid, face, cache.path());
        const ChildRun run = runIn(cache.path(), "zh-TW");
        EXPECT_EQ(run.way, c.way);
        EXPECT_EQ(run.missing, 0);
        EXPECT_EQ(run.missingBold, 0);
        // A record that did not hold is written again, as the first run wrote it.
        if (std::string(c.way) == "system") {
            EXPECT_EQ(readAll(record), valid);
        }
    }
}

TEST(FaceRecord, languagesTheBundledFacesHoldNeitherReadNorWriteARecord)
{
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const ChildRun run = runIn(cache.path(), "ru");
    EXPECT_EQ(run.way, "bundled");
    EXPECT_EQ(run.missing, 0);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(qtplatform::faceRecordPath(cache.path().toStdString() + "/scanbooth", "ru"))));
}

TEST(FaceRecord, theRecordNamesEachFaceWithItsSizeTimeIndexFamilyAndStyle)
{
    const std::vector<qtplatform::RememberedFace> faces { { "/a/b c.ttf", 12, 3456, 1, "Some Sans", "Bold" } };
    EXPECT_EQ(qtplatform::faceRecord("zh-TW", faces), "scanbooth system faces 2\nlanguage zh-tw\n12 3456 1\tSome Sans\tBold\t/a/b c.ttf\n");
    // The file is not there, so the record does not hold.
    EXPECT_FALSE(qtplatform::rememberedFaces(qtplatform::faceRecord("zh-TW", faces), "zh-TW"));
}

}

TEST(RasterCache, outlivesTheRastersOfAHostThatEndsBeforeItsFirstFrame)
{
    QTemporaryDir cache;
    for (int round = 0; round < 3; ++round) {
        // Each round starts with an empty folder, so every raster is made and saved, not read.
        QDir(cache.path()).removeRecursively();
        QDir().mkpath(cache.path());
        QProcess process;
        QStringList environment = QProcess::systemEnvironment();
        environment << "QT_QPA_PLATFORM=offscreen" << "XDG_CACHE_HOME=" + cache.path();
        process.setEnvironment(environment);
        process.start(program, { "--early-ends" });
        ASSERT_TRUE(process.waitForFinished(60000));
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "crashed: " << process.readAllStandardError().toStdString();
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    program = argv[0];
    // As the program does, before the application object.
    qtplatform::useOwnFontConfiguration();
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return child(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "--early-ends") == 0)
        return earlyEnds();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
