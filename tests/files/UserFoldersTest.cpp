// The user's folders by the freedesktop rules: which variable or line names the pictures folder,
// which values count as none, and that a missing home is never made.

#include "platform/files/UserFolders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace files::test {
namespace {

    namespace fs = std::filesystem;

    // A temporary folder of its own for each test or case, removed with all that is in it when the
    // object goes.
    class Root {
    public:
        Root()
        {
            // mkdtemp writes the chosen letters over the Xs, so the name has to be a writable
            // array and not a pointer to a literal.
            char name[] = "/tmp/user-folders-test-XXXXXX";
            _path = ::mkdtemp(name);
        }
        ~Root()
        {
            // Given an error code, remove_all does not throw for file system errors, which in a
            // destructor would end the process.
            std::error_code ignored;
            fs::remove_all(_path, ignored);
        }
        const std::string& path() const { return _path; }

    private:
        std::string _path;
    };

    // "@" in a value stands for the test's root folder.
    std::string rooted(std::string text, const std::string& root)
    {
        // Searches from the start again after each replacement, so it ends only because root holds
        // no "@" itself. With a root of /tmp/r, "@/home" becomes "/tmp/r/home".
        for (size_t at; (at = text.find('@')) != std::string::npos;)
            text.replace(at, 1, root);
        return text;
    }

    struct PicturesCase {
        const char* name;
        // A variable left out is unset and reads as null, while one given as "" is set but empty;
        // both must count as none, and there are cases for each.
        std::map<std::string, std::string> environment;
        const char* userDirs; // the lines of @/home/.config/user-dirs.dirs; null for no file
        const char* expected; // the folder, or the error
        bool found;
    };

    // The order these pin down: an absolute XDG_PICTURES_DIR, then the last such line of
    // user-dirs.dirs if it is absolute or starts with $HOME, then Pictures in the home folder. In
    // userDirsEscapes the file itself holds \" around Pics and the answer has plain quotes. In
    // configHomeElsewhere the file lies under @/home/.config while the variable points to
    // @/config, so its line is not read.
    const PicturesCase PICTURES_CASES[] = {
        { "homeOnly", { { "HOME", "@/home" } }, nullptr, "@/home/Pictures", true },
        { "absoluteVariable", { { "HOME", "@/home" }, { "XDG_PICTURES_DIR", "/media/pics" } }, nullptr, "/media/pics", true },
        { "relativeVariableIsIgnored", { { "HOME", "@/home" }, { "XDG_PICTURES_DIR", "relative/pics" } }, nullptr, "@/home/Pictures", true },
        { "emptyVariableIsIgnored", { { "HOME", "@/home" }, { "XDG_PICTURES_DIR", "" } }, nullptr, "@/home/Pictures", true },
        { "userDirsUnderHome", { { "HOME", "@/home" } }, "# written by the tool\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "@/home/Bilder",
            true },
        { "userDirsAbsolute", { { "HOME", "@/home" } }, "XDG_PICTURES_DIR=\"/srv/photos\"\n", "/srv/photos", true },
        { "userDirsEscapes", { { "HOME", "@/home" } }, "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"\n", "@/home/My \"Pics\"", true },
        { "userDirsRelativeIsIgnored", { { "HOME", "@/home" } }, "XDG_PICTURES_DIR=\"pics\"\n", "@/home/Pictures", true },
        { "userDirsLastLineCounts", { { "HOME", "@/home" } }, "XDG_PICTURES_DIR=\"/first\"\nXDG_PICTURES_DIR=\"/second\"\n", "/second",
            true },
        { "variableBeforeUserDirs", { { "HOME", "@/home" }, { "XDG_PICTURES_DIR", "/given" } }, "XDG_PICTURES_DIR=\"/listed\"\n", "/given",
            true },
        { "configHomeElsewhere", { { "HOME", "@/home" }, { "XDG_CONFIG_HOME", "@/config" } }, "XDG_PICTURES_DIR=\"/not-read\"\n",
            "@/home/Pictures", true },
        { "missingHome", { { "HOME", "@/gone" } }, nullptr, "the home folder '@/gone' does not exist, so there is no pictures folder", false },
        { "missingHomeButAbsoluteVariable", { { "HOME", "@/gone" }, { "XDG_PICTURES_DIR", "@/pics" } }, nullptr, "@/pics", true },
        { "noHome", {}, nullptr, "HOME is not set, so there is no pictures folder", false },
        { "relativeHome", { { "HOME", "home" } }, nullptr, "HOME is not an absolute path ('home'), so there is no pictures folder", false },
    };

