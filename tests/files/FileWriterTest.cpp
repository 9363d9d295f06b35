// The one writer against every kind of thing a path can name, made in a folder of the test's own
// (the tests run as root, so device nodes can be made there): what is written, what is refused,
// and that whatever was there is still what it was afterwards. Both ways of writing a whole file
// run: through an unnamed file, and through a named temporary.

#include "PathKinds.h"
#include "platform/files/FileWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace files::test {
namespace {

    namespace fs = std::filesystem;
    using namespace pathkinds;

    // One run of the suite: `unnamed` is handed to useUnnamedFiles, and `name` becomes the suffix
    // of the test's name.
    struct Way {
        const char* name;
        bool unnamed;
    };

    class FileWriterKinds : public ::testing::TestWithParam<Way> {
    protected:
        // The switch outlives the fixture, so TearDown puts it back to true for tests that do not
        // set it themselves.
        void SetUp() override { useUnnamedFiles(GetParam().unnamed); }
        void TearDown() override { useUnnamedFiles(true); }
    };

    TEST_P(FileWriterKinds, replacesFilesWholeStreamsIntoStreamsAndRefusesTheRestLeavingItAsItWas)
    {
        // Each kind gets a folder of its own, so nothing one round leaves can change the outcome
        // of the next.
        for (const Kind& kind : kinds()) {
            SCOPED_TRACE(kind.name);
            Folder folder;
            const std::string path = folder.path("out.png");
            kind.make(folder, path);
            // The state is taken before and after the write; comparing the two shows whether the
            // thing at the path was swapped, even where the write reported success.
            const Seen before = seen(path);
            const std::string beside = folder.path("precious");
            const WriteResult result = writeFile(path, "new picture");
            const Seen after = seen(path);
            switch (kind.outcome) {
            case Outcome::WrittenWhole:
                EXPECT_TRUE(result.ok()) << result.error();
                EXPECT_EQ(after.type, S_IFREG);
                EXPECT_EQ(contents(path), "new picture");
                break;
            case Outcome::Streamed:
                EXPECT_TRUE(result.ok()) << result.error();
                EXPECT_EQ(after, before) << "the stream was replaced";
                break;
            case Outcome::Refused:
                // An errorNumber of 0 tells a refusal, decided by the writer, from a system call
                // that failed.
                EXPECT_EQ(result.failure().errorNumber, 0); // refused, not failed
                EXPECT_EQ(result.error(), "'" + path + "' " + kind.refusedAs);
                EXPECT_EQ(after, before);
                break;
            }
            // Only some kinds put a "precious" file beside the path, so its contents are checked
            // only when the name is there. symlink_status looks at the name itself and does not
            // follow a link.
            if (fs::exists(fs::symlink_status(beside)))
                { EXPECT_EQ(contents(beside), "precious") << "written through a link"; }
            // Creating a file through a dangling link would make it where the link points, so this
            // name has to stay free.
            EXPECT_FALSE(fs::exists(fs::symlink_status(folder.path("nowhere"))));
            // rfind from position 0 gives 0 only when the name starts with the prefix; any other
            // name gives npos and passes.
            for (const std::string& name : names(folder.path()))
                EXPECT_NE(name.rfind(TEMPORARY_PREFIX, 0), 0u) << name << " was left";
        }
    }

    // A socket and a FIFO need something of the test's own open meanwhile.
    TEST_P(FileWriterKinds, aFifoIsWrittenIntoAndASocketRefused)
    {
        Folder folder;
        const std::string fifo = folder.path("pipe");
        // The reader has to be there before the write: opening a FIFO for writing blocks, or fails
        // when non-blocking, as long as nobody reads.
        FifoReader reader(fifo);
        const Seen fifoBefore = seen(fifo);
        EXPECT_TRUE(writeFile(fifo, "through the pipe").ok());
        EXPECT_EQ(reader.read(), "through the pipe");
        // Equal states show that the bytes went into the FIFO and that no regular file took its
        // name.
        EXPECT_EQ(seen(fifo), fifoBefore);

        const std::string socket = folder.path("socket");
        Socket bound(socket);
        const Seen socketBefore = seen(socket);
        ASSERT_EQ(socketBefore.type, S_IFSOCK);
        const WriteResult result = writeFile(socket, "x");
        EXPECT_EQ(result.failure().errorNumber, 0); // refused, not failed
        EXPECT_EQ(result.error(), "'" + socket + "' is a socket");
        EXPECT_EQ(seen(socket), socketBefore);
        // refusal gives the same text as the failed write without being handed contents, and an
        // empty string for a path that can be written.
        EXPECT_EQ(refusal(socket), result.error());
        EXPECT_EQ(refusal(fifo), "");
    }

