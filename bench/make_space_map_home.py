#!/usr/bin/env python3
"""Builds the deterministic home folder the Space Map benchmark measures.

Usage: make_space_map_home.py [DEST] [--entries N]

DEST defaults to space-map in the benchmark data folder ($SORVANE_BENCH_DATA, else build-bench/data).

DEST/home gets the shape of a developer's home: Projects, Library (with Caches and a Messages
folder, which is private data), .cache, Documents, Downloads and Pictures (with a photo
library), each a tree from make_size_tree.py, plus a few loose files. About N entries in all
(default 540,000). The same arguments always give the same tree.
"""
import argparse
import os
import subprocess
import sys

from bench_data import default_folder

SHARES = [
    ("Projects", 0.34),
    ("Library/Caches", 0.22),
    (".cache", 0.16),
    ("Documents", 0.12),
    ("Downloads", 0.08),
    ("Pictures/Archive", 0.08),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dest", nargs="?", default=default_folder("space-map"))
    parser.add_argument("--entries", type=int, default=540_000)
    args = parser.parse_args()

    root = os.path.abspath(args.dest)
    home = os.path.join(root, "home")
    if os.path.exists(home):
        sys.exit(f"{home} exists; remove it first")
    os.makedirs(home)
    maker = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_size_tree.py")
    for folder, share in SHARES:
        dest = os.path.join(home, folder)
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        # make_size_tree adds a bundle and a photo library of about 2,600 entries to each tree.
        entries = max(1000, int(args.entries * share) - 2600)
        subprocess.run([sys.executable, maker, dest, "--entries", str(entries)], check=True)
    messages = os.path.join(home, "Library", "Messages")
    os.makedirs(messages)
    with open(os.path.join(messages, "chat.db"), "wb") as f:
        f.write(b"m" * 300_000)
    for i in range(20):
        with open(os.path.join(home, f".dotfile{i:02d}"), "wb") as f:
            f.write(b"d" * (i * 700))
    count = sum(len(dirs) + len(files) for _, dirs, files in os.walk(home))
    print(f"{home}: {count} entries")


if __name__ == "__main__":
    main()
