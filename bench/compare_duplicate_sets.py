#!/usr/bin/env python3
"""Compares duplicate sets written by several finders (one path a line, a blank line after
each set), where their rules agree: paths below hidden entries, packages and dependency or
build folders are dropped (Sorvane never looks there), and each path stands for its file
(device and inode), so hard links count once.

    compare_duplicate_sets.py HOME REFERENCE OTHER...
Exits 1 when a finder's sets differ from the reference's.
"""
import os
import sys

PACKAGE_EXTENSIONS = {"app", "appex", "bundle", "framework", "plugin", "photoslibrary", "musiclibrary", "xcodeproj",
                      "xcworkspace", "xcarchive", "fcpbundle", "sparsebundle", "rtfd", "pages", "numbers", "key"}
ARTIFACT_FOLDERS = {"node_modules", ".next", ".nuxt", ".svelte-kit", ".turbo", ".parcel-cache", ".angular", "Pods",
                    ".dart_tool", "build", ".gradle", ".cxx", "DerivedData", "target", ".build", ".venv", "venv"}


def looked_at(home, path):
    for part in os.path.relpath(path, home).split(os.sep):
        if part.startswith(".") or part in ARTIFACT_FOLDERS:
            return False
        if "." in part and part.rsplit(".", 1)[1].lower() in PACKAGE_EXTENSIONS:
            return False
    return True


def load(home, listing):
    sets, current = set(), []

    def close():
        files = set()
        for path in current:
            if looked_at(home, path):
                st = os.lstat(path)
                files.add((st.st_dev, st.st_ino))
        if len(files) >= 2:
            sets.add(frozenset(files))
        current.clear()

    with open(listing, encoding="utf-8", errors="surrogateescape") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line:
                current.append(line)
            else:
                close()
    close()
    return sets


def main():
    home, reference, others = sys.argv[1], sys.argv[2], sys.argv[3:]
    expected = load(home, reference)
    ok = True
    for other in others:
        found = load(home, other)
        missing, extra = expected - found, found - expected
        verdict = "agree" if not missing and not extra else f"DIFFER ({len(missing)} missing, {len(extra)} extra)"
        print(f"{os.path.basename(other)}: {len(found)} sets, reference {len(expected)}: {verdict}")
        ok = ok and not missing and not extra
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
