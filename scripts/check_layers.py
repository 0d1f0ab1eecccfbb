#!/usr/bin/env python3
"""Fails when a source file includes from a layer or folder above its own.

The layers of src/ and, inside the match and the menu, their feature folders are listed bottom-up;
a file may include its own folder and the folders listed before it. docs/architecture.md explains
the order. Prints one line per upward include and exits 1 when there is any."""
import pathlib
import re
import sys

LAYERS = ["logging", "engine", "net", "json", "services", "core", "roles", "match", "decor", "menu", "app"]
FOLDERS = {
    "match": ["model", "widgets", "table", "logs", "panels", "end", "flow"],
    "menu": ["common", "signin", "teams", "play", "shop", "settings", "review", "friends", "news", "tournament",
             "tops", "hub"],
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def rank(order, name):
    return order.index(name) if name in order else None


def upward(source, target):
    """Why including target (a path under src/) from source is an upward arrow, or None."""
    s, t = source.parts, target.parts
    if len(t) < 2 or t[0] not in LAYERS:
        return None
    if rank(LAYERS, t[0]) > rank(LAYERS, s[0]):
        return f"layer {s[0]} includes {t[0]}, which stands above it"
    if s[0] == t[0] and s[0] in FOLDERS and len(s) > 2 and len(t) > 2:
        order = FOLDERS[s[0]]
        a, b = rank(order, s[1]), rank(order, t[1])
        if a is None or b is None:
            missing = s[1] if a is None else t[1]
            return f"folder {s[0]}/{missing} is not in the order of {s[0]}"
        if b > a:
            return f"folder {s[0]}/{s[1]} includes {s[0]}/{t[1]}, which stands above it"
    return None


def main():
    src = pathlib.Path(__file__).resolve().parent.parent / "src"
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        source = path.relative_to(src)
        if source.parts[0] not in LAYERS:
            faults.append(f"src/{source}: layer {source.parts[0]} is not in the layer order")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                why = upward(source, pathlib.PurePosixPath(match.group(1)))
                if why:
                    faults.append(f"src/{source}:{number}: {why} ({match.group(1)})")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} upward includes; the order is in docs/architecture.md")
        return 1
    print("layers: no upward include")
    return 0


if __name__ == "__main__":
    sys.exit(main())
