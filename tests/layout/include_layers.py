#!/usr/bin/env python3
"""Draws the include graph between the source folders and fails when it has a cycle.

Each folder under engine/, ui/ and app/ is a library; a quoted include of a header that lives in another folder is
an edge from the including folder to that one. Prints every folder on its layer (0: it includes no other folder),
with the folders it includes, lowest layer first.

Usage: include_layers.py SOURCE_ROOT
"""

import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# A header the build generates, and the folder whose template it is made from.
GENERATED = {"ProductInfo.h": "ui/shared"}


def source_folders(root):
    """The library folders: engine/, app/ and each folder under ui/ that holds C++ sources."""
    folders = [root / "engine", root / "app"] + sorted(p for p in (root / "ui").iterdir() if p.is_dir())
    return [f for f in folders if any(f.glob("*.h")) or any(f.glob("*.cpp"))]


def include_graph(root):
    folders = source_folders(root)
    name = {f: f.relative_to(root).as_posix() for f in folders}
    home = dict(GENERATED)
    for folder in folders:
        for header in folder.glob("*.h"):
            if header.name in home and home[header.name] != name[folder]:
                sys.exit(f"{header.name} is in both {home[header.name]} and {name[folder]}")
            home[header.name] = name[folder]
    edges = {name[f]: set() for f in folders}
    for folder in folders:
        for source in sorted(list(folder.glob("*.h")) + list(folder.glob("*.cpp"))):
            for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
                target = home.get(pathlib.PurePosixPath(included).name)
                if target is not None and target != name[folder]:
                    edges[name[folder]].add(target)
    return edges


def find_cycle(edges):
    """Returns one cycle as a list of folders, or None."""
    state = {}
    path = []

    def visit(node):
        state[node] = "open"
        path.append(node)
        for nxt in sorted(edges[node]):
            if state.get(nxt) == "open":
                return path[path.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        path.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def layers(edges):
    layer = {}

    def depth(node):
        if node not in layer:
            layer[node] = 1 + max((depth(n) for n in edges[node]), default=-1)
        return layer[node]

    for node in edges:
        depth(node)
    return layer


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1])
    edges = include_graph(pathlib.Path(sys.argv[1]).resolve())
    cycle = find_cycle(edges)
    if cycle:
        print("include cycle: " + " -> ".join(cycle))
        return 1
    layer = layers(edges)
    for node in sorted(edges, key=lambda n: (layer[n], n)):
        below = ", ".join(sorted(edges[node])) or "-"
        print(f"layer {layer[node]}  {node:<12} includes {below}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
