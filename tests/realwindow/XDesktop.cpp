/*
 * Wraps xdotool, run against a private X server, and maps stage points to screen points. start()
 * must succeed first, as it finds the tool and brings up the server that the other methods use. A
 * window found by title is passed on as xdotool's id text, for instance to geometryOf().
 */
#include "XDesktop.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TOOL_TIMEOUT_MS = 15000;
constexpr double STAGE_W = 640;
constexpr double STAGE_H = 1136;

}

QString XDesktop::start(const QString& screen)
{
    _xdotool = QStandardPaths::findExecutable("xdotool");
    if (_xdotool.isEmpty())
        return "xdotool is not installed";
    QString why;
    if (!_x.start(screen, why))
        return why;
    return {};
}

ChildResult XDesktop::xdotool(const QStringList& arguments) const
{
    ChildResult result = runChild(_xdotool, arguments, _x.clientEnvironment(), TOOL_TIMEOUT_MS);
    EXPECT_EQ(result.exitCode, 0) << "xdotool " << arguments.join(' ').toStdString() << ": " << result.err.toStdString();
    return result;
}

QString XDesktop::findWindow(const QString& title) const
{
    // --sync makes xdotool wait for a match, bounded by the tool timeout. The anchors keep longer
    // titles from matching.
    return xdotool({ "search", "--sync", "--onlyvisible", "--name", "^" + title + "$" }).out.split('\n').first().trimmed();
}

bool XDesktop::showsWindow(const QString& title) const
{
    // Calls runChild() directly: a search without a match exits with an error, which xdotool()
    // would turn into a test failure.
    const ChildResult search = runChild(_xdotool, { "search", "--onlyvisible", "--name", "^" + title + "$" }, _x.clientEnvironment(), TOOL_TIMEOUT_MS);
    return !search.out.trimmed().isEmpty();
}

QRect XDesktop::geometryOf(const QString& window) const
{
    // Moving keeps the size and resizing keeps the corner, so the lines may come in any order.
    QRect g;
    for (const QString& line : xdotool({ "getwindowgeometry", "--shell", window }).out.split('\n')) {
        const int value = line.section('=', 1).toInt();
        if (line.startsWith("X="))
            g.moveLeft(value);
        else if (line.startsWith("Y="))
            g.moveTop(value);
        else if (line.startsWith("WIDTH="))
            g.setWidth(value);
        else if (line.startsWith("HEIGHT="))
            g.setHeight(value);
    }
    return g;
}

QPoint stageToScreen(const QRect& window, double stageX, double stageY)
{
    // A 720 x 1440 window gives scale 1.125, left 0 and top 81, so stage point (0, 0) lands 81
    // pixels below the window's top edge.
    const double scale = std::min(window.width() / STAGE_W, window.height() / STAGE_H);
    const double left = (window.width() - STAGE_W * scale) / 2;
    const double top = (window.height() - STAGE_H * scale) / 2;
    return { window.x() + int(std::lround(left + stageX * scale)), window.y() + int(std::lround(top + stageY * scale)) };
}
