/*
 * Checks how the host splits and reads its command line, with small tables of arguments and
 * expected results. One test takes Qt's options out of an argv and compares what remains; the
 * other parses camera options and looks only at the error text. The tests share no state.
 */
#include "host/options/Options.h"
#include "host/options/QtArguments.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> hostArgumentsOf(std::vector<const char*> argv)
{
    // hostArguments takes a whole argv, so a program name goes first; the expected lists show that
    // it is not handed back.
    argv.insert(argv.begin(), "scanbooth");
    return host::hostArguments(int(argv.size()), argv.data());
}

TEST(HostArguments, leaveQtItsOwnOptionsWithTheirValues)
{
    struct Case {
        std::vector<const char*> argv;
        std::vector<std::string> host;
    };
    // A value may follow its option or sit behind "=", one dash or two are alike, and a last
    // -platform without its value is dropped too.
    const Case cases[] = {
        { { "-platform", "offscreen", "--seed", "3" }, { "--seed", "3" } },
        { { "--seed", "3", "--platform", "wayland" }, { "--seed", "3" } },
        { { "-style=fusion", "-reverse", "--help" }, { "--help" } },
        { { "-qwindowgeometry", "100x100", "--size", "360x640" }, { "--size", "360x640" } },
        { { "--lang", "fr", "-platform" }, { "--lang", "fr" } },
        { { "--what", "-x" }, { "--what", "-x" } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostArgumentsOf(c.argv), c.host) << c.argv[0];
}

TEST(HostArguments, aCameraTheHostCannotSimulateIsAnOptionError)
{
    for (const char* bad : { "side:640x480", "back:0x480", "back", "front:640x480x2" })
        EXPECT_NE(host::parseOptions({ "--camera", bad }).error().find("--camera"), std::string::npos) << bad;
    // "none" is a device without cameras, so beside a camera it contradicts it.
    EXPECT_NE(host::parseOptions({ "--camera", "broken", "--camera", "none" }).error().find("--camera none"), std::string::npos);
    EXPECT_TRUE(host::parseOptions({ "--camera", "none" }).error().empty());
    EXPECT_TRUE(host::parseOptions({ "--camera", "broken", "--camera", "back:640x480" }).error().empty());
}

}
