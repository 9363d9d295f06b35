// The --share-dir writer: what a folder of shares looks like after shares that succeed, shares
// into a folder that already holds files and symlinks, and shares that fail.

#include "platform/qt/share/DesktopShareService.h"

#include "platform/display/drawing/Picture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qtplatform::DesktopShareService;

// One object takes both kinds of output but keeps them apart, so a test can check the trace and
// the log each for itself. `count` compares whole lines, not parts of them.
struct Lines final : public platform::Trace, public platform::DebugLog {
    void line(std::string_view text) override { trace.emplace_back(text); }
    void write(std::string_view text) override { log.emplace_back(text); }
    std::vector<std::string> trace;
    std::vector<std::string> log;
    int count(const std::string& text) const { return int(std::count(trace.begin(), trace.end(), text)); }
};

// Opaque noise, which PNG cannot squeeze: its file is about as large as its pixels.
display::Picture noise(int width, int height)
{
    display::Picture picture(width, height, 0xff000000);
    // The fixed seed gives the same pixels on each run, so two pictures of one size are identical.
    std::mt19937 random(7);
    uint32_t* pixels = picture.premultipliedData();
    for (int i = 0; i < width * height; ++i)
        pixels[i] = 0xff000000 | (random() & 0xffffff);
    return picture;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QStringList listing(const QString& folder)
{
    // System and Hidden bring in dangling symlinks and dot files, so a forgotten temporary or a
    // link shows up in the comparisons. The order is by name.
    return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// Writes beyond `bytes` into any file fail as on a full disk (EFBIG, with the signal that would
// end the process ignored), until the guard goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &_saved);
        rlimit limit = _saved;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the soft
        // limit again without privileges.
        limit.rlim_cur = bytes;
        // The signal is ignored before the limit is lowered, so no write can meet the limit while
        // the signal still ends the process. The destructor goes the other way round for the same
        // reason.
        _previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _previous);
    }

private:
    rlimit _saved {};
    void (*_previous)(int) = nullptr;
};

// The superuser writes into read-only folders; as it, the test acts as nobody until the guard goes.
class ActingAsNobody {
public:
    // For an ordinary user this does nothing. For root only the effective user changes; the saved
    // one stays root, which is what lets the destructor switch back.
    ActingAsNobody()
    {
        if (geteuid() == 0)
            _switched = seteuid(65534) == 0;
    }
    ~ActingAsNobody()
    {
        if (_switched && seteuid(0) != 0)
            std::abort(); // the rest of the run would test the wrong thing
    }

private:
    bool _switched = false;
};

// Public, so the cases of a table can set the folder up through the fixture.
class ShareFolder : public testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(_root.isValid());
        folder = _root.filePath("shares");
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    void share(DesktopShareService& service, const display::Picture& picture, std::string_view message = "Hey!")
    {
        service.share(message, picture, "https://example.invalid/app", platform::ShareOptions {});
    }

    std::unique_ptr<DesktopShareService> service(const QString& path)
    {
        // Each call makes a new service, which stands for a new run of the program. `lines` serves
        // as both trace and log, and the fixture keeps it alive longer than the service.
        return std::make_unique<DesktopShareService>(path.toStdString(), "en", lines, lines);
    }

    QString inRoot(const QString& name) const { return _root.filePath(name); }
    // The temporary folder itself, open to every user, for tests that act as nobody.
    void openRootToEveryone() const { chmod(_root.path().toLocal8Bit().constData(), 0755); }

    QTemporaryDir _root;
    QString folder;
    Lines lines;
};

TEST_F(ShareFolder, aShareWritesTheScreenshotAndItsTextUnderTheNextNumber)
{
    const display::Picture picture = noise(40, 30);
    auto shares = service(folder);
    share(*shares, picture);
    share(*shares, picture);
    EXPECT_EQ(listing(folder), (QStringList { "share-1.png", "share-1.txt", "share-2.png", "share-2.txt" }));
    const QImage written(folder + "/share-2.png");
    ASSERT_EQ(written.size(), QSize(40, 30));
    // The noise is opaque, so premultiplied and plain colours are the same and the pixels can be
    // compared directly.
    EXPECT_EQ(written.pixel(3, 4), picture.pixel(3, 4));
    EXPECT_TRUE(contents(folder + "/share-1.txt").startsWith("message: Hey!\nlink: https://example.invalid/app\n"));
    // Readable by others, as a file the user saved would be; a temporary file alone would be private.
    EXPECT_TRUE(QFile(folder + "/share-1.png").permissions() & QFile::ReadOther);
    EXPECT_EQ(lines.count("share.share en 27 40x30"), 2);
    EXPECT_TRUE(lines.log.empty());
}

