#include "drive/ScriptRunner.h"

#include "drive/StateDump.h"
#include "host/options/HelpText.h"
#include "drive/DrivenPhone.h"
#include "host/options/ScriptSource.h"
#include "platform/PrintableText.h"
#include "platform/display/tree/Element.h"
#include "platform/files/FileWriter.h"
#include "platform/qt/services/EncodedPicture.h"
#include "platform/sim/ScriptedCameraRoll.h"

#include <QImage>
#include <QImageWriter>

#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace host {

namespace {

using Outcome = platform::Result<ScriptStep>;

// What a command is handed.
struct Call {
    DrivenPhone& host;
    std::ostream& out;
    const std::string& command;
    const std::vector<std::string>& words; // the words after the command's own
    const std::string& text; // the rest of the line after the command, trimmed
};

// How many words a command takes after its own; or, for a file name that may hold spaces, the
// whole rest of the line; or anything at all.
constexpr int REST_OF_LINE = -1;
constexpr int ANYTHING = -2;

struct Command {
    std::string_view name;
    int arguments;
    std::string_view usage; // the command with its arguments, for the help
    std::string_view help; // empty: listed together with the next command
    Outcome (*run)(const Call&);
};

Outcome failure(std::string message)
{
    return platform::Failure { std::move(message) };
}

bool parseNumber(const std::string& text, double& value)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

platform::Result<sim::ScriptedCameraRoll*> scriptedPicker(const Call& call)
{
    if (sim::ScriptedCameraRoll* roll = call.host.scriptedCameraRoll())
        return roll;
    return platform::Failure { call.command + ": the picker is not simulated" };
}

// A press aims at the centre of the element: one that is hidden (or inside a hidden one) or has
// no area would press whatever lies there instead, so it is an error, not a press.
Outcome press(const Call& call)
{
    const std::string& path = call.words[0];
    const display::Element* element = call.host.elementAtPath(path);
    if (!element)
        return failure("press: no element '" + path + "' on this screen");
    for (const display::Element* e = element; e; e = e->parent()) {
        if (!e->visible())
            return failure("press: '" + path + "' is hidden");
    }
    const display::Rect bounds = element->transformTo(nullptr).mapRect(element->contentBounds());
    if (!(bounds.w > 0 && bounds.h > 0 && std::isfinite(bounds.w) && std::isfinite(bounds.h)))
        return failure("press: '" + path + "' has no area");
    call.host.pressPath(path);
    return ScriptStep::Next;
}

Outcome pressAt(const Call& call)
{
    double x = 0, y = 0;
    if (!parseNumber(call.words[0], x) || !parseNumber(call.words[1], y) || !std::isfinite(x) || !std::isfinite(y))
        return failure("press-at wants two finite numbers");
    call.host.pressAtStage(x, y);
    return ScriptStep::Next;
}

Outcome tapAt(const Call& call)
{
    double x = 0, y = 0;
    if (!parseNumber(call.words[0], x) || !parseNumber(call.words[1], y) || !std::isfinite(x) || !std::isfinite(y))
        return failure("tap wants two finite numbers");
    call.host.tapAtDisplay(x, y);
    return ScriptStep::Next;
}

Outcome wait(const Call& call)
{
    double ms = 0;
    if (!parseNumber(call.words[0], ms) || !std::isfinite(ms) || ms < 0 || ms > 86400000.0)
        return failure("wait wants milliseconds from 0 to 86400000");
    call.host.wait(static_cast<int>(ms));
    return ScriptStep::Next;
}

Outcome activate(const Call& call)
{
    call.host.activate();
    return ScriptStep::Next;
}

Outcome deactivate(const Call& call)
{
    call.host.deactivate();
    return ScriptStep::Next;
}

Outcome pick(const Call& call)
{
    auto roll = scriptedPicker(call);
    if (!roll)
        return failure(roll.error());
    if (!(*roll)->simulateSelect(call.text, call.command == "pick-async"))
        return failure(call.command + ": no picker is open");
    return ScriptStep::Next;
}

Outcome pickCancelOrError(const Call& call)
{
    auto roll = scriptedPicker(call);
    if (!roll)
        return failure(roll.error());
    const bool answered = call.command == "pick-cancel" ? (*roll)->simulateCancel() : (*roll)->simulateError();
    if (!answered)
        return failure(call.command + ": no picker is open");
    return ScriptStep::Next;
}

Outcome shot(const Call& call)
{
    // Encoded whole before anything is written; written by the name's own bytes, which need not
    // be UTF-8.
    const auto png = qtplatform::encodePicture(call.host.renderDisplay());
    if (!png)
        return failure("shot: " + png.error());
    const files::WriteResult written = files::writeFile(call.text, qtplatform::bytesOf(*png));
    if (!written)
        return failure("shot: " + written.error());
    return ScriptStep::Next;
}

Outcome dump(const Call& call)
{
    call.out << stateDump(call.host) << std::endl;
    return ScriptStep::Next;
}

Outcome quit(const Call&)
{
    return ScriptStep::Quit;
}

constexpr Command COMMANDS[] = {
    { "press", 1, "press PATH", "press the centre of an element (name or dot path: feedback.feedbackButton)", press },
    { "press-at", 2, "press-at X Y", "press a point in stage units", pressAt },
    { "tap", 2, "tap X Y", "press a point of the display, in its units (the gallery's thumbnails)", tapAt },
    { "wait", 1, "wait MS", "let MS milliseconds pass", wait },
    { "activate", 0, "activate", "", activate },
    { "deactivate", 0, "deactivate", "the app comes to or leaves the foreground", deactivate },
    { "pick", REST_OF_LINE, "pick FILE", "", pick },
    { "pick-async", REST_OF_LINE, "pick-async FILE", "", pick },
    { "pick-cancel", 0, "pick-cancel", "", pickCancelOrError },
    { "pick-error", 0, "pick-error", "answer the open picture picker", pickCancelOrError },
    { "shot", REST_OF_LINE, "shot FILE", "write the whole display as PNG", shot },
    { "dump", 0, "dump", "print the app's state as one line of JSON", dump },
    { "quit", ANYTHING, "quit", "stop here", quit },
};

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
    size_t start = line.find(command) + command.size();
    size_t first = line.find_first_not_of(" \t", start);
    if (first == std::string::npos)
        return {};
    size_t last = line.find_last_not_of(" \t\r");
    return line.substr(first, last - first + 1);
}

