#!/usr/bin/env python3
"""Lists the words of the artwork and the names a screen reader says of it, as lupdate reads
messages from C++, so that one run of lupdate over src/ and this list makes every catalogue.

    words.py ARTWORK OUT.cpp     ARTWORK is the artwork folder (artwork/)

The words come from svg/texts.json (written by artwork/tools/make_artwork.py), each told apart by
its frame (a card's "YOU ARE THE" takes the article of its creature in French), and the names from
scene.json, and those of the desktop entry and the software catalogue's metainfo from packaging/
(localise.py writes the translated files at build time); the code's own words are found by lupdate
in src/ itself.
"""

import json
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "packaging"))
import localise  # noqa: E402

NOTES = {
    "Name": "the app's name in the desktop entry: keep it as it is",
    "Keywords": "search words of the desktop entry: apart by semicolons, and one at the end",
    "p": "a paragraph of the software catalogue's description",
}


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def messages(artwork):
    with open(os.path.join(artwork, "svg", "texts.json"), encoding="utf-8") as f:
        texts = json.load(f)
    with open(os.path.join(artwork, "scene.json"), encoding="utf-8") as f:
        scene = json.load(f)
    out = []
    for frame in sorted(texts):
        for run in texts[frame]["texts"]:
            if run.get("translate", True):
                lines = max(run["words"].count("\n") + 1, run.get("lines", 1))
                note = "up to %d lines, broken where the words allow" % lines if lines > 1 else "one line"
                if run.get("part") == "animal":
                    note += "; the big word: the animal alone, two lines only where its name has two words"
                out.append(("artwork", run["words"], frame, note))
    for name, symbol in sorted(scene["symbols"].items()):
        for key in ("accessibleName", "accessibleDescription"):
            if key in symbol:
                out.append(("accessible", " ".join(symbol[key].split()), None, "%s, %s" % (name, key)))
        for k, frame in enumerate(symbol.get("frames", [])):
            if isinstance(frame, dict) and "accessibleName" in frame:
                out.append(("accessible", " ".join(frame["accessibleName"].split()), None, "%s frame %d" % (name, k + 1)))
            if isinstance(frame, dict) and "creature" in frame:
                out.append(("accessible", " ".join(frame["creature"].split()), None,
                            "%s frame %d, the creature alone: the shared picture is named after it" % (name, k + 1)))
            # The results share one description: one message, noted at its first frame.
            described = " ".join(frame.get("accessibleDescription", "").split()) if isinstance(frame, dict) else ""
            if described and not any(m[0] == "accessible" and m[1] == described for m in out):
                out.append(("accessible", described, None, "%s frame %d, accessibleDescription" % (name, k + 1)))
    packaging = os.path.join(os.path.dirname(os.path.abspath(artwork)), "packaging")
    desktop = os.path.join(packaging, "com.scanbooth.scanbooth.desktop")
    metainfo = os.path.join(packaging, "com.scanbooth.scanbooth.metainfo.xml")
    for key, value in localise.desktop_messages(desktop):
        out.append(("desktop", value, None, NOTES.get(key, "the desktop entry's %s" % key)))
    for key, value in localise.metainfo_messages(metainfo):
        out.append(("metainfo", value, None, NOTES.get(key, "the software catalogue's %s" % key)))
    return out


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    lines = ["// Written by translations/words.py for lupdate; never compiled."]
    for context, words, frame, note in messages(argv[1]):
        lines.append("//: %s" % note)
        if frame:
            lines.append("QT_TRANSLATE_NOOP3(%s, %s, %s);" % (quoted(context), quoted(words), quoted(frame)))
        else:
            lines.append("QT_TRANSLATE_NOOP(%s, %s);" % (quoted(context), quoted(words)))
    with open(argv[2], "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
