#!/usr/bin/env python3
"""git merge driver for Qt translation catalogues: merge BASE OURS THEIRS, result in OURS.

Two branches that each add texts produce one catalogue with the messages of both; where both
hold the same message, a finished translation wins over an unfinished one, ours over theirs.
Run lupdate afterwards to bring the order and the obsolete entries in line with the sources."""
import sys
import xml.etree.ElementTree as ET


def key(message):
    return (message.findtext("source") or "", message.findtext("comment") or "")


def finished(message):
    translation = message.find("translation")
    return translation is not None and translation.get("type") is None and (translation.text or "")


def main(base, ours, theirs):
    ours_tree = ET.parse(ours)
    ours_root = ours_tree.getroot()
    contexts = {c.findtext("name"): c for c in ours_root.findall("context")}
    for context in ET.parse(theirs).getroot().findall("context"):
        name = context.findtext("name")
        mine = contexts.get(name)
        if mine is None:
            ours_root.append(context)
            contexts[name] = context
            continue
        messages = {key(m): m for m in mine.findall("message")}
        for message in context.findall("message"):
            existing = messages.get(key(message))
            if existing is None:
                mine.append(message)
            elif not finished(existing) and finished(message):
                mine.remove(existing)
                mine.append(message)
    ours_tree.write(ours, encoding="utf-8", xml_declaration=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