    TEST_P(FileWriterKinds, keepingAnythingThereAnswersTakenAndWritesOnlyAFreeName)
    {
        for (const Kind& kind : kinds()) {
            SCOPED_TRACE(kind.name);
            Folder folder;
            const std::string path = folder.path("out.png");
            kind.make(folder, path);
            const Seen before = seen(path);
            // With Existing::Keep even the kinds that are otherwise replaced or streamed into
            // count as taken. Only a name with nothing there is written.
            const WriteResult result = writeFile(path, "new picture", Existing::Keep);
            if (!before.present) {
                EXPECT_TRUE(result.ok()) << result.error();
                EXPECT_EQ(contents(path), "new picture");
            } else {
                EXPECT_TRUE(nameTaken(result)) << result.error();
                EXPECT_EQ(seen(path), before);
            }
        }
    }

    TEST_P(FileWriterKinds, aReplacedFileKeepsItsModeAndItsOtherNamesKeepTheEarlierContents)
    {
        Folder folder;
        const std::string path = folder.path("log.txt");
        makeFile(path, "earlier", 0600);
        // The second hard link shows how the file is replaced. Truncating and rewriting it in
        // place would change both names; putting a new file at the path leaves "earlier" under the
        // other name.
        ASSERT_EQ(::link(path.c_str(), folder.path("other-name").c_str()), 0);
        ASSERT_TRUE(writeFile(path, "later").ok());
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The new file is a different inode, so the 0600 of the earlier one has to be carried
        // over; it does not come by itself.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_EQ(contents(path), "later");
        EXPECT_EQ(contents(folder.path("other-name")), "earlier");
    }

