// Only regular files are read: anything else that a picker may hand over (a named pipe with no
// writer, a device that never ends, a socket, a folder, a link to any of them, a file swapped or
// gone since it was picked) fails at once with its own reason, and nothing is read past the limit.

#include "platform/pictures/PictureDecoder.h"
#include "platform/pictures/PictureFile.h"
#include "platform/qt/picker/QtPictureLoader.h"

#include "DecodeChecks.h"
#include "EventLoop.h"
#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <functional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace pictures::test {
namespace {

    using pictures::PictureDecoder;

    // Opening such a pipe for reading in the ordinary way blocks until a writer comes, so a reader
    // that does not check first would hang the test. A failed mkfifo throws, so that a missing
    // fixture cannot pass for a refusal.
    std::string makeFifo(const FixtureDir& dir, const std::string& name)
    {
        const std::string path = dir.path(name);
        if (::mkfifo(path.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make a FIFO");
        return path;
    }

    std::string makeSocket(const FixtureDir& dir)
    {
        const std::string path = dir.path("picture.sock");
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // Equal length is refused too, which leaves room for the closing zero that the zeroed
        // address already holds.
        if (path.size() >= sizeof address.sun_path)
            throw std::runtime_error("the socket path is too long");
        std::copy(path.begin(), path.end(), address.sun_path);
        // Binding is what creates the file; nothing needs to listen on it.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot bind a socket");
        ::close(fd); // the socket file stays
        return path;
    }

    std::string makeLink(const FixtureDir& dir, const std::string& name, const std::string& target)
    {
        const std::string path = dir.path(name);
        // symlink does not look at its target, so a link to nothing can be made the same way.
        if (::symlink(target.c_str(), path.c_str()) != 0)
            throw std::runtime_error("cannot make a link");
        return path;
    }

    struct SpecialCase {
        const char* name;
        // Runs inside the test with that test's own folder and returns the path to decode, which
        // for the devices lies outside the folder.
        std::function<std::string(const FixtureDir&)> make;
        const char* reason;
    };

    // The links show that the kind of the target counts, not that of the link. The null device
    // would read as an empty file and the other two without end, yet all three must be refused as
    // devices. PathThroughAFile uses a regular file as a folder, which the system reports with a
    // different error than a missing name, and it must still give the same reason.
    const SpecialCase SPECIAL_FILES[] = {
        { "NamedPipeWithNoWriter", [](const FixtureDir& d) { return makeFifo(d, "photo.jpg"); }, "a named pipe, not a picture" },
        { "EndlessZeros", [](const FixtureDir&) { return std::string("/dev/zero"); }, "a device, not a picture" },
        { "EndlessNoise", [](const FixtureDir&) { return std::string("/dev/urandom"); }, "a device, not a picture" },
        { "EmptyDevice", [](const FixtureDir&) { return std::string("/dev/null"); }, "a device, not a picture" },
        { "Socket", [](const FixtureDir& d) { return makeSocket(d); }, "a socket, not a picture" },
        { "Folder", [](const FixtureDir& d) { return d.makeFolder("album.jpg"); }, "a folder, not a picture" },
        { "LinkToAPipe", [](const FixtureDir& d) { return makeLink(d, "link.jpg", makeFifo(d, "pipe")); }, "a named pipe, not a picture" },
        { "LinkToZeros", [](const FixtureDir& d) { return makeLink(d, "zeros.jpg", "/dev/zero"); }, "a device, not a picture" },
        { "DanglingLink", [](const FixtureDir& d) { return makeLink(d, "gone.jpg", d.path("nothing")); }, "no such file" },
        { "Missing", [](const FixtureDir& d) { return d.path("never-written.jpg"); }, "no such file" },
        { "PathThroughAFile", [](const FixtureDir& d) { return d.write("plain", "x") + "/photo.jpg"; }, "no such file" },
    };

    class SpecialFile : public testing::TestWithParam<SpecialCase> { };

    TEST_P(SpecialFile, IsRefusedAtOnceWithItsOwnReason)
    {
        FixtureDir dir;
        const std::string path = GetParam().make(dir);
        const pictures::DecodedPicture result = PictureDecoder(1024).decodeFile(path);
        EXPECT_TRUE(refusedWith(result, GetParam().reason));
    }

    // The case names become part of the test names, so they must be unique and made of letters and
    // digits.
    INSTANTIATE_TEST_SUITE_P(Files, SpecialFile, testing::ValuesIn(SPECIAL_FILES),
        [](const testing::TestParamInfo<SpecialCase>& info) { return std::string(info.param.name); });

    TEST(PictureFile, ReadsNoMoreThanTheLimit)
    {
        FixtureDir dir;
        const std::string path = dir.write("ten.bin", QByteArray(10, 'x'));
        // The limit is inclusive: 10 bytes pass a limit of 10, and the same file fails a limit of
        // 9.
        const pictures::FileBytes whole = pictures::readRegularFile(path, 10);
        ASSERT_TRUE(whole.ok()) << whole.error();
        EXPECT_EQ(whole->size(), 10);
        const pictures::FileBytes over = pictures::readRegularFile(path, 9);
        ASSERT_FALSE(over.ok());
        EXPECT_NE(over.error().find("too large"), std::string::npos) << over.error();
        // An empty file is a good read here. Turning it down as a picture is left to the decoder.
        const pictures::FileBytes empty = pictures::readRegularFile(dir.write("empty", {}), 9);
        ASSERT_TRUE(empty.ok()) << empty.error();
        EXPECT_TRUE(empty->isEmpty());
    }

    TEST(PictureFile, ShowsOddBytesOfANameEscaped)
    {
        EXPECT_EQ(pictures::printablePath("/tmp/photo.jpg"), "/tmp/photo.jpg");
        // These two bytes are valid UTF-8 and stay as they are; the lone byte in the next check is
        // not, and is written out in hex.
        EXPECT_EQ(pictures::printablePath("/tmp/caf\xc3\xa9.jpg"), "/tmp/caf\xc3\xa9.jpg");
        EXPECT_EQ(pictures::printablePath("/tmp/caf\xe9.jpg"), "/tmp/caf\\xe9.jpg");
        // Control bytes are escaped so that a name cannot break a line or steer a terminal. The
        // backslash is doubled, so a real one cannot be mistaken for the start of an escape.
        EXPECT_EQ(pictures::printablePath("a\nb\x1b[2Jc\\"), "a\\x0ab\\x1b[2Jc\\\\");
        EXPECT_EQ(pictures::printablePath("\xc0\xaf overlong"), "\\xc0\\xaf overlong");
        // Valid UTF-8 this time, but the character reverses the order of the text after it, so it
        // is escaped as well.
        EXPECT_EQ(pictures::printablePath("right-to-left \xe2\x80\xae"), "right-to-left \\xe2\\x80\\xae");
    }

    // The picker's answer and the load are apart in time: what is there at the load counts.


    struct ChangeCase {
        const char* name;
        // Changes the picked file after the pick; answers part of the reason the load must give.
        std::function<const char*(const FixtureDir&, const std::string&)> change;
    };

    // Each change works on the name photo.jpg, the one the test writes, so the picked path then
    // leads to the new thing. The old file has to go first, because a pipe or folder cannot be
    // made under a name still in use.
    const ChangeCase CHANGES[] = {
        { "Vanished",
            [](const FixtureDir&, const std::string& path) {
                QFile::remove(QString::fromStdString(path));
                return "no such file";
            } },
        { "BecameAPipe",
            [](const FixtureDir& d, const std::string& path) {
                QFile::remove(QString::fromStdString(path));
                makeFifo(d, "photo.jpg");
                return "a named pipe";
            } },
        { "BecameAFolder",
            [](const FixtureDir& d, const std::string& path) {
                QFile::remove(QString::fromStdString(path));
                d.makeFolder("photo.jpg");
                return "a folder";
            } },
    };

    class ChangedAfterThePick : public testing::TestWithParam<ChangeCase> { };

    TEST_P(ChangedAfterThePick, IsALoadFailure)
    {
        // Both ways of loading must look at the file when they load and not rely on what was
        // picked.
        for (bool async : { false, true }) {
            SCOPED_TRACE(async ? "async" : "sync");
            FixtureDir dir;
            const std::string path = dir.write("photo.jpg", encode(quadrants(64, 48), "jpeg"));
            const char* reason = GetParam().change(dir, path);
            qtplatform::QtPictureLoader loader;
            std::unique_ptr<platform::PictureLoad> load = loader.makePictureLoad();
            // The reason is read through the concrete type. The cast is unchecked and holds as
            // long as the Qt loader makes loads of this class.
            auto* qtLoad = static_cast<qtplatform::QtPictureLoad*>(load.get());
            int failed = 0;
            load->subscribeFailed([&failed] { ++failed; });
            load->load({ path, async });
            // The background load reports through the event loop, so the test must turn it until
            // the failure arrives. The synchronous load has its result ready when load returns.
            if (async) {
                ASSERT_TRUE(testsupport::spinUntil([&] { return failed > 0; }));
            }
            // A failed load leaves no size behind, so a caller that looks at the width finds 0.
            EXPECT_EQ(load->width(), 0);
            EXPECT_NE(qtLoad->error().find(reason), std::string::npos) << qtLoad->error();
        }
    }

    INSTANTIATE_TEST_SUITE_P(Changes, ChangedAfterThePick, testing::ValuesIn(CHANGES),
        [](const testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}
}
