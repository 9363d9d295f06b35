#pragma once

#include <string>
#include <string_view>

namespace host {

// One entry of a help listing: `left` (an option or a command with its arguments) in a column of
// its own, then `help`, whose further lines ('\n') line up under its first. A `left` too wide for
// its column puts the help on the next line.
void appendHelpEntry(std::string& out, std::string_view left, std::string_view help);

}
