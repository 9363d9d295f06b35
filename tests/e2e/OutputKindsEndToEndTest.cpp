// The real program writing onto every kind of thing a path can name: `shot` replaces a file whole,
// writes into a device (a copy of /dev/null stays a device) and refuses a link, a folder or a
// block device with a line-numbered error; --log and --trace refuse the same kinds before the
// program starts, with exit 2. Whatever was at the path is still what it was.

#include "PathKinds.h"
#include "ProgramRun.h"

#include <QImage>

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using namespace pathkinds;

// The fixed --size is what the 90x160 check on a finished shot relies on, so the two must change
// together. A test's own options go in ahead of --script, and the script is passed as bytes with
// its length, so it can carry a NUL through to the program.
testsupport::ProgramRun run(const QStringList& arguments, const std::string& script)
{
    return testsupport::runProgram({ SCANBOOTH_BINARY, QStringList { "--virtual-time", "--camera", "none", "--size", "90x160" } + arguments
            + QStringList { "--script", "-" },
        QByteArray::fromStdString(script), {}, 60000 });
}

TEST(OutputKinds, shotReplacesFilesWholeWritesIntoDevicesAndRefusesTheRest)
{
    // Each kind gets a fresh folder, so nothing left by one kind can change the result for the
    // next.
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        Folder folder;
        const std::string path = folder.path("shot.png");
        kind.make(folder, path);
        // Taken after the kind is made and before the program runs, so any later difference is the
        // program's doing.
        const Seen before = seen(path);
        const testsupport::ProgramRun done = run({}, "shot " + path + "\n");
        switch (kind.outcome) {
        case Outcome::WrittenWhole:
            EXPECT_EQ(done.exitCode, 0) << done.err;
            // An absent or undecodable file loads as a null image of size 0x0, so this check fails
            // for those as well as for a wrong size.
            EXPECT_EQ(QImage(QString::fromStdString(path)).size(), QSize(90, 160));
            break;
        case Outcome::Streamed:
            EXPECT_EQ(done.exitCode, 0) << done.err;
            // The exit status alone would not show a device swapped for an ordinary file;
            // comparing what is at the path does.
            EXPECT_EQ(seen(path), before) << "the device was replaced";
            break;
        case Outcome::Refused:
            EXPECT_EQ(done.exitCode, 1);
            // The script is a single line, hence script:1, and the reason in the message comes
            // from the kind itself.
            EXPECT_NE(done.err.find("script:1: shot: '" + path + "' " + kind.refusedAs), std::string::npos) << done.err;
            EXPECT_EQ(seen(path), before);
            break;
        }
        // Stands outside the switch so that it holds for every outcome: a link may be replaced or
        // refused, but the file it points to, which holds its own name as text, must keep its
        // contents.
        if (before.target == "precious") {
            EXPECT_EQ(contents(folder.path("precious")), "precious") << "written through the link";
        }
    }
}

TEST(OutputKinds, aDeviceThatFailsTheWriteIsALineNumberedErrorAndStaysADevice)
{
    Folder folder;
    const std::string full = folder.path("full");
    // Character device 1:7 is Linux's /dev/full: it opens normally, but writes fail with ENOSPC,
    // the source of the "No space left on device" text below. Creating a device node needs
    // privilege, and without it the test stops here.
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    const Seen before = seen(full);
    const testsupport::ProgramRun done = run({}, "dump\nshot " + full + "\n");
    EXPECT_EQ(done.exitCode, 1);
    EXPECT_NE(done.err.find("script:2: shot: cannot write '" + full + "': No space left on device"), std::string::npos) << done.err;
    EXPECT_EQ(seen(full), before);
}

// A path ends at its first NUL, so "a<NUL>b.png" would be written as "a": the line is refused
// instead, and nothing at all is written.
TEST(OutputKinds, aFileNameHoldingANulIsALineNumberedErrorAndWritesNothing)
{
    for (const char* command : { "shot", "pick" }) {
        SCOPED_TRACE(command);
        Folder folder;
        // The NUL is added as a one-character std::string because a literal holding it would be
        // cut off there when converted from a C string.
        const testsupport::ProgramRun done = run({}, "dump\n" + std::string(command) + " " + folder.path("a") + std::string(1, '\0') + "b.png\n");
        EXPECT_EQ(done.exitCode, 1);
        EXPECT_NE(done.err.find("script:2: " + std::string(command) + ": a file name cannot hold a NUL byte"), std::string::npos) << done.err;
        // An empty folder rules out both the shortened name "a" and any leftover temporary file.
        EXPECT_TRUE(names(folder.path()).empty());
    }
}

TEST(OutputKinds, logAndTraceRefuseWhatTheyWouldNotWriteBeforeTheProgramStarts)
{
    struct Case {
        const char* option;
        const char* kind;
        int exitCode;
    };
    // A link to a character device is accepted while a link to a file is refused, so being a link
    // is not by itself the ground for refusal.
    const Case cases[] = {
        { "--log", "linkToAFile", 2 },
        { "--trace", "linkToNothing", 2 },
        { "--trace", "folder", 2 },
        { "--log", "blockDevice", 2 },
        { "--log", "characterDevice", 0 },
        { "--trace", "linkToACharacterDevice", 0 },
        { "--trace", "regularFile", 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.kind);
        const Kind* kind = nullptr;
        // Compared as std::string so that the text decides, not the pointers; a table name that
        // matches no kind leaves the pointer null and stops the test below.
        for (const Kind& k : kinds())
            kind = std::string(k.name) == c.kind ? &k : kind;
        ASSERT_NE(kind, nullptr);
        Folder folder;
        const std::string path = folder.path("out.txt");
        kind->make(folder, path);
        const Seen before = seen(path);
        const testsupport::ProgramRun done = run({ c.option, QString::fromStdString(path) }, "press maleBtn\n");
        EXPECT_EQ(done.exitCode, c.exitCode) << done.err;
        // Status 2 marks a bad option, unlike the 1 of a failing script line, and the message
        // names the option instead of a line number.
        if (c.exitCode == 2) {
            EXPECT_NE(done.err.find(std::string("scanbooth: ") + c.option + ": '" + path + "' " + kind->refusedAs), std::string::npos)
                << done.err;
            EXPECT_EQ(seen(path), before);
        } else if (kind->outcome == Outcome::Streamed) {
            EXPECT_EQ(seen(path), before);
        } else {
            EXPECT_NE(contents(path).find("timer.start"), std::string::npos) << "the trace is not in the file";
        }
        if (before.target == "precious") {
            EXPECT_EQ(contents(folder.path("precious")), "precious") << "written through the link";
        }
    }
}

TEST(OutputKinds, aShareFolderThatIsNoFolderIsAnOptionError)
{
    Folder folder;
    makeFile(folder.path("file"), "x");
    // The script is empty, so the failure can come only from the option.
    const testsupport::ProgramRun done = run({ "--share-dir", QString::fromStdString(folder.path("file")) }, "");
    EXPECT_EQ(done.exitCode, 2);
    EXPECT_NE(done.err.find("scanbooth: --share-dir: '" + folder.path("file") + "' is not a folder"), std::string::npos) << done.err;
    EXPECT_EQ(contents(folder.path("file")), "x");
}

}
