#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace host {

class Host;

// Runs script commands one a line against the host, through the same paths a person's input
// takes. Stops at the first failing command.
class ScriptRunner {
public:
    ScriptRunner(Host& host, std::ostream& out)
        : _host(host)
        , _out(out)
    {
    }

    // Exit status: 0 when the script ran to its end or to `quit`, 1 after an error, which has been
    // written to `errors` as "script:LINE: what went wrong".
    int run(std::istream& script, std::ostream& errors);

    // One command; false with `error` set when it failed. Sets `quit` on the quit command.
    bool execute(const std::string& line, std::string& error, bool& quit);

private:
    Host& _host;
    std::ostream& _out;
};

}
