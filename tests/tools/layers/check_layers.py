#!/usr/bin/env python3
"""Fails when a library or a family's test uses one it may not: by an include or its link line.

It reads what the build really does, not the sources: the files each target holds from CMake's
own records (the build.ninja compile lines and the targets' AutogenInfo.json), the headers each
object was compiled with from Ninja's dependency log (`ninja -t deps`), and each target's link
dependencies from build.ninja. So it needs a finished Ninja build, and fails when a library it
expects is missing from the build files or an object has no dependency record.

A family's tests (tests/Orvo, tests/Travo, ...) link and include only what the family library
may, that library, the framework's test helpers and the USB testbed; its end-to-end tests (label
"e2e", read from CTest's files) run the program's runner or window and may use all of it.

usage: check_layers.py SOURCE_DIR BUILD_DIR NINJA [GENERATOR]
"""
import glob
import json
import os
import re
import subprocess
import sys

# utilities < widgets < framework < each family < runner < window < main; the stand-ins in
# Sdk/ sit on the utilities and their bench, each family links its own, the window the update
# framework's. Every library that is not named here is not checked.
STAND_IN = {"QuillonUtilities", "QuillonSdkBench"}
FAMILY_SDKS = {
    "QuillonOrvo": {"QuillonSdkOrvo", "QuillonSdkOrvoRestore"},
    "QuillonOrvo3": {"QuillonSdkOrvo3"},
    "QuillonDablo": {"QuillonSdkDablo"},
    "QuillonStrel": {"QuillonSdkStrel"},
    "QuillonGlimo2": {"QuillonSdkCadro"},
}
ALLOWED = {
    "QuillonUtilities": set(),
    "QuillonDeviceDriver": {"QuillonUtilities"},
    "QuillonSdkBench": {"QuillonUtilities"},
    "QuillonSdkOrvo": STAND_IN,
    "QuillonSdkOrvo3": STAND_IN,
    "QuillonSdkDablo": STAND_IN,
    "QuillonSdkStrel": STAND_IN,
    "QuillonSdkCadro": STAND_IN,
    "QuillonSdkOrvoRestore": STAND_IN | {"QuillonSdkOrvo"},
    "QuillonSdkZephel": {"QuillonUtilities"},
    "QuillonWidgets": {"QuillonUtilities"},
}
ALLOWED["QuillonFramework"] = ALLOWED["QuillonWidgets"] | {"QuillonWidgets", "QuillonDeviceDriver"}
for family, sdks in FAMILY_SDKS.items():
    ALLOWED[family] = ALLOWED["QuillonFramework"] | {"QuillonFramework"} | sdks
    for sdk in sdks:
        ALLOWED[family] |= ALLOWED[sdk]
ALLOWED["QuillonRunner"] = set().union(*(ALLOWED[f] | {f} for f in FAMILY_SDKS))
ALLOWED["QuillonGui"] = ALLOWED["QuillonRunner"] | {"QuillonRunner", "QuillonSdkZephel"}
ALLOWED["quillon"] = ALLOWED["QuillonGui"] | {"QuillonGui"}
# The tests' helpers and the tools stand above the program; the picture generator draws on its
# own files alone.
ALLOWED["QuillonUsbTestbed"] = {"QuillonUtilities"}
ALLOWED["QuillonFrameworkSupport"] = ALLOWED["QuillonFramework"] | {"QuillonFramework"}
TEST_HELPERS = {"QuillonFrameworkSupport", "QuillonUsbTestbed"}
ALLOWED["quillon_pictures"] = set()
ALLOWED["quillon_restorefile"] = ALLOWED["QuillonSdkOrvoRestore"] | {"QuillonSdkOrvoRestore"}
ALLOWED["quillon_benchmark"] = ALLOWED["quillon"] | {"QuillonGui"} | TEST_HELPERS

# The test folders of each family library.
FAMILY_TESTS = {
    "QuillonOrvo": ["Orvo", "Travo"],
    "QuillonOrvo3": ["Orvo3", "Travo3"],
    "QuillonDablo": ["Dablo"],
    "QuillonStrel": ["Strel"],
    "QuillonGlimo2": ["Glimo2"],
}
PROGRAM_TEST = ALLOWED["quillon"] | {"QuillonGui"} | TEST_HELPERS

COMPILE = re.compile(r"^build (\S+\.o): CXX_COMPILER__(\w+?)_[A-Za-z]+ (\S+)")
ORDER = re.compile(r"^build cmake_object_order_depends_target_(\w+): phony \|\|(.*)$")
LINKED = re.compile(r"^build \S+: CXX_(?:EXECUTABLE|SHARED_LIBRARY)_LINKER__(\w+?)_[A-Za-z]+ ")
LIBRARY = re.compile(r"lib/lib(\w+)\.(?:a|so)\b")
LABELS = re.compile(r'^set_tests_properties\(\[=\[(\w+)\]=\] PROPERTIES .*?\bLABELS "([^"]*)"')