TEST_F(ShareFolder, numberingContinuesAfterTheHighestShareAlreadyThereAndOverwritesNothing)
{
    struct Case {
        QStringList existing;
        const char* written; // the name of the next share's picture
    };
    // A name counts only if it is wholly "share-", digits and ".png" or ".txt".
    // 18446744073709551615 is the largest 64-bit number, and one more would wrap to 0; it and the
    // longer number are passed over, so share-3 leads to share-4.
    const Case cases[] = {
        { {}, "share-1.png" },
        { { "share-1.png", "share-1.txt", "share-2.png", "share-2.txt" }, "share-3.png" },
        { { "share-2.txt" }, "share-3.png" }, // a half of an earlier share counts too
        { { "share-9.png", "share-10.txt" }, "share-11.png" }, // by number, not by spelling
        { { "share-007.png" }, "share-8.png" },
        { { "share-4.png.Xa81kq", "share-5.jpg", "share-x.png", "notes.txt", "share-.png" }, "share-1.png" },
        { { "share-18446744073709551615.png", "share-99999999999999999999.png", "share-3.png" }, "share-4.png" },
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        // Each file holds its own name, so the check at the end would notice one that was
        // overwritten or swapped with another.
        for (const QString& name : c.existing)
            writeFile(dir.filePath(name), "earlier " + name.toUtf8());
        auto shares = service(dir.path());
        share(*shares, noise(8, 8));
        QStringList expected = c.existing;
        expected << c.written << QString(c.written).replace(".png", ".txt");
        // `listing` sorts by name, so the expected names need the same order.
        expected.sort();
        EXPECT_EQ(listing(dir.path()), expected) << c.written;
        for (const QString& name : c.existing)
            EXPECT_EQ(contents(dir.filePath(name)), "earlier " + name.toUtf8()) << name.toStdString();
    }
}

TEST_F(ShareFolder, aNewRunContinuesAfterTheEarlierRunsShares)
{
    const display::Picture first = noise(16, 16), second = noise(20, 10);
    share(*service(folder), first);
    share(*service(folder), first);
    const QByteArray earlier = contents(folder + "/share-2.png");
    // The third service has to find shares 1 and 2 in the folder itself. Its picture has another
    // size, so share-3 can be told from the earlier ones.
    share(*service(folder), second);
    EXPECT_EQ(contents(folder + "/share-2.png"), earlier);
    EXPECT_EQ(QImage(folder + "/share-3.png").size(), QSize(20, 10));
}

TEST_F(ShareFolder, symlinksAreNeverWrittenThrough)
{
    const QString target = inRoot("precious.txt");
    writeFile(target, "keep me");
    ASSERT_TRUE(QFile::link(target, folder + "/share-1.txt"));
    // One that leads nowhere yet: writing through it would make a file where it points.
    ASSERT_TRUE(QFile::link(inRoot("nowhere.png"), folder + "/share-2.png"));

    // Both links take up their numbers, the dangling one included, so the share goes to 3 and
    // neither link is touched.
    share(*service(folder), noise(8, 8));
    EXPECT_EQ(contents(target), "keep me");
    EXPECT_FALSE(QFile::exists(inRoot("nowhere.png")));
    EXPECT_EQ(QFileInfo(folder + "/share-1.txt").symLinkTarget(), target);
    EXPECT_TRUE(QFileInfo(folder + "/share-3.png").isFile());
    EXPECT_TRUE(QFileInfo(folder + "/share-3.txt").isFile());
}

