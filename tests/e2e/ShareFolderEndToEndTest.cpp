// The real program sharing into a folder (--share-dir) when the disk fills up or the program is
// killed in the middle of writing a share: no file under a share's name is ever partial, and
// every share that fails says so.

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <thread>

namespace {

// Large enough that encoding one screenshot takes a while, so a kill can land inside it.
const QString LARGE_DISPLAY = "3000x5320";
constexpr int SHARES = 4;
constexpr int RUN_TIMEOUT_MS = 120000;

QString scriptWithShares(int shares)
{
    QString script = "press maleBtn\npress makeBtn\npress scanBtn\nwait 9000\n";
    for (int i = 0; i < shares; ++i)
        script += "press shareBtn\n";
    return script;
}

void start(QProcess& process, const QStringList& arguments, const QString& script)
{
    QStringList environment = QProcess::systemEnvironment();
    environment << "QT_QPA_PLATFORM=offscreen";
    process.setEnvironment(environment);
    process.start(SCANBOOTH_BINARY, QStringList { "--virtual-time", "--camera", "back:640x480", "--script", "-" } + arguments);
    // Written out now: the test runs no event loop that would write it later.
    process.waitForStarted(RUN_TIMEOUT_MS);
    process.write(script.toUtf8());
    process.waitForBytesWritten(RUN_TIMEOUT_MS);
    process.closeWriteChannel();
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Whether the process holds a file in `folder` open: a share being written.
bool writingInto(qint64 pid, const std::string& folder)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end; !error && it != end;
         it.increment(error)) {
        std::error_code unreadable;
        const std::string target = std::filesystem::read_symlink(it->path(), unreadable).string();
        if (!unreadable && target.rfind(folder + "/", 0) == 0)
            return true;
    }
    return false;
}

// What every file in a share folder must be: a whole picture or a whole text, or no share's at all.
void expectOnlyWholeShares(const QString& folder, const QSize& size)
{
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        const QString path = folder + "/" + name;
        if (name.endsWith(".png") && name.startsWith("share-")) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("0000000049454e44ae426082"))) << name.toStdString() << " has no end";
            QImageReader reader(path);
            EXPECT_EQ(reader.read().size(), size) << name.toStdString() << ": " << reader.errorString().toStdString();
        } else if (name.endsWith(".txt") && name.startsWith("share-")) {
            EXPECT_TRUE(readLines(path).contains("openIn: on")) << name.toStdString() << " is cut short";
        }
    }
}

// Sends `signal` to the program the moment it is seen with a file of `shares` open; false when it
// never was before it ended or the time ran out.
bool signalWhileWriting(QProcess& app, const QString& shares, int signal)
{
    const qint64 pid = app.processId();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(RUN_TIMEOUT_MS);
    while (app.state() == QProcess::Running && std::chrono::steady_clock::now() < deadline) {
        if (writingInto(pid, shares.toStdString())) {
            ::kill(pid_t(pid), signal);
            return true;
        }
        if (!app.waitForFinished(0)) // notices the end of the program
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

TEST(ShareFolderProgram, aKillWhileAShareIsWrittenLeavesNoPartialFileAndTheNextRunGoesOn)
{
    QTemporaryDir root;
    const QString shares = root.filePath("shares");
    QProcess app;
    start(app, { "--size", LARGE_DISPLAY, "--share-dir", shares }, scriptWithShares(SHARES));
    ASSERT_TRUE(app.waitForStarted());
    const bool caught = signalWhileWriting(app, shares, SIGKILL);
    app.waitForFinished(RUN_TIMEOUT_MS);
    ASSERT_TRUE(caught) << "the program was never seen writing a share; exit code " << app.exitCode();
    expectOnlyWholeShares(shares, QSize(3000, 5320));
    const QStringList left = QDir(shares).entryList(QDir::Files);

    // The next run leaves what the killed one finished alone and numbers after it.
    QProcess next;
    start(next, { "--size", "90x160", "--share-dir", shares }, scriptWithShares(1));
    ASSERT_TRUE(next.waitForFinished(RUN_TIMEOUT_MS));
    ASSERT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    int pictures = 0;
    for (const QString& name : QDir(shares).entryList({ "share-*.png" }, QDir::Files)) {
        const bool earlier = left.contains(name);
        EXPECT_EQ(QImageReader(shares + "/" + name).size(), earlier ? QSize(3000, 5320) : QSize(90, 160)) << name.toStdString();
        pictures += earlier ? 0 : 1;
    }
    EXPECT_EQ(pictures, 1);
}

TEST(ShareFolderProgram, aSigtermWhileAShareIsWrittenEndsTheProgramWithTheShareWholeAndNothingElseLeft)
{
    QTemporaryDir root;
    const QString shares = root.filePath("shares");
    QProcess app;
    start(app, { "--size", LARGE_DISPLAY, "--share-dir", shares }, scriptWithShares(SHARES));
    ASSERT_TRUE(app.waitForStarted());
    const bool caught = signalWhileWriting(app, shares, SIGTERM);
    ASSERT_TRUE(app.waitForFinished(RUN_TIMEOUT_MS));
    ASSERT_TRUE(caught) << "the program was never seen writing a share; exit code " << app.exitCode();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 128 + SIGTERM) << "the program was not ended by the signal";
    // The share being written when the signal came is finished; no temporary file stays behind,
    // and no share after it was begun.
    const QStringList left = QDir(shares).entryList(QDir::Files | QDir::System | QDir::Hidden);
    EXPECT_FALSE(left.isEmpty());
    EXPECT_LT(left.size(), 2 * SHARES) << "the program went on sharing after the signal";
    for (const QString& name : left)
        EXPECT_TRUE(QRegularExpression("^share-[0-9]+\\.(png|txt)$").match(name).hasMatch()) << name.toStdString() << " was left";
    expectOnlyWholeShares(shares, QSize(3000, 5320));
}

TEST(ShareFolderProgram, aFullDiskFailsEveryShareVisiblyAndLeavesNothing)
{
    QTemporaryDir root;
    const QString shares = root.filePath("shares");
    const QString trace = root.filePath("trace.txt");
    const QString log = root.filePath("log.txt");
    QProcess app;
    // A file-size limit stands in for a small disk: writes beyond it fail as on a full one.
    app.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit { 128 * 1024, 128 * 1024 };
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    start(app, { "--size", LARGE_DISPLAY, "--share-dir", shares, "--trace", trace, "--log", log }, scriptWithShares(2));
    ASSERT_TRUE(app.waitForFinished(RUN_TIMEOUT_MS));
    ASSERT_EQ(app.exitCode(), 0) << app.readAllStandardError().toStdString();
    EXPECT_EQ(QDir(shares).entryList(QDir::Files | QDir::System | QDir::Hidden), QStringList());
    EXPECT_EQ(readLines(trace).filter("share.failed write-failed").size(), 2);
    EXPECT_EQ(readLines(log).filter(QRegularExpression("^share failed: cannot write '.*/share-1\\.png': ")).size(), 2);
}

}
