/*
 * Works out where the user's pictures and caches belong, and makes such a folder when asked. Each
 * lookup reads variables through the Environment it is handed and tries the most specific setting
 * first, falling back to a path under the home folder. Lookups return a path or a one-line reason
 * and create nothing; a returned pictures or cache folder may not exist yet, so makeFolder is a
 * separate step. Nothing is cached, so a changed variable shows in the next call.
 */
#include "platform/files/UserFolders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace files {

namespace {

    // Follows symbolic links, so a link to a folder counts as one. A path that cannot be looked at
    // answers false, just like one that is absent.
    bool isFolder(const std::string& path)
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

    std::string quoted(const std::string& path) { return "'" + path + "'"; }

    // The variable's value when it is an absolute path; relative and empty ones count as none.
    std::optional<std::string> absoluteVariable(const Environment& environment, const char* name)
    {
        const char* value = environment(name);
        // An empty value is caught here too: its first character is the terminating null, not a
        // slash.
        if (!value || value[0] != '/')
            return std::nullopt;
        return std::string(value);
    }

    // A value of user-dirs.dirs: "$HOME/Path" or "/Path" in double quotes, with backslash escapes
    // as a shell reads them; anything else counts as none.
    std::optional<std::string> userDirsValue(std::string_view quotedValue, const std::optional<std::string>& home)
    {
        if (quotedValue.size() < 2 || quotedValue.front() != '"')
            return std::nullopt;
        // The last quote closes the value and whatever follows it is ignored. Position 0 means the
        // opening quote is the only one.
        const size_t end = quotedValue.rfind('"');
        if (end == 0)
            return std::nullopt;
        std::string value;
        for (size_t i = 1; i < end; ++i) {
            // Skips the backslash so that the next character is taken as it is: "/a\"b" gives
            // /a"b. A backslash right before the closing quote has nothing to escape and stays.
            if (quotedValue[i] == '\\' && i + 1 < end)
                ++i;
            value += quotedValue[i];
        }
        constexpr std::string_view HOME = "$HOME";
        // The name must end there: $HOME/Pictures is expanded, while $HOMEWORK/x is not and then
        // fails the test for a leading slash.
        if (value.rfind(HOME, 0) == 0 && (value.size() == HOME.size() || value[HOME.size()] == '/')) {
            if (!home)
                return std::nullopt;
            return *home + value.substr(HOME.size());
        }
        if (value.empty() || value[0] != '/')
            return std::nullopt;
        return value;
    }

    // XDG_PICTURES_DIR as user-dirs.dirs names it, when the file is there and names it well.
    std::optional<std::string> picturesFromUserDirs(const Environment& environment, const std::optional<std::string>& home)
    {
        std::optional<std::string> config = absoluteVariable(environment, "XDG_CONFIG_HOME");
        if (!config && home)
            config = *home + "/.config";
        if (!config)
            return std::nullopt;
        // A file that cannot be opened yields no lines, so the answer is none.
        std::ifstream file(*config + "/user-dirs.dirs");
        constexpr std::string_view KEY = "XDG_PICTURES_DIR=";
        std::optional<std::string> found;
        for (std::string line; std::getline(file, line);) {
            const size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#' || line.compare(start, KEY.size(), KEY) != 0)
                continue;
            std::string_view value = std::string_view(line).substr(start + KEY.size());
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
                value.remove_suffix(1);
            // As a shell sourcing the file, the last line that sets it counts.
            found = userDirsValue(value, home);
        }
        return found;
    }

    std::optional<std::string> existingHome(const Environment& environment)
    {
        auto home = homeFolder(environment);
        return home ? std::optional(*home) : std::nullopt;
    }

    // Works on the text alone: "/a/b/" gives "/a", "/a" gives "/", "a" gives "." and "/" stays
    // "/".
    std::string parentOf(std::string folder)
    {
        while (folder.size() > 1 && folder.back() == '/')
            folder.pop_back();
        const size_t slash = folder.rfind('/');
        if (slash == std::string::npos)
            return ".";
        return slash == 0 ? "/" : folder.substr(0, slash);
    }

}

Environment systemEnvironment()
{
    return [](const char* name) -> const char* { return std::getenv(name); };
}

platform::Result<std::string> homeFolder(const Environment& environment)
{
    const char* home = environment("HOME");
    if (!home || !*home)
        return platform::Failure { "HOME is not set" };
    if (home[0] != '/')
        return platform::Failure { "HOME is not an absolute path (" + quoted(home) + ")" };
    if (!isFolder(home))
        return platform::Failure { "the home folder " + quoted(home) + " does not exist" };
    return std::string(home);
}

platform::Result<std::string> picturesFolder(const Environment& environment)
{
    if (auto given = absoluteVariable(environment, "XDG_PICTURES_DIR"))
        return *given;
    // A missing home is not yet a failure: XDG_CONFIG_HOME may still lead to a list that names an
    // absolute folder.
    const std::optional<std::string> home = existingHome(environment);
    if (auto listed = picturesFromUserDirs(environment, home))
        return *listed;
    // existingHome dropped the reason, so homeFolder is asked again for its text.
    if (!home)
        return platform::Failure { homeFolder(environment).error() + ", so there is no pictures folder" };
    return *home + "/Pictures";
}

platform::Result<std::string> cacheFolder(const Environment& environment)
{
    if (auto given = absoluteVariable(environment, "XDG_CACHE_HOME"))
        return *given;
    auto home = homeFolder(environment);
    if (!home)
        return platform::Failure { home.error() + ", so there is no cache folder" };
    return *home + "/.cache";
}

// Makes one level only, and succeeds when the folder is already there.
platform::Result<> makeFolder(const std::string& folder)
{
    if (isFolder(folder))
        return platform::Done {};
    struct stat info {};
    // lstat does not follow links, so a dangling link is reported here as something in the way.
    if (::lstat(folder.c_str(), &info) == 0)
        return platform::Failure { quoted(folder) + " is not a folder" };
    const std::string parent = parentOf(folder);
    if (!isFolder(parent))
        return platform::Failure { quoted(folder) + " cannot be made: the folder " + quoted(parent) + " that would hold it does not exist" };
    // Another process may make the folder after the checks above; EEXIST with a folder in place
    // therefore counts as success. Mode 0700 keeps a new folder to its owner.
    if (::mkdir(folder.c_str(), 0700) != 0 && !(errno == EEXIST && isFolder(folder)))
        return platform::Failure { quoted(folder) + " cannot be made: " + std::strerror(errno) };
    return platform::Done {};
}

}
