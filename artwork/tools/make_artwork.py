#!/usr/bin/env python3
"""Writes every SVG of the scanbooth artwork from the sources in svgart/.

    make_artwork.py DIR            write the SVGs into DIR (artwork/svg)
    make_artwork.py --check DIR    change nothing; list the SVGs in DIR that differ from what the
                                   sources make (or are missing, or made by nothing), exit 1 if any

Standard library only, so it runs wherever Python 3 does; the output is the same bytes every run.
"""

import os
import sys

# Running the tool must leave the source tree as it was: no bytecode caches beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgart import buttons, cards, net, scenery  # noqa: E402


def drawings():
    out = {}
    for kind in (scenery, buttons, cards, net):
        for name, doc in kind.pieces().items():
            if name in out:
                raise SystemExit("make_artwork: %s is made twice" % name)
            out[name] = doc.document()
    return out


def check(folder, made):
    problems = []
    present = {name for name in os.listdir(folder) if name.endswith(".svg")}
    for name in sorted(made):
        path = os.path.join(folder, name)
        if name not in present:
            problems.append("%s: missing" % path)
            continue
        with open(path, encoding="utf-8", newline="") as f:
            if f.read() != made[name]:
                problems.append("%s: differs from what the sources make" % path)
    problems += ["%s: made by no source" % os.path.join(folder, name) for name in sorted(present - set(made))]
    for problem in problems:
        print(problem)
    if problems:
        print("Run `make artwork` to write the SVGs from artwork/tools/svgart, or change the sources there.")
    return 1 if problems else 0


def write(folder, made):
    os.makedirs(folder, exist_ok=True)
    for name, text in sorted(made.items()):
        path = os.path.join(folder, name)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8", newline="") as f:
                old = f.read()
        if old != text:
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(text)
    print("make_artwork: %d SVGs in %s" % (len(made), folder))
    return 0


def main(argv):
    if len(argv) == 2 and not argv[1].startswith("-"):
        return write(argv[1], drawings())
    if len(argv) == 3 and argv[1] == "--check":
        return check(argv[2], drawings())
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
