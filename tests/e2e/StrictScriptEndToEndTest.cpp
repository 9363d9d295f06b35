// Scripts are strict: what a script cannot mean (a source that is no script, an endless line, a
// press of something the user could not press, a number that is not one) is a clear error with
// its line and a non-zero exit, never a silent nothing or a press of something else.

#include "ProgramRun.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace {

using Finished = testsupport::ProgramRun;

// The options are given as they stand, after --virtual-time.
Finished runProgram(const QStringList& arguments, const std::string& input = {})
{
    return testsupport::runProgram(
        { SCANBOOTH_BINARY, QStringList { "--virtual-time" } + arguments, QByteArray::fromStdString(input), {}, 60000 });
}

// The script goes to the program's standard input, which "--script -" reads; there is no camera,
// so no case depends on one.
Finished runScript(const std::string& script)
{
    return runProgram({ "--camera", "none", "--script", "-" }, script);
}

// One script and how the program must fail on it. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct ErrorCase {
    const char* name;
    std::string script;
    int exitCode;
    const char* message;
};

class ScriptError : public testing::TestWithParam<ErrorCase> { };

TEST_P(ScriptError, isALineNumberedMessageAndExitOne)
{
    const ErrorCase& c = GetParam();
    const Finished run = runScript(c.script);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // Runs for every case, but it is ControlBytesAreEscaped whose script carries a raw escape
    // byte: the message has to repeat it as the four characters \x1b.
    EXPECT_EQ(run.err.find('\x1b'), std::string::npos) << "a control byte reached the terminal";
}

const ErrorCase SCRIPT_ERRORS[] = {
    { "HiddenControl", "press maleBtn\npress scanBtn\n", 1, "script:2: press: 'scanBtn' is hidden" },
    { "HiddenPromptButton", "press feedback.feedbackMenu.yes\n", 1, "script:1: press: 'feedback.feedbackMenu.yes' is hidden" },
    { "AbsentElement", "press maleBtn\npress nothingHere\n", 1, "script:2: press: no element 'nothingHere'" },
    { "WaitNotANumber", "wait NaN\n", 1, "script:1: wait wants milliseconds" },
    { "WaitForever", "wait inf\n", 1, "script:1: wait wants milliseconds" },
    { "WaitBackwards", "wait -5\n", 1, "script:1: wait wants milliseconds" },
    { "PressAtNotANumber", "press-at NaN inf\n", 1, "script:1: press-at wants two finite numbers" },
    { "PressAtInfinity", "press-at 10 -inf\n", 1, "script:1: press-at wants two finite numbers" },
    { "LineBeyondTheLimit", "dump\n" + std::string(70000, 'a') + "\ndump\n", 1, "script:2: the line is longer than 65536 bytes" },
    { "ControlBytesAreEscaped", "press \x1b[31mred\x07\n", 1, "script:1: press: no element '\\x1b[31mred\\x07'" },
};

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptError, testing::ValuesIn(SCRIPT_ERRORS),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(StrictScript, aLineAtTheLimitIsRead)
{
    // The comment line is 2 + 65534 = 65536 bytes, exactly the limit, with the newline not
    // counted. One byte more would be the error that LineBeyondTheLimit expects.
    const Finished run = runScript("# " + std::string(65534, 'x') + "\ndump\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The dump after the long line has run, so that line was passed over as a comment and did not
    // end the script.
    EXPECT_NE(run.out.find("\"screen\""), std::string::npos);
}

struct OptionCase {
    const char* name;
    QStringList arguments;
    const char* message;
};

class OptionError : public testing::TestWithParam<OptionCase> { };

// Exit code 2 tells a bad command line from a script that fails while it runs, which gives 1.
TEST_P(OptionError, isAnOptionErrorAndExitTwo)
{
    const Finished run = runProgram(GetParam().arguments);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

// The two camera cases hold the same pair in both orders, since the contradiction must be found
// whichever comes first.
const OptionCase OPTION_ERRORS[] = {
    { "EmptyScript", { "--script", "" }, "--script wants a file" },
    { "FolderScript", { "--script", "/tmp" }, "'/tmp' is a folder, not a script" },
    { "EndlessDevice", { "--script", "/dev/zero" }, "'/dev/zero' is a device, not a script" },
    { "MissingScript", { "--script", "/nonexistent/script.txt" }, "--script: cannot read '/nonexistent/script.txt'" },
    { "NoCameraThenACamera", { "--camera", "none", "--camera", "back:640x480" }, "--camera none cannot be given together with a camera" },
    { "ACameraThenNoCamera", { "--camera", "back:640x480", "--camera", "none" }, "--camera none cannot be given together with a camera" },
};

INSTANTIATE_TEST_SUITE_P(Options, OptionError, testing::ValuesIn(OPTION_ERRORS),
    [](const testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST(StrictScript, aNamedPipeIsAScript)
{
    QTemporaryDir folder;
    const std::string fifo = folder.filePath("commands").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The program opens the pipe for reading, which waits for this writer.
    std::thread writer([&fifo] {
        // Opening a FIFO for writing waits until a reader has it open, so this needs its own
        // thread: done before runProgram on the test's thread, it would wait for good.
        const int fd = ::open(fifo.c_str(), O_WRONLY);
        const std::string commands = "press maleBtn\ndump\n";
        if (fd >= 0) {
            // Closing after the write is what ends the script, as the reader then meets end of
            // file.
            [[maybe_unused]] const ssize_t wrote = ::write(fd, commands.data(), commands.size());
            ::close(fd);
        }
    });
    const Finished run = runProgram({ "--camera", "none", "--script", QString::fromStdString(fifo) });
    writer.join();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\"screen\":2"), std::string::npos) << run.out;
}

}
