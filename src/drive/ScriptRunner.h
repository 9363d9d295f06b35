#pragma once

#include "platform/Result.h"

#include <istream>
#include <ostream>
#include <string>

namespace host {

class DrivenPhone;

// What the run does after a command: go on with the next line, or stop here.
enum class ScriptStep { Next, Quit };

// Runs script commands one a line against the host, through the same paths a person's input
// takes. Stops at the first failing command.
class ScriptRunner {
public:
    ScriptRunner(DrivenPhone& host, std::ostream& out)
        : _host(host)
        , _out(out)
    {
    }

    // Exit status: 0 when the script ran to its end or to `quit`, 1 after an error, which has been
    // written to `errors` as "script:LINE: what went wrong".
    int run(std::istream& script, std::ostream& errors);

    // One line: a command, a comment or nothing. A failure says what went wrong.
    platform::Result<ScriptStep> execute(const std::string& line);

private:
    DrivenPhone& _host;
    std::ostream& _out;
};

// The commands with their arguments and what they do, one a line, for the program's help.
std::string scriptHelp();

}
