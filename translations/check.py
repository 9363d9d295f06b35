#!/usr/bin/env python3
"""Checks the catalogues against the sources: what lupdate finds in src/ and in the artwork's
words (words.py) is exactly what each catalogue holds, every message has a finished translation,
a translation keeps its message's placeholders (%1, %2), and its language's typography (the
ellipsis character; in French a narrow no-break space before ? ! : ;).

    check.py LUPDATE ROOT      ROOT is the repository; exits 1 on any problem

`make translations` brings the catalogues in step; then translate what it marks unfinished.
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ["fr", "es", "ru", "tr", "pt", "de", "zh_CN", "zh_TW"]


def messages(path):
    out = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment"))
            out[key] = message.find("translation")
    return out


def typography(language, text):
    """What a language's own typography forbids in `text`: three full stops for an ellipsis anywhere,
    and in French a plain or no space before ? ! : ; (French sets a narrow no-break space)."""
    faults = []
    if "..." in text:
        faults.append("writes '...' for the ellipsis '\u2026'")
    if language == "fr" and re.search(r"(^|[^\u202f])[?!:;]", re.sub(r"https?://\S+|%\d", "", text)):
        faults.append("wants a narrow no-break space (U+202F) before ? ! : ;")
    return faults


def described(key):
    context, source, comment = key
    return "%s: %r%s" % (context, source, " (%s)" % comment if comment else "")


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    lupdate, root = argv[1], argv[2]
    with tempfile.TemporaryDirectory() as scratch:
        words = os.path.join(scratch, "artwork-words.cpp")
        subprocess.run([sys.executable, os.path.join(root, "translations", "words.py"), os.path.join(root, "artwork"), words],
                       check=True)
        fresh = os.path.join(scratch, "fresh.ts")
        subprocess.run([lupdate, "-silent", os.path.join(root, "src"), words, "-locations", "none", "-ts", fresh], check=True)
        wanted = messages(fresh)
    problems = []
    for language in LANGUAGES:
        path = os.path.join(root, "translations", "scanbooth_%s.ts" % language)
        if not os.path.exists(path):
            problems.append("%s: missing" % path)
            continue
        held = messages(path)
        problems += ["%s: lacks %s" % (language, described(k)) for k in sorted(set(wanted) - set(held), key=str)]
        problems += ["%s: holds the unused %s" % (language, described(k)) for k in sorted(set(held) - set(wanted), key=str)]
        for key, translation in sorted(held.items(), key=str):
            if key not in wanted:
                continue
            if translation is None or translation.get("type") or not (translation.text or "").strip():
                problems.append("%s: %s is not translated" % (language, described(key)))
                continue
            if sorted(re.findall(r"%\d", key[1])) != sorted(re.findall(r"%\d", translation.text)):
                problems.append("%s: %s loses or adds a placeholder" % (language, described(key)))
            # The desktop entry's keywords are a list apart by semicolons, not a sentence.
            text = translation.text.replace(";", "") if key[0] == "desktop" else translation.text
            problems += ["%s: %s %s" % (language, described(key), fault) for fault in typography(language, text)]
    for problem in problems:
        print(problem)
    if problems:
        print("Run `make translations` to bring the catalogues in step with the sources, then translate.")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
