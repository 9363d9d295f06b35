# Asks the desktop's accessibility registry about the running "scanbooth", as a screen reader does.
#   atspi_probe.py list            one JSON line: every node under the app's window, with its text's language
#   atspi_probe.py press NAME      runs the press action of the node named NAME
# Exits 3 when the app cannot be found on the bus within the wait, 4 when NAME is not there.

import json
import sys
import time

import pyatspi

APP_WAIT_S = 20


def find_app():
    deadline = time.monotonic() + APP_WAIT_S
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "scanbooth" and app.childCount > 0:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth, out):
    for child in node:
        if child is None:
            continue
        extents = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        actions = []
        try:
            action = child.queryAction()
            actions = [action.getName(i) for i in range(action.nActions)]
        except NotImplementedError:
            pass
        language = ""
        try:
            attributes = child.queryText().getAttributes(0)[0]
            language = dict(part.split(":", 1) for part in attributes.split(";") if ":" in part).get("language", "")
        except NotImplementedError:
            pass
        out.append({
            "name": child.name,
            "language": language,
            "role": child.getRoleName(),
            "depth": depth,
            "rect": [extents.x, extents.y, extents.width, extents.height],
            "actions": actions,
            "focused": child.getState().contains(pyatspi.STATE_FOCUSED),
        })
        walk(child, depth + 1, out)


def main():
    app = find_app()
    if app is None:
        print("scanbooth is not on the accessibility bus", file=sys.stderr)
        return 3
    window = app[0]
    nodes = []
    walk(window, 0, nodes)
    if sys.argv[1] == "list":
        print(json.dumps({"window": window.name, "role": window.getRoleName(), "nodes": nodes}))
        return 0
    if sys.argv[1] == "press":
        for child in pyatspi.findAllDescendants(window, lambda n: n is not None and n.name == sys.argv[2]):
            child.queryAction().doAction(0)
            return 0
        print("no node named " + sys.argv[2], file=sys.stderr)
        return 4
    return 2


if __name__ == "__main__":
    sys.exit(main())
