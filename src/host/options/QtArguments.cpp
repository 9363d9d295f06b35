#include "host/options/QtArguments.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace host {

namespace {

// The options that QGuiApplication and QApplication remove from the command line, with and
// without a value of their own. Qt also accepts each of them with two dashes.
constexpr std::array<std::string_view, 14> QT_OPTIONS_WITH_VALUE = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "geometry",
    "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "style", "stylesheet",
};
constexpr std::array<std::string_view, 6> QT_FLAGS = {
    "reverse", "nograb", "dograb", "widgetcount", "testability", "qmljsdebugger",
};

bool contains(const auto& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

}

std::vector<std::string> hostArguments(int argc, const char* const* argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        std::string_view name = argument;
        if (name.starts_with("--"))
            name.remove_prefix(2);
        else if (name.starts_with("-"))
            name.remove_prefix(1);
        else
            name = {};
        const auto equals = name.find('=');
        const std::string_view bare = name.substr(0, equals);
        if (!name.empty() && contains(QT_OPTIONS_WITH_VALUE, bare)) {
            if (equals == std::string_view::npos)
                ++i; // its value is the next argument
            continue;
        }
        if (!name.empty() && contains(QT_FLAGS, bare))
            continue;
        arguments.emplace_back(argument);
    }
    return arguments;
}

}
