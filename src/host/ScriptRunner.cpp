/*
 * Turns each line of a script into a call on the host. run() feeds lines to execute() until the
 * script ends, a command quits or one fails. execute() splits the line into words, picks a branch
 * by the first, and checks the arguments before it acts. Failures travel back as text in `error`,
 * to which run() adds the line number, while a dump goes to the separate output stream. The
 * commands that answer the picker need the host's scripted camera roll and fail without it.
 */
#include "host/ScriptRunner.h"

#include "host/Host.h"
#include "platform/sim/ScriptedCameraRoll.h"

#include "platform/PrintableText.h"
#include "platform/qt/WholeFile.h"

#include <QImage>
#include <QImageWriter>

#include <charconv>
#include <sstream>
#include <vector>

namespace host {

namespace {

std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The rest of the line after the command word, so a file name may hold spaces.
std::string argumentText(const std::string& line, const std::string& command)
{
    // The command is the line's first word, so the first match is the command itself. For "pick
    // my photo.png" the search starts at 4, the name at 6, and the 12 characters up to the last
    // non-blank are returned.
    size_t start = line.find(command) + command.size();
    size_t first = line.find_first_not_of(" \t", start);
    if (first == std::string::npos)
        return {};
    size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

bool parseNumber(const std::string& text, double& value)
{
    // The whole word must be used up: "12px" stops at the p and is refused. from_chars ignores the
    // locale, so the decimal sign is always a point.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}

bool ScriptRunner::execute(const std::string& rawLine, std::string& error, bool& quit)
{
    // A '#' starts a comment even inside a file name: "shot a#1.png" writes to "a". Without one,
    // find gives npos and the whole line stays.
    std::string line = rawLine.substr(0, rawLine.find('#'));
    std::vector<std::string> w = words(line);
    // Blank and comment-only lines succeed, and w[0] below needs at least one word.
    if (w.empty())
        return true;
    const std::string& command = w[0];
    auto wantArguments = [&](size_t n) {
        if (w.size() - 1 == n)
            return true;
        error = command + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
        return false;
    };
    // Sets `error` itself when there is no scripted roll, so callers just return false on null.
    auto roll = [&]() -> sim::ScriptedCameraRoll* {
        sim::ScriptedCameraRoll* r = _host.scriptedCameraRoll();
        if (!r)
            error = command + ": the picker is not simulated";
        return r;
    };

    if (command == "press") {
        if (!wantArguments(1))
            return false;
        if (!_host.pressPath(w[1])) {
            error = "press: no element '" + w[1] + "' on this screen";
            return false;
        }
    } else if (command == "press-at") {
        double x = 0, y = 0;
        if (!wantArguments(2))
            return false;
        if (!parseNumber(w[1], x) || !parseNumber(w[2], y)) {
            error = "press-at wants two numbers";
            return false;
        }
        _host.pressAtStage(x, y);
    } else if (command == "wait") {
        double ms = 0;
        if (!wantArguments(1))
            return false;
        if (!parseNumber(w[1], ms) || ms < 0 || ms > 86400000.0) {
            error = "wait wants milliseconds from 0 to 86400000";
            return false;
        }
        // The fraction is dropped: "wait 16.7" waits 16 milliseconds.
        _host.wait(static_cast<int>(ms));
    } else if (command == "activate" || command == "deactivate") {
        if (!wantArguments(0))
            return false;
        if (command == "activate")
            _host.activate();
        else
            _host.deactivate();
    } else if (command == "pick" || command == "pick-async") {
        std::string file = argumentText(line, command);
        if (file.empty()) {
            error = command + " wants a file";
            return false;
        }
        auto* r = roll();
        if (!r)
            return false;
        // Both commands share this path; only the flag tells pick-async from pick.
        if (!r->simulateSelect(file, command == "pick-async")) {
            error = command + ": no picker is open";
            return false;
        }
    } else if (command == "pick-cancel" || command == "pick-error") {
        if (!wantArguments(0))
            return false;
        auto* r = roll();
        if (!r)
            return false;
        bool answered = command == "pick-cancel" ? r->simulateCancel() : r->simulateError();
        if (!answered) {
            error = command + ": no picker is open";
            return false;
        }
    } else if (command == "shot") {
        std::string file = argumentText(line, command);
        if (file.empty()) {
            error = "shot wants a file";
            return false;
        }
        // Written by the name's own bytes, which need not be UTF-8.
        std::string detail;
        // Rendered before the file is written, so the writer's callback only encodes a finished
        // picture.
        const QImage display = _host.renderDisplay();
        auto writePng = [&](QIODevice& out) {
            QImageWriter writer(&out, "PNG");
            if (writer.write(display))
                return true;
            // Kept for the message below, since the callback itself can only answer false.
            detail = writer.errorString().toStdString();
            return false;
        };
        if (qtplatform::writeWholeFile(file, writePng, false, detail) == qtplatform::WholeFileResult::Written)
            return true;
        error = "shot: cannot write '" + file + "': " + detail;
        return false;
    } else if (command == "dump") {
        if (!wantArguments(0))
            return false;
        // endl flushes, so a reader of the output has the dump before the next command runs.
        _out << _host.dump() << std::endl;
    } else if (command == "quit") {
        // Only raises the flag; run() ends the script once this command has returned success.
        quit = true;
    } else {
        error = "unknown command '" + command + "'";
        return false;
    }
    return true;
}

int ScriptRunner::run(std::istream& script, std::ostream& errors)
{
    std::string line;
    // Blank and comment lines are counted too, so the number matches the script as an editor shows
    // it.
    for (int number = 1; std::getline(script, line); ++number) {
        std::string error;
        bool quit = false;
        if (!execute(line, error, quit)) {
            // Messages quote the script's own bytes, which must not reach the terminal raw.
            errors << "script:" << number << ": " << platform::printableText(error) << std::endl;
            return 1;
        }
        if (quit)
            return 0;
    }
    return 0;
}

}
