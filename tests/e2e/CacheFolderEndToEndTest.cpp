// The real program's cache folder ($XDG_CACHE_HOME/scanbooth) is anyone's to plant things in. A FIFO
// or a link at a raster's name neither holds up the first frame nor keeps the program from ending
// on the first SIGTERM, nothing is written through a link into a FIFO or a device, and a cache
// folder that is a link to someone else's folder costs them none of their files: the program then
// runs without a cache.

#include "PathKinds.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using namespace pathkinds;
namespace fs = std::filesystem;

constexpr int GUARD_MS = 60000; // only against a hang; nothing here measures time

class CacheFolderRun : public testing::Test {
protected:
    std::string cacheFolder() const { return _home.path("scanbooth"); }

    // The program started with the test's own cache folder and no session bus.
    void start(QProcess& process, const QStringList& arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_CACHE_HOME", QString::fromStdString(_home.path()));
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString(_home.path()));
        environment.remove("DBUS_SESSION_BUS_ADDRESS");
        process.setProcessEnvironment(environment);
        process.start(SCANBOOTH_BINARY, QStringList { "--camera", "none" } + arguments);
        ASSERT_TRUE(process.waitForStarted(GUARD_MS));
    }

    // A start-up measurement's run to its end: its exit status, or -1 when it did not end.
    int firstFrameRun() const
    {
        QProcess process;
        start(process, { "--exit-after-first-frame" });
        if (!process.waitForFinished(GUARD_MS)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    std::vector<std::string> rasters() const
    {
        std::vector<std::string> out;
        for (const std::string& name : names(cacheFolder())) {
            if (name.ends_with(".raster"))
                out.push_back(name);
        }
        return out;
    }

    Folder _home;
    Folder _elsewhere;
};

TEST_F(CacheFolderRun, plantedFifosAndLinksAtRasterNamesHoldNothingUpAndAreReplaced)
{
    ASSERT_EQ(firstFrameRun(), 0);
    const std::vector<std::string> written = rasters();
    ASSERT_GE(written.size(), 3u);
    const std::string fifo = cacheFolder() + "/" + written[0];
    const std::string toFifo = cacheFolder() + "/" + written[1];
    const std::string toDevice = cacheFolder() + "/" + written[2];
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    FifoReader reader(_elsewhere.path("fifo"));
    fs::remove(toFifo);
    fs::create_symlink(_elsewhere.path("fifo"), toFifo);
    ASSERT_EQ(::mknod(_elsewhere.path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    fs::remove(toDevice);
    fs::create_symlink(_elsewhere.path("null"), toDevice);

    ASSERT_EQ(firstFrameRun(), 0) << "the first frame waited on a FIFO";
    EXPECT_EQ(reader.read(), "") << "a raster went into a FIFO through a link";
    EXPECT_EQ(seen(_elsewhere.path("null")).type, mode_t(S_IFCHR));
    // The rasters those names should hold were made and put in their place.
    for (const std::string& path : { fifo, toFifo, toDevice })
        EXPECT_EQ(seen(path).type, mode_t(S_IFREG)) << path;
}

TEST_F(CacheFolderRun, aFifoAtARastersNameKeepsNoPersonsRunFromEndingOnTheFirstSigterm)
{
    ASSERT_EQ(firstFrameRun(), 0);
    const std::vector<std::string> written = rasters();
    ASSERT_FALSE(written.empty());
    const std::string fifo = cacheFolder() + "/" + written[0];
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    QProcess process;
    const QString trace = QString::fromStdString(_home.path("trace.txt"));
    start(process, { "--trace", trace });
    QElapsedTimer waited;
    waited.start();
    auto drawn = [&] {
        QFile file(trace);
        return file.open(QIODevice::ReadOnly) && file.readAll().split('\n').contains("frame");
    };
    while (!drawn() && waited.elapsed() < GUARD_MS && process.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(drawn()) << "no first frame";
    ::kill(pid_t(process.processId()), SIGTERM);
    const bool ended = process.waitForFinished(GUARD_MS);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    ASSERT_TRUE(ended) << "one SIGTERM did not end the program";
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 128 + SIGTERM);
}

TEST_F(CacheFolderRun, aCacheFolderThatIsALinkToAnotherFolderCostsItNothing)
{
    // Someone else's folder of large, old *.raster files, and the cache folder a link to it.
    const std::string theirs = _elsewhere.path("theirs");
    fs::create_directory(theirs);
    const std::string bytes(4 * 1024 * 1024, 'x');
    for (int i = 0; i < 16; ++i) {
        const std::string path = theirs + "/" + std::to_string(i) + ".raster";
        makeFile(path, bytes);
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(24 * (i + 1)));
    }
    const std::vector<std::string> before = names(theirs);
    fs::create_directory_symlink(theirs, cacheFolder());

    ASSERT_EQ(firstFrameRun(), 0);
    ASSERT_EQ(firstFrameRun(), 0);
    EXPECT_EQ(names(theirs), before);
    for (const std::string& name : before)
        EXPECT_EQ(fs::file_size(theirs + "/" + name), bytes.size()) << name;
    EXPECT_TRUE(fs::is_symlink(cacheFolder()));
}

}
