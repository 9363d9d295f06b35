#include "host/options/HelpText.h"

namespace host {

namespace {

constexpr size_t INDENT = 2;
constexpr size_t HELP_COLUMN = 24;

}

void appendHelpEntry(std::string& out, std::string_view left, std::string_view help)
{
    out.append(INDENT, ' ');
    out += left;
    if (INDENT + left.size() + 2 <= HELP_COLUMN)
        out.append(HELP_COLUMN - INDENT - left.size(), ' ');
    else
        out += '\n' + std::string(HELP_COLUMN, ' ');
    for (size_t newline; (newline = help.find('\n')) != std::string_view::npos; help.remove_prefix(newline + 1)) {
        out += help.substr(0, newline);
        out += '\n' + std::string(HELP_COLUMN, ' ');
    }
    out += help;
    out += '\n';
}

}
