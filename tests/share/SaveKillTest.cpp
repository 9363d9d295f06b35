// The share sheet's Save killed at every 5 ms of its run, in a process of its own: what is left in
// the pictures folder is the whole picture or nothing, under no other name. Where whole files go
// through a named temporary (file systems without unnamed files), a kill may leave that temporary;
// the next save removes it.

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int STEP_MS = 5;
constexpr int WRITING_STEP_US = 500;
// Runs whose writing was over before the test saw it, tried again before a run counts as done.
constexpr int MOST_UNSEEN = 20;
// Far beyond any save here; a guard against a loop that never sees the save finish.
constexpr int MOST_STEPS = 2000;

struct Killed {
    bool finished = false; // the save was done before the kill
    bool started = false; // the child said it was ready
    bool seenWriting = false; // the kill waited for the writing, and saw it
};

// Whether the process holds a file in `folder` open: the save is writing.
bool writingInto(pid_t pid, const std::string& folder)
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

// When the kill comes: `afterMs` after the child said it was ready (never, when negative), or,
// with `whileWritingUs` set, that many microseconds after it was first seen writing into
// `pictures`.
struct KillAt {
    int afterMs = -1;
    int whileWritingUs = -1;
    std::string pictures {};
};

// Starts the child, waits for its "ready" and kills it as `at` says.
Killed saveAndKill(const QString& home, const char* way, const KillAt& at)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const QByteArray path = home.toLocal8Bit();
        ::execl(SCANBOOTH_SAVE_CHILD, SCANBOOTH_SAVE_CHILD, path.constData(), way, static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    Killed killed;
    char buffer[6] = {};
    killed.started = ::read(out[0], buffer, sizeof buffer) == 6;
    if (at.afterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(at.afterMs));
        ::kill(child, SIGKILL);
    } else if (at.whileWritingUs >= 0) {
        int status = 0;
        bool ended = false;
        while (!(killed.seenWriting = writingInto(child, at.pictures)) && !(ended = ::waitpid(child, &status, WNOHANG) == child)) { }
        if (ended) {
            // Never seen writing, and already reaped: its id may belong to another process now.
            ::close(out[0]);
            killed.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            return killed;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(at.whileWritingUs));
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(out[0]);
    killed.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return killed;
}

// Every file in the folder is a whole picture under a save's name, or `temporaries` allows the
// writer's named temporaries. Answers how many whole pictures there are.
int expectWholePicturesOnly(const QString& folder, bool temporaries)
{
    int whole = 0;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (temporaries && name.startsWith(".scanbooth-partial-"))
            continue;
        EXPECT_TRUE(name.startsWith("scanbooth-") && name.endsWith(".png")) << name.toStdString() << " was left";
        QImageReader reader(folder + "/" + name);
        const QImage picture = reader.read();
        EXPECT_EQ(picture.size(), QSize(900, 900)) << name.toStdString() << ": " << reader.errorString().toStdString();
        whole += picture.size() == QSize(900, 900) ? 1 : 0;
    }
    return whole;
}

class SaveKilled : public testing::TestWithParam<const char*> { };

TEST_P(SaveKilled, atEveryMomentLeavesTheWholePictureOrNothing)
{
    const bool unnamed = std::string(GetParam()) == "unnamed";
    int kills = 0;
    int inTheFolder = 0; // kills after the save had made its folder: in the writing itself
    int temporariesLeft = 0;
    for (int step = 0; step < MOST_STEPS; ++step) {
        SCOPED_TRACE("killed " + std::to_string(step * STEP_MS) + " ms into the save");
        QTemporaryDir home;
        const QString pictures = home.filePath("Pictures");
        const Killed killed = saveAndKill(home.path(), GetParam(), { step * STEP_MS });
        ASSERT_TRUE(killed.started) << "the saving process did not start";
        const int whole = expectWholePicturesOnly(pictures, !unnamed);
        EXPECT_LE(whole, 1);
        if (killed.finished) {
            EXPECT_EQ(whole, 1) << "the save said it was done";
            break;
        }
        ++kills;
        if (!QDir(pictures).exists())
            continue;
        ++inTheFolder;
        temporariesLeft += QDir(pictures).entryList({ ".scanbooth-partial-*" }, QDir::Files | QDir::Hidden).size();
        // The next save clears what a kill left, and adds a whole picture of its own.
        if (!unnamed) {
            ASSERT_TRUE(saveAndKill(home.path(), GetParam(), {}).finished);
            EXPECT_EQ(expectWholePicturesOnly(pictures, false), whole + 1);
        }
    }
    std::printf("%d kills during a save (%s), %d of them after its folder was made, %d temporaries left\n", kills, GetParam(), inTheFolder,
        temporariesLeft);
    EXPECT_GT(kills, 10) << "the save was too quick for the kills to land in it";
}

// The writing itself takes a few milliseconds at the end of the save, which the steps above may
// miss: these kills come the moment the save is seen holding a file in the folder, and at every
// half millisecond after, until it is done before the kill.
TEST_P(SaveKilled, whileWritingLeavesTheWholePictureOrNothing)
{
    const bool unnamed = std::string(GetParam()) == "unnamed";
    int kills = 0;
    int temporariesLeft = 0;
    int unseen = 0;
    for (int step = 0; step < MOST_STEPS; ++step) {
        SCOPED_TRACE("killed " + std::to_string(step * WRITING_STEP_US) + " us into the writing");
        QTemporaryDir home;
        const QString pictures = home.filePath("Pictures");
        const Killed killed = saveAndKill(home.path(), GetParam(), { -1, step * WRITING_STEP_US, pictures.toStdString() });
        ASSERT_TRUE(killed.started) << "the saving process did not start";
        if (!killed.seenWriting && ++unseen <= MOST_UNSEEN) {
            --step; // on a busy machine the look at its files can miss the whole writing: again
            continue;
        }
        const int whole = expectWholePicturesOnly(pictures, !unnamed);
        EXPECT_LE(whole, 1);
        if (killed.finished) {
            EXPECT_EQ(whole, 1) << "the save said it was done";
            break;
        }
        ++kills;
        temporariesLeft += QDir(pictures).entryList({ ".scanbooth-partial-*" }, QDir::Files | QDir::Hidden).size();
        if (!unnamed) {
            ASSERT_TRUE(saveAndKill(home.path(), GetParam(), {}).finished);
            EXPECT_EQ(expectWholePicturesOnly(pictures, false), whole + 1);
        }
    }
    std::printf("%d kills while writing (%s), %d temporaries left\n", kills, GetParam(), temporariesLeft);
    EXPECT_GT(kills, 0);
}

INSTANTIATE_TEST_SUITE_P(Saves, SaveKilled, testing::Values("unnamed", "named"));

}