TEST_F(ShareFolder, aFailedShareLeavesNothingBehindAndSaysWhyOnce)
{
    struct Case {
        const char* what;
        const char* reason;
        std::function<QString(ShareFolder&)> prepare; // makes the situation and gives the folder to write into
        display::Picture picture;
        std::string message = "Hey!";
    };
    // The guards live outside the table because they are set in `prepare` and must still hold
    // during the share; the lambdas reach them by reference.
    std::unique_ptr<FileSizeLimit> limit;
    std::unique_ptr<ActingAsNobody> nobody;
    const Case cases[] = {
        { "the path is a file", qtplatform::reasonWord(qtplatform::ShareFailure::NotAFolder),
            [](ShareFolder& t) {
                writeFile(t.inRoot("file"), "x");
                return t.inRoot("file");
            },
            noise(8, 8) },
        { "the folder cannot be made", qtplatform::reasonWord(qtplatform::ShareFailure::NoFolder),
            [](ShareFolder& t) {
                // A regular file stands where a parent folder would have to be, so no folder can
                // be made below it.
                writeFile(t.inRoot("blocker"), "x");
                return t.inRoot("blocker/shares");
            },
            noise(8, 8) },
        { "a read-only folder", qtplatform::reasonWord(qtplatform::ShareFailure::NotWritable),
            [&nobody](ShareFolder& t) {
                // The order matters: both modes are changed while the test still owns the folders,
                // and only then does it become nobody. Without the opened root, nobody could not
                // even reach the folder.
                t.openRootToEveryone();
                chmod(t.folder.toLocal8Bit().constData(), 0555);
                nobody = std::make_unique<ActingAsNobody>();
                return t.folder;
            },
            noise(8, 8) },
        { "a full disk during the picture", qtplatform::reasonWord(qtplatform::ShareFailure::WriteFailed),
            [&limit](ShareFolder& t) {
                // 256 x 256 pixels with three random bytes each are 196608 bytes, well over the
                // limit of 65536, so the picture's own write fails.
                limit = std::make_unique<FileSizeLimit>(64 * 1024);
                return t.folder;
            },
            noise(256, 256) },
        { "a full disk during the text", qtplatform::reasonWord(qtplatform::ShareFailure::WriteFailed),
            [&limit](ShareFolder& t) {
                // The 2 x 2 picture fits under the limit and the text of 102400 bytes does not.
                // The failure comes at the second file, and the picture already written has to go
                // as well.
                limit = std::make_unique<FileSizeLimit>(64 * 1024);
                return t.folder;
            },
            noise(2, 2), std::string(100 * 1024, 'm') },
        { "an empty screenshot", qtplatform::reasonWord(qtplatform::ShareFailure::NoScreenshot), [](ShareFolder& t) { return t.folder; }, display::Picture() },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShareFolder& t = *this;
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        lines = {};
        const QString path = c.prepare(t);
        // For a path that is a file or cannot exist, both listings are empty.
        const QStringList before = listing(path);
        auto shares = service(path);
        share(*shares, c.picture, c.message);
        // The guards go before anything is checked, so their limits do not affect the test's own
        // work. The chmod needs the folder's owner back, and the next round needs a folder it can
        // empty.
        limit.reset();
        nobody.reset();
        chmod(folder.toLocal8Bit().constData(), 0755);
        EXPECT_EQ(listing(path), before);
        EXPECT_EQ(lines.count(std::string("share.failed ") + c.reason), 1);
        EXPECT_EQ(lines.trace.size(), 2u) << "one share.share and one share.failed";
        ASSERT_EQ(lines.log.size(), 1u);
        EXPECT_EQ(lines.log[0].rfind("share failed: ", 0), 0u) << lines.log[0];
    }
}

TEST_F(ShareFolder, aFolderThatIsMissingIsMade)
{
    const QString deep = inRoot("a/b/shares");
    share(*service(deep), noise(8, 8));
    EXPECT_EQ(listing(deep), (QStringList { "share-1.png", "share-1.txt" }));
    EXPECT_TRUE(lines.log.empty());
}

TEST_F(ShareFolder, aShareAfterAFailureStillGetsTheNextFreeNumber)
{
    auto shares = service(folder);
    share(*shares, noise(8, 8));
    {
        // The block ends the limit before the third share. The failed one must not use up a
        // number, so the third becomes share-2, even though the same service made all of them.
        FileSizeLimit limit(64 * 1024);
        share(*shares, noise(256, 256));
    }
    share(*shares, noise(8, 8));
    EXPECT_EQ(listing(folder), (QStringList { "share-1.png", "share-1.txt", "share-2.png", "share-2.txt" }));
    EXPECT_EQ(lines.count("share.failed write-failed"), 1);
}

}