// Whether the line gives the command what it takes; the reason when it does not.
platform::Result<> checkArguments(const Command& command, const std::vector<std::string>& arguments, const std::string& text)
{
    const std::string name(command.name);
    if (command.arguments == REST_OF_LINE && text.empty())
        return platform::Failure { name + " wants a file" };
    // A path ends at its first NUL: the rest of the name would silently be cut off.
    if (command.arguments == REST_OF_LINE && text.find('\0') != std::string::npos)
        return platform::Failure { name + ": a file name cannot hold a NUL byte" };
    if (command.arguments >= 0 && arguments.size() != size_t(command.arguments)) {
        const int n = command.arguments;
        return platform::Failure { name + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") };
    }
    return platform::Done {};
}

}

platform::Result<ScriptStep> ScriptRunner::execute(const std::string& rawLine)
{
    const std::string line = rawLine.substr(0, rawLine.find('#'));
    std::vector<std::string> w = words(line);
    if (w.empty())
        return ScriptStep::Next;
    const std::string name = w[0];
    w.erase(w.begin());
    for (const Command& command : COMMANDS) {
        if (command.name != name)
            continue;
        const std::string text = command.arguments == REST_OF_LINE ? argumentText(line, name) : std::string();
        if (auto fits = checkArguments(command, w, text); !fits)
            return platform::Failure { fits.error() };
        return command.run(Call { _host, _out, name, w, text });
    }
    return failure("unknown command '" + name + "'");
}

int ScriptRunner::run(std::istream& script, std::ostream& errors)
{
    std::string line;
    for (int number = 1;; ++number) {
        const ScriptLine read = readScriptLine(script, line);
        if (read == ScriptLine::End)
            break;
        if (read == ScriptLine::TooLong) {
            errors << "script:" << number << ": the line is longer than " << MAX_SCRIPT_LINE << " bytes" << std::endl;
            return 1;
        }
        const Outcome outcome = execute(line);
        if (!outcome) {
            // Messages quote the script's own bytes, which must not reach the terminal raw.
            errors << "script:" << number << ": " << platform::printableText(outcome.error()) << std::endl;
            return 1;
        }
        if (*outcome == ScriptStep::Quit)
            return 0;
    }
    return 0;
}

std::string scriptHelp()
{
    std::string out;
    std::string usage;
    for (const Command& command : COMMANDS) {
        if (!usage.empty())
            usage += ", ";
        usage += command.usage;
        if (command.help.empty())
            continue;
        appendHelpEntry(out, usage, command.help);
        usage.clear();
    }
    return out;
}

}
