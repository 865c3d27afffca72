#!/usr/bin/env python3
"""Reads a build's compile_commands.json for the lint (scripts/lint.sh).

  compile_commands.py sources ROOT DB        our own translation units, one a line
  compile_commands.py cppcheck BUILD DB OUT  the commands cppcheck is given, written to OUT
"""
import json
import re
import sys

# The folders of the tree that hold our C++.
OUR_FOLDERS = ("engine", "ui", "app", "tests", "bench", "tools")

# An include folder of moc's output, bare or in double quotes.
MOC_INCLUDE = re.compile(r' -I(?:"[^"]*_autogen/include"|[^ "]*_autogen/include)(?= |$)')


def inside(path, folder):
    return path.startswith(folder.rstrip("/") + "/")


def our_sources(entries, root):
    """The files of our folders under root that the build compiles, each once, in order; none the build made."""
    files = {e["file"] for e in entries}
    return sorted(f for f in files if any(inside(f, root.rstrip("/") + "/" + d) for d in OUR_FOLDERS))


def for_cppcheck(entries, build):
    """The entries of sources outside the build folder, without moc's include folders.

    cppcheck reads no system headers, so a Qt Test source's closing #include "X.moc" would reach that file's
    "#error ... doesn't include <QObject>" and cppcheck would drop the whole source without a word; without the
    folder the include is simply not found, and any #error still met in our own code is a finding.
    """
    kept = []
    for entry in entries:
        if inside(entry["file"], build):
            continue
        entry = dict(entry)
        if "command" in entry:
            entry["command"] = MOC_INCLUDE.sub("", entry["command"])
        if "arguments" in entry:
            entry["arguments"] = [a for a in entry["arguments"] if not re.fullmatch(r"-I.*_autogen/include", a)]
        kept.append(entry)
    return kept


def main(argv):
    if len(argv) == 4 and argv[1] == "sources":
        with open(argv[3], encoding="utf-8") as db:
            print("\n".join(our_sources(json.load(db), argv[2])))
        return 0
    if len(argv) == 5 and argv[1] == "cppcheck":
        with open(argv[3], encoding="utf-8") as db:
            entries = for_cppcheck(json.load(db), argv[2])
        with open(argv[4], "w", encoding="utf-8") as out:
            json.dump(entries, out, indent=2)
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
