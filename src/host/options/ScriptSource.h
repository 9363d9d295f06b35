#pragma once

// Where a script comes from and how its lines are read.
//   Supports  '-' (standard input), a regular file or a named pipe (a FIFO another program writes
//             into); lines of at most MAX_SCRIPT_LINE bytes, read without holding more
//   Refuses   an empty name, a folder, a device or a socket: a folder holds no commands, and a
//             device such as /dev/zero would feed one endless line

#include "platform/Result.h"

#include <istream>
#include <string>

namespace host {

inline constexpr size_t MAX_SCRIPT_LINE = 64 * 1024;

// Whether `path`, as given to --script, can be a script; the reason when not.
platform::Result<> checkScriptSource(const std::string& path);

enum class ScriptLine { Read, End, TooLong };

// The next line of `script` without its end, into `line`. A line longer than MAX_SCRIPT_LINE is
// not kept: the answer is TooLong and nothing more is read.
ScriptLine readScriptLine(std::istream& script, std::string& line);

}
