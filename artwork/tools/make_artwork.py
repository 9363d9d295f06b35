#!/usr/bin/env python3
"""Writes every SVG of the scanbooth artwork from the sources in svgart/, and the words on them.

    make_artwork.py DIR            write the SVGs and texts.json into DIR (artwork/svg)
    make_artwork.py --check DIR    change nothing; list the files in DIR that differ from what the
                                   sources make (or are missing, or made by nothing), exit 1 if any

The words are not written into the SVGs: the app draws them itself, through its glyph cache and in
the user's language. texts.json holds them, by the frame's path in the artwork: its text runs in
drawing order (the words in English, lines apart by "\n", the first baseline's anchor point, size,
face, colour, anchor and line step) and, where shapes of the frame lie over its words, the SVG the
app draws over them ("NAME-over.svg").

Standard library only, so it runs wherever Python 3 does; the output is the same bytes every run.
"""

import json
import os
import sys

# Running the tool must leave the source tree as it was: no bytecode caches beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgart import buttons, cards, net, scenery  # noqa: E402


TEXTS = "texts.json"
FOLDER = "svg"  # the SVGs' folder within the artwork, which the frames' paths start with


def drawings():
    out = {}
    texts = {}

    def put(name, text):
        if name in out:
            raise SystemExit("make_artwork: %s is made twice" % name)
        out[name] = text

    for kind in (scenery, buttons, cards, net):
        for name, doc in kind.pieces().items():
            try:
                under, runs, over = doc.layers()
            except ValueError as problem:
                raise SystemExit("make_artwork: %s: %s" % (name, problem))
            put(name, under.document())
            if not runs:
                continue
            entry = {"texts": [{key: number(value) for key, value in run.items()} for run in runs]}
            if over is not None:
                over_name = name[:-len(".svg")] + "-over.svg"
                put(over_name, over.document())
                entry["over"] = FOLDER + "/" + over_name
            texts[FOLDER + "/" + name] = entry
    put(TEXTS, texts_document(texts))
    return out


def number(value):
    """A number as the SVGs write theirs (at most three decimals), left a number; anything else as it is."""
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        return value
    rounded = round(value, 3)
    return int(rounded) if rounded == int(rounded) else rounded


def texts_document(texts):
    """texts.json, a text run a line, so a change of words or place is a one-line diff."""
    def one(value):
        return json.dumps(value, ensure_ascii=False)
    frames = []
    for name, entry in sorted(texts.items()):
        lines = ['  %s: {' % one(name)]
        if "over" in entry:
            lines.append('    "over": %s,' % one(entry["over"]))
        runs = ",\n".join("      " + one(run) for run in entry["texts"])
        lines.append('    "texts": [\n%s\n    ]\n  }' % runs)
        frames.append("\n".join(lines))
    return "{\n" + ",\n".join(frames) + "\n}\n"


def check(folder, made):
    problems = []
    present = {name for name in os.listdir(folder) if name.endswith(".svg") or name == TEXTS}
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
        print("Run `make artwork` to write the SVGs and their texts from artwork/tools/svgart, or change the sources there.")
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
    print("make_artwork: %d SVGs and %s in %s" % (len(made) - 1, TEXTS, folder))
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