    TEST_P(FileWriterKinds, aNewFileGetsTheUmasksModeAndTheUmaskStaysAsItWas)
    {
        Folder folder;
        // A mask of 027 takes group write and all rights of others from 0666, which leaves the
        // 0640 expected below.
        const mode_t saved = ::umask(027);
        const WriteResult result = writeFile(folder.path("new.png"), "picture");
        // The umask can only be read by setting it, so this one call restores the saved mask and
        // tells what the writer left. It comes before the first ASSERT, which could otherwise
        // return with the test's mask still in force.
        const mode_t during = ::umask(saved);
        ASSERT_TRUE(result.ok()) << result.error();
        EXPECT_EQ(during, 027u);
        struct stat info {};
        ASSERT_EQ(::stat(folder.path("new.png").c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u);
    }

    TEST_P(FileWriterKinds, failuresSayWhyInOneLineAndLeaveNothing)
    {
        Folder folder;
        ::mknod(folder.path("full").c_str(), S_IFCHR | 0666, makedev(1, 7));
        EXPECT_EQ(writeFile(folder.path("full"), "x").error(), "cannot write '" + folder.path("full") + "': No space left on device");
        EXPECT_EQ(writeFile(folder.path("missing/out.png"), "x").error(),
            "cannot write '" + folder.path("missing/out.png") + "': No such file or directory");
        EXPECT_EQ(writeFile("", "x").error(), "no file was named");
        // The NUL is added as a std::string of one character because a literal would end there.
        // Handed to a system call, this path would be cut to "a" and name another file.
        EXPECT_EQ(writeFile(folder.path("a") + std::string(1, '\0') + "b.png", "x").error(), "cannot write: a file name cannot hold a NUL byte");
        makeFile(folder.path("file"), "file");
        // Here the parent exists but is a regular file, so the error is ENOTDIR and not that of
        // the missing folder above.
        EXPECT_EQ(writeFile(folder.path("file/out.png"), "x").failure().errorNumber, ENOTDIR);
        // Only the two entries the test made itself remain: none of the failed writes left a file
        // or a temporary.
        EXPECT_EQ(names(folder.path()), (std::vector<std::string> { "file", "full" }));
    }

    INSTANTIATE_TEST_SUITE_P(FileWriter, FileWriterKinds, ::testing::Values(Way { "unnamedFile", true }, Way { "namedTemporary", false }),
        [](const auto& info) { return std::string(info.param.name); });

    // A temporary that a killed write left behind goes with the next write into the folder, but
    // not while another writer may still be filling it.
    TEST(FileWriter, theNextWriteRemovesLeftoverTemporariesOnlyWhenNoOtherWriterIsAtWork)
    {
        // This test is outside the parameterized suite, so it goes through both ways itself and
        // has to set the switch back at the end.
        for (bool unnamed : { true, false }) {
            SCOPED_TRACE(unnamed ? "unnamed" : "named");
            useUnnamedFiles(unnamed);
            Folder folder;
            const std::string leftover = folder.path(std::string(TEMPORARY_PREFIX) + "killed");
            makeFile(leftover, "half a pic");
            makeFile(folder.path("out.png"), "earlier");
            {
                // A shared lock on the folder stands for another writer at work. Closing the
                // descriptor releases it, since no other descriptor shares this open.
                const int held = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
                ASSERT_EQ(::flock(held, LOCK_SH), 0);
                // The other writer's lock must not stop this write; it only keeps the leftover
                // from being removed.
                ASSERT_TRUE(writeFile(folder.path("out.png"), "picture").ok());
                EXPECT_TRUE(fs::exists(leftover)) << "removed while another writer was at work";
                ::close(held);
            }
            // The same write again, now with no lock held, takes the leftover away.
            ASSERT_TRUE(writeFile(folder.path("out.png"), "picture").ok());
            EXPECT_EQ(names(folder.path()), (std::vector<std::string> { "out.png" }));
        }
        useUnnamedFiles(true);
    }

    TEST(OutputFile, replacesAFileByANewOneThatGrowsAndWritesIntoStreams)
    {
        Folder folder;
        const std::string log = folder.path("log.txt");
        makeFile(log, "an earlier run's log\n");
        // The second name keeps the earlier log reachable, so the test can see that open made a
        // new file and did not empty the old one.
        ASSERT_EQ(::link(log.c_str(), folder.path("kept.txt").c_str()), 0);
        {
            auto file = OutputFile::open(log);
            ASSERT_TRUE(file) << file.error();
            EXPECT_EQ(contents(log), "") << "the new log starts empty";
            EXPECT_TRUE(file->write("one\n"));
            EXPECT_TRUE(file->write("two\n"));
            EXPECT_EQ(contents(log), "one\ntwo\n") << "each piece is there as soon as it is written";
        }
        EXPECT_EQ(contents(folder.path("kept.txt")), "an earlier run's log\n");

        const std::string fifo = folder.path("pipe");
        FifoReader reader(fifo);
        auto stream = OutputFile::open(fifo);
        ASSERT_TRUE(stream) << stream.error();
        EXPECT_TRUE(stream->write("line\n"));
        EXPECT_EQ(reader.read(), "line\n");
        // A reader that went away fails the write; the program goes on.
        reader.close();
        // Writing to a FIFO without a reader raises SIGPIPE, which by default ends the process;
        // the write has to come back with false instead.
        EXPECT_FALSE(stream->write("to nobody\n"));

        ::symlink("log.txt", folder.path("link").c_str());
        // The link leads to an ordinary file that could be written, yet the link itself is refused
        // and the log stays as it was.
        auto refused = OutputFile::open(folder.path("link"));
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error(), "'" + folder.path("link") + "' is a symbolic link");
        EXPECT_EQ(contents(log), "one\ntwo\n");
    }

}
}