    TEST(UserFolders, picturesFolderFollowsTheRulesAndCountsRelativeOrEmptyValuesAsNone)
    {
        for (const PicturesCase& c : PICTURES_CASES) {
            SCOPED_TRACE(c.name);
            Root root;
            // Made for every case, so @/home exists and @/gone does not.
            fs::create_directories(root.path() + "/home/.config");
            if (c.userDirs)
                std::ofstream(root.path() + "/home/.config/user-dirs.dirs") << c.userDirs;
            std::map<std::string, std::string> variables;
            for (const auto& [name, value] : c.environment)
                variables[name] = rooted(value, root.path());
            // Takes the place of getenv and like it gives null for an unset name. The pointers
            // lead into variables, which must therefore stay alive and unchanged while
            // picturesFolder runs.
            const Environment environment = [&variables](const char* name) -> const char* {
                auto found = variables.find(name);
                return found == variables.end() ? nullptr : found->second.c_str();
            };
            const auto folder = picturesFolder(environment);
            ASSERT_EQ(bool(folder), c.found) << (folder ? *folder : folder.error());
            EXPECT_EQ(folder ? *folder : folder.error(), rooted(c.expected, root.path()));
            EXPECT_FALSE(fs::exists(root.path() + "/gone")) << "a missing home was made";
        }
    }

    TEST(UserFolders, cacheFolderIsTheAbsoluteVariableOrCacheInAnExistingHome)
    {
        Root root;
        fs::create_directory(root.path() + "/home");
        const std::string home = root.path() + "/home";
        // The inner lambda keeps its own copy of the map, because the parameter is gone once only
        // returns and the pointers it hands out lead into that copy.
        auto only = [](std::map<std::string, std::string> variables) {
            return [variables](const char* name) -> const char* {
                auto found = variables.find(name);
                return found == variables.end() ? nullptr : found->second.c_str();
            };
        };
        // .cache was not made, so the answer names the folder without needing it to exist.
        EXPECT_EQ(*cacheFolder(only({ { "HOME", home } })), home + "/.cache");
        EXPECT_EQ(*cacheFolder(only({ { "HOME", home }, { "XDG_CACHE_HOME", "/var/cache/me" } })), "/var/cache/me");
        EXPECT_EQ(*cacheFolder(only({ { "HOME", home }, { "XDG_CACHE_HOME", "cache" } })), home + "/.cache");
        EXPECT_FALSE(cacheFolder(only({ { "HOME", root.path() + "/gone" } })));
    }

    TEST(UserFolders, makeFolderMakesOnlyTheLastFolderAndNothingAboveIt)
    {
        Root root;
        const std::string home = root.path() + "/home";
        fs::create_directory(home);
        ASSERT_TRUE(makeFolder(home + "/Pictures"));
        EXPECT_TRUE(fs::is_directory(home + "/Pictures"));
        // Owner only, 0700; perms::all masks the result to the permission bits.
        EXPECT_EQ(fs::status(home + "/Pictures").permissions() & fs::perms::all, fs::perms::owner_all);
        EXPECT_TRUE(makeFolder(home + "/Pictures")) << "a folder that is there is fine";

        // Two levels are missing here, gone and Pictures, and the message has to name the one that
        // stops the call.
        const auto deep = makeFolder(root.path() + "/gone/Pictures");
        ASSERT_FALSE(deep);
        EXPECT_EQ(deep.error(),
            "'" + root.path() + "/gone/Pictures' cannot be made: the folder '" + root.path() + "/gone' that would hold it does not exist");
        EXPECT_FALSE(fs::exists(root.path() + "/gone"));

        // The unnamed stream is destroyed at the end of the statement, which closes the file
        // before makeFolder looks at it.
        std::ofstream(home + "/file") << "x";
        EXPECT_EQ(makeFolder(home + "/file").error(), "'" + home + "/file' is not a folder");
    }

}
}