def family_tests(source, build, sources, fault):
    """What each family's test may use: {test target: allowed targets}."""
    allowed = {}
    for family, folders in FAMILY_TESTS.items():
        for folder in folders:
            relative = os.path.join("tests", folder)
            ctest = os.path.join(build, relative, "CTestTestfile.cmake")
            if not os.path.exists(ctest):
                fault("%s: no CTest file of its tests in the build files" % relative)
                continue
            labels = {}
            for line in open(ctest):
                match = LABELS.match(line)
                if match:
                    labels[match.group(1)] = match.group(2).split(";")
            tests = {target for target, files in sources.items()
                     if any(os.path.dirname(f) == os.path.join(source, relative) for f in files)}
            if not tests:
                fault("%s: no tests in the build files" % relative)
            for test in tests:
                if "e2e" in labels.get(test, []):
                    allowed[test] = PROGRAM_TEST
                else:
                    allowed[test] = ALLOWED[family] | {family} | TEST_HELPERS
    return allowed


def main():
    if len(sys.argv) > 4 and sys.argv[4] != "Ninja":
        print("the layers are read from a Ninja build; this one is %s" % sys.argv[4])
        return 77
    source, build = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
    ninja = sys.argv[3]
    if not os.path.exists(os.path.join(build, "build.ninja")):
        print("%s holds no build.ninja: configure and build with Ninja first" % build)
        return 1
    lines = open(os.path.join(build, "build.ninja")).read().splitlines()
    faults = []

    def fault(text):
        faults.append(text)

    objects = {}  # object -> target
    sources = {}  # target -> its source files
    owners = {}  # source-tree file -> targets that hold it
    uses = {}  # target -> targets it depends on, as CMake wrote them
    linked = {}  # target -> libraries on its link line
    current = None
    for line in lines:
        match = COMPILE.match(line)
        if match:
            obj, target, src = match.groups()
            objects[obj] = target
            path = os.path.realpath(os.path.join(build, src))
            owners.setdefault(path, set()).add(target)
            sources.setdefault(target, set()).add(path)
            continue
        match = ORDER.match(line)
        if match:
            uses[match.group(1)] = {
                name[len("cmake_object_order_depends_target_"):]
                for name in match.group(2).split()
                if name.startswith("cmake_object_order_depends_target_")}
            continue
        match = LINKED.match(line)
        if match:
            current = match.group(1)
            continue
        if current and line.startswith("  LINK_LIBRARIES = "):
            linked[current] = set(LIBRARY.findall(line))
            current = None
    for info in glob.glob(os.path.join(build, "**", "*_autogen.dir", "AutogenInfo.json"),
                          recursive=True):
        target = os.path.basename(os.path.dirname(info))[: -len("_autogen.dir")]
        data = json.load(open(info))
        for entry in data.get("HEADERS", []) + data.get("SOURCES", []):
            owners.setdefault(os.path.realpath(entry[0]), set()).add(target)

    built = set(objects.values())
    for target in sorted(ALLOWED):
        if target not in built:
            fault("%s: not in the build files" % target)
    tests = family_tests(source, build, sources, fault)
    checked = dict(ALLOWED, **tests)

    for target in sorted(checked.keys() & uses.keys()):
        for other in sorted(uses[target] | linked.get(target, set())):
            known = other in ALLOWED or other.startswith("Quillon")
            if known and other != target and other not in checked[target]:
                fault("%s links %s" % (target, other))

    run = subprocess.run([ninja, "-C", build, "-t", "deps"], capture_output=True, text=True)
    if run.returncode != 0:
        print("cannot read the dependency log: %s" % run.stderr.strip())
        return 1
    deps = run.stdout
    recorded = set()
    obj = None
    for line in deps.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            obj = line.split(":")[0]
            if obj not in objects:
                obj = None
            elif "#deps" in line:
                recorded.add(obj)
            continue
        if obj is None or objects[obj] not in checked:
            continue
        path = os.path.realpath(os.path.join(build, line.strip()))
        if not path.startswith(source + os.sep) or path.startswith(build + os.sep):
            continue
        target = objects[obj]
        held = owners.get(path, set())
        if target in held or held & checked[target]:
            continue
        relative = os.path.relpath(path, source)
        if target in tests and not held & set(ALLOWED):
            # A test's own helpers below tests/ and other tests' headers are not layered.
            continue
        if held:
            fault("%s includes %s (%s)" % (target, relative, ", ".join(sorted(held))))
        else:
            fault("%s includes %s, which no target holds" % (target, relative))
    for o, target in sorted(objects.items()):
        if target in checked and o not in recorded:
            fault("%s: no dependency record of %s (build first)" % (target, o))

    faults = sorted(set(faults))
    print("\n".join(faults) if faults else
          "every include and link runs down the libraries (%d targets, %d family tests)"
          % (len(ALLOWED), len(tests)))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
