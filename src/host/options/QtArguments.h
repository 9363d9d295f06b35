#pragma once

#include <string>
#include <vector>

namespace host {

// The arguments meant for the host, without the ones Qt's application objects take for themselves
// (-platform offscreen, -style=fusion, ...). The host reads its options before any GUI
// application exists, so that --help, --version and a bad option answer on a machine with no
// display at all, where making one would abort.
std::vector<std::string> hostArguments(int argc, const char* const* argv);

}
