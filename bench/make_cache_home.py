#!/usr/bin/env python3
"""Builds the home folder whose caches folder the caches-folder benchmark scans.

Usage: make_cache_home.py [DEST] [--entries N]

DEST defaults to cache-folder in the benchmark data folder ($SORVANE_BENCH_DATA, else
build-bench/data).

DEST/home/.cache gets N entries in all (default 100,000), as applications leave them: one folder
for every 100 entries, each with a data folder of 98 small files (empty to 6 KB), and three
folders that hold a 60 MB file besides, so that both kinds of item are offered. Nothing in it is
named like a project's marker. The runner renames the folder to move it out of the default place
and back, so the same files (and the same warm cache) serve both layouts. The same arguments
always give the same home.
"""
import argparse
import os
import random
import sys

from bench_data import default_folder


def write(path, size):
    with open(path, "wb") as f:
        f.write(b"c" * size)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dest", nargs="?", default=default_folder("cache-folder"))
    parser.add_argument("--entries", type=int, default=100_000)
    args = parser.parse_args()

    rng = random.Random(20261218)
    home = os.path.join(os.path.abspath(args.dest), "home")
    caches = os.path.join(home, ".cache")
    if os.path.exists(caches):
        sys.exit(f"{caches} exists; remove it first")
    for name in ("Documents", "Downloads", "Pictures"):
        os.makedirs(os.path.join(home, name), exist_ok=True)
    folders = max(1, args.entries // 100)
    files_each = 98
    made = 0
    for i in range(folders):
        data = os.path.join(caches, f"org.example.app{i:05d}", "data")
        os.makedirs(data)
        made += 2
        for j in range(files_each):
            write(os.path.join(data, f"blob{j:03d}.bin"), rng.choice((0, 100, 900, 3000, 6000)))
            made += 1
        if i % (folders // 3 or 1) == 1 and i < folders - 1:
            write(os.path.join(data, "large.pack"), 60_000_000)
            made += 1
    print(f"{caches}: {made} entries in {folders} folders")


if __name__ == "__main__":
    main()
