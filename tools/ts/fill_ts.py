#!/usr/bin/env python3
"""Fills translations into a Qt catalogue from a tab-separated list.

Usage: fill_ts.py CATALOGUE.ts LIST.tsv
Each line of the list: context, source text, translation (tabs between; \\n for a line break).
A matching message gets the translation and loses its unfinished mark; lines that match no
message are reported, so a typo in a source text shows."""
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def main(catalogue, listing):
    tree = ET.parse(catalogue)
    index = {}
    for context in tree.getroot().findall("context"):
        for message in context.findall("message"):
            index.setdefault((context.findtext("name"), message.findtext("source")), []).append(message)
    missing = 0
    with open(listing, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 3:
                print(f"{listing}:{number}: needs three tab-separated fields", file=sys.stderr)
                missing += 1
                continue
            context, source, translation = (unescape(p) for p in parts)
            messages = index.get((context, source))
            if not messages:
                print(f"{listing}:{number}: no message {context!r} {source!r}", file=sys.stderr)
                missing += 1
                continue
            for message in messages:
                element = message.find("translation")
                if element is None:
                    element = ET.SubElement(message, "translation")
                element.attrib.pop("type", None)
                element.text = translation
    tree.write(catalogue, encoding="utf-8", xml_declaration=True)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
