#!/usr/bin/env python3
"""Fails when a file of the program includes a header of a higher library.

The libraries and the files of the shared folders they hold are read from src/CMakeLists.txt:
utilities < widgets < framework < each family < runner < window < main.
"""
import glob
import os
import re
import sys

root = sys.argv[1]
lists = open(os.path.join(root, "src", "CMakeLists.txt")).read()


def named(var):
    match = re.search(r"quillon_files\(%s\s+([^)]*)\)" % var, lists)
    return set(match.group(1).split()) if match else set()


widgets, runner, framework_gui = named("widget_sources"), named("runner_sources"), named(
    "framework_gui_sources")
families = {}
for match in re.finditer(r"quillon_family\((\w+) DIRS ([\w ]+?) SDKS", lists):
    for folder in match.group(2).split():
        families[folder] = match.group(1)


def layer(path):
    stem, top = os.path.splitext(path)[0], path.split("/")[0]
    if stem in widgets:
        return 1, "widgets"
    if stem in framework_gui:
        return 2, "framework"
    if stem in runner:
        return 4, "runner"
    if stem == "Core/main":
        return 6, "main"
    if top in ("Core", "Tests"):
        return 2, "framework"
    if top == "Gui":
        return 5, "window"
    if top in families:
        return 3, families[top]
    return None


faults = []
for path in glob.glob(os.path.join(root, "src", "**", "*.[ch]*"), recursive=True):
    own = layer(os.path.relpath(path, os.path.join(root, "src")))
    if own is None:
        continue
    for include in re.findall(r'#include "([^"]+)"', open(path, errors="replace").read()):
        if include.startswith("Sdk/") and own[0] in (2, 1):
            faults.append("%s (%s) includes the stand-in %s" % (path, own[1], include))
            continue
        other = layer(include)
        if other is None:
            continue
        if other[0] > own[0] or (own[0] == other[0] == 3 and own[1] != other[1]):
            faults.append("%s (%s) includes %s (%s)" % (path, own[1], include, other[1]))
print("\n".join(faults) if faults else "every include runs down the libraries")
sys.exit(1 if faults else 0)
