#!/usr/bin/env python3
"""Writes the desktop entry and the AppStream metainfo with their words in every language of the
catalogues (translations/scanbooth_*.ts, contexts "desktop" and "metainfo"), so that a software
centre and a phone shell show them in the user's language.

    localise.py DESKTOP METAINFO TRANSLATIONS OUTDIR
    localise.py --messages DESKTOP METAINFO     the English words, for translations/words.py

Only the English files are kept in the repository; the build writes the localised ones.
"""

import glob
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")


def desktop_messages(path):
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, _, value = line.rstrip("\n").partition("=")
            if key in DESKTOP_KEYS:
                out.append((key, value))
    return out


def metainfo_messages(path):
    text = open(path, encoding="utf-8").read()
    out = [("summary", m) for m in re.findall(r"<summary>(.*?)</summary>", text, re.S)]
    description = re.search(r"<component[^>]*>.*?<description>(.*?)</description>", text, re.S)
    out += [("p", " ".join(p.split())) for p in re.findall(r"<p>(.*?)</p>", description.group(1), re.S)]
    out += [("caption", m) for m in re.findall(r"<caption>(.*?)</caption>", text, re.S)]
    return out


def catalogues(folder):
    """{language: {(context, source): translation}} of every catalogue."""
    out = {}
    for path in sorted(glob.glob(os.path.join(folder, "scanbooth_*.ts"))):
        language = os.path.basename(path)[len("scanbooth_"):-len(".ts")]
        words = {}
        for context in ET.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and not translation.get("type") and translation.text:
                    words[(name, message.findtext("source"))] = translation.text
        out[language] = words
    return out


def localise_desktop(path, langs):
    lines = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            lines.append(line)
            key, _, value = line.partition("=")
            if key in DESKTOP_KEYS:
                for language, words in sorted(langs.items()):
                    if ("desktop", value) in words:
                        lines.append("%s[%s]=%s" % (key, language, words[("desktop", value)]))
    return "\n".join(lines) + "\n"


def localise_metainfo(path, langs):
    text = open(path, encoding="utf-8").read()

    def lang(language):
        return language.replace("_", "-")

    def add(match, tag, key):
        indent, source = match.group(1), match.group(2)
        english = " ".join(source.split()) if tag == "p" else source
        out = match.group(0)
        for language, words in sorted(langs.items()):
            if ("metainfo", english) in words:
                out += "\n%s<%s xml:lang=\"%s\">%s</%s>" % (indent, tag, lang(language),
                                                        escape(words[("metainfo", english)]), tag)
        return out

    text = re.sub(r"( *)<summary>(.*?)</summary>", lambda m: add(m, "summary", "summary"), text, flags=re.S)
    text = re.sub(r"( *)<caption>(.*?)</caption>", lambda m: add(m, "caption", "caption"), text, flags=re.S)
    head, body, tail = re.split(r"(?s)(<description>.*?</description>)", text, maxsplit=1)
    body = re.sub(r"( *)<p>(.*?)</p>", lambda m: add(m, "p", "p"), body, flags=re.S)
    return head + body + tail


def main(argv):
    if len(argv) == 4 and argv[1] == "--messages":
        for key, value in desktop_messages(argv[2]):
            print("desktop\t%s\t%s" % (key, value))
        for key, value in metainfo_messages(argv[3]):
            print("metainfo\t%s\t%s" % (key, value))
        return 0
    if len(argv) != 5:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    desktop, metainfo, folder, out = argv[1:]
    langs = catalogues(folder)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, os.path.basename(desktop)), "w", encoding="utf-8") as f:
        f.write(localise_desktop(desktop, langs))
    with open(os.path.join(out, os.path.basename(metainfo)), "w", encoding="utf-8") as f:
        f.write(localise_metainfo(metainfo, langs))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
