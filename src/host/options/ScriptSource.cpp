#include "host/options/ScriptSource.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace host {

platform::Result<> checkScriptSource(const std::string& path)
{
    if (path.empty())
        return platform::Failure { "--script wants a file ('-' for standard input)" };
    if (path == "-")
        return platform::Done {};
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return platform::Failure { "--script: cannot read '" + path + "': " + std::strerror(errno) };
    if (S_ISREG(info.st_mode) || S_ISFIFO(info.st_mode))
        return platform::Done {};
    const char* kind = S_ISDIR(info.st_mode) ? "a folder" : S_ISSOCK(info.st_mode) ? "a socket" : "a device";
    return platform::Failure { "--script: '" + path + "' is " + kind + ", not a script" };
}

ScriptLine readScriptLine(std::istream& script, std::string& line)
{
    line.clear();
    // A stream put in a failed state (a quit request) ends the script as its end would.
    std::streambuf* in = script.rdbuf();
    if (!script || !in)
        return ScriptLine::End;
    while (true) {
        const int c = in->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            script.setstate(std::ios::eofbit);
            return line.empty() ? ScriptLine::End : ScriptLine::Read;
        }
        if (c == '\n')
            return ScriptLine::Read;
        if (line.size() == MAX_SCRIPT_LINE)
            return ScriptLine::TooLong;
        line.push_back(char(c));
    }
}

}
