#!/usr/bin/env python3
"""Lists the messages of a catalogue that still lack a translation, as context<TAB>source."""
import sys
import xml.etree.ElementTree as ET

for context in ET.parse(sys.argv[1]).getroot().findall("context"):
    for message in context.findall("message"):
        translation = message.find("translation")
        if translation is None or translation.get("type") == "unfinished" or not translation.text:
            source = (message.findtext("source") or "").replace("\n", "\\n")
            print(f"{context.findtext('name')}\t{source}")
