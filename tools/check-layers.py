#!/usr/bin/env python3
"""The include check: every quoted include in the source tree runs down the layers, never up.

    tools/check-layers.py [ROOT]      (ROOT defaults to the repository's src/)

The program's folders, from the bottom up (doc/architecture.md has the map). A folder may
include its own headers, the folders of its own level and every folder of a lower level;
anything else is a violation, and so are a quoted include that names no folder of the list
and a source file outside the folders. An angle-bracket include counts when it names one of
the folders (the folders are include roots, so <planview/CVerdelView.h> would compile).
Exits 1 with one line per violation, 0 when the tree keeps the direction.
"""

import os
import re
import sys

# (level, folders of the level as paths under ROOT); the folders of one level may know each other.
LEVELS = [
    ("platform", ["platform"]),
    ("base", ["base/resources", "base/controls"]),
    ("model: plant data", ["model/catalogue"]),
    ("model", ["model/document", "model/elements", "model/scene3d"]),
    ("windows", ["windows/planview", "windows/plants", "windows/view3d"]),
    ("app", ["app"]),
]

INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    root = os.path.normpath(root)
    level_of = {}  # folder name as includes spell it -> level index
    path_of = {}   # folder name -> its path under ROOT
    for index, (_, folders) in enumerate(LEVELS):
        for folder in folders:
            name = folder.split("/")[-1]
            level_of[name] = index
            path_of[name] = folder

    violations = []
    files = 0
    for here, dirs, names in os.walk(root):
        dirs.sort()
        for file_name in sorted(names):
            if not file_name.endswith(SOURCE_SUFFIXES):
                continue
            files += 1
            path = os.path.join(here, file_name)
            shown = os.path.relpath(path, root).replace(os.sep, "/")
            name = next((n for n, folder in path_of.items() if shown.startswith(folder + "/")), None)
            if name is None:
                violations.append(f"{shown}: lies in no folder of the layers")
                continue
            with open(path, encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    included = match.group(1) or match.group(2)
                    target = included.split("/")[0] if "/" in included else None
                    if match.group(2) is not None and target not in level_of:
                        continue  # a system or library header
                    if target not in level_of:
                        violations.append(f"{shown}:{number}: {name} includes \"{included}\", "
                                          "which names no folder of the layers")
                    elif level_of[target] > level_of[name]:
                        violations.append(f"{shown}:{number}: {name} ({LEVELS[level_of[name]][0]}) includes "
                                          f"\"{included}\" of {target} ({LEVELS[level_of[target]][0]}), "
                                          "a layer above it")
    if files == 0:
        print(f"check-layers: no source files under {root}", file=sys.stderr)
        return 2
    for violation in violations:
        print(violation)
    if violations:
        print(f"check-layers: {len(violations)} include(s) against the direction of the layers "
              "(doc/architecture.md)")
        return 1
    print(f"check-layers: {files} files, every include runs down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
