// File names are the system's bytes, not text: a name that is not UTF-8 (a camera's Latin-1 folder,
// a broken copy) works for every option and command that names a file, and reaches the file system
// unchanged. The program is started with those bytes in its arguments, as a shell would start it.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// A byte that starts no UTF-8 character, and one that is valid Latin-1 but not UTF-8.
const std::string ODD = "\xff\xe9";

bool exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeAll(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Runs the program with exactly these argument bytes; standard output and error go to files.
int runWithBytes(const std::vector<std::string>& arguments, const std::string& out, const std::string& err)
{
    std::vector<char*> argv;
    std::string program = SCANBOOTH_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OddNames, workForEveryFileTheProgramReadsOrWrites)
{
    QTemporaryDir folder;
    const std::string dir = folder.path().toStdString() + "/album-" + ODD;
    ASSERT_EQ(::mkdir(dir.c_str(), 0755), 0);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder.filePath("plain.jpg")));
    ASSERT_EQ(::rename(folder.filePath("plain.jpg").toStdString().c_str(), (dir + "/photo-" + ODD + ".jpg").c_str()), 0);

    const std::string script = dir + "/script-" + ODD + ".txt";
    writeAll(script,
        "press maleBtn\npress insertBtn\npick " + dir + "/photo-" + ODD + ".jpg\nwait 10\npress scanBtn\nwait 9000\npress shareBtn\nshot " + dir
            + "/shot-" + ODD + ".png\n");
    const std::string log = dir + "/log-" + ODD + ".txt";
    const std::string trace = dir + "/trace-" + ODD + ".txt";
    const std::string shares = dir + "/shares-" + ODD;
    const std::string out = folder.filePath("out.txt").toStdString(), err = folder.filePath("err.txt").toStdString();

    const int status = runWithBytes(
        { "--virtual-time", "--camera", "none", "--script", script, "--log", log, "--trace", trace, "--share-dir", shares }, out, err);
    ASSERT_EQ(status, 0) << readAll(err);
    EXPECT_TRUE(exists(log));
    ASSERT_TRUE(exists(trace));
    EXPECT_NE(readAll(trace).find("picture.loaded 64x48"), std::string::npos) << readAll(trace);
    EXPECT_TRUE(exists(shares + "/share-1.png"));
    EXPECT_TRUE(exists(shares + "/share-1.txt"));
    EXPECT_TRUE(exists(dir + "/shot-" + ODD + ".png"));
}

TEST(OddNames, areEscapedInMessages)
{
    QTemporaryDir folder;
    const std::string missing = folder.path().toStdString() + "/gone-" + ODD + "\x1b[2J.txt";
    const std::string out = folder.filePath("out.txt").toStdString(), err = folder.filePath("err.txt").toStdString();
    EXPECT_NE(runWithBytes({ "--script", missing }, out, err), 0);
    const std::string message = readAll(err);
    EXPECT_NE(message.find("gone-\\xff\\xe9\\x1b[2J.txt"), std::string::npos) << message;
    EXPECT_EQ(message.find('\x1b'), std::string::npos);
}

}
