#!/usr/bin/env python3
"""Builds the folder of many files that the Space Map page benchmark opens.

Usage: make_flat_folder.py [DEST] [--files N]

DEST defaults to space-map-flat in the benchmark data folder ($SORVANE_BENCH_DATA, else build-bench/data).

DEST/home/flat gets N files (default 100,000) of real data, from empty to 64 KB with a few
larger ones, some of them hidden, so that the list has both main rows and smaller items. The
same arguments always give the same folder.
"""
import argparse
import os
import random
import sys

from bench_data import default_folder


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dest", nargs="?", default=default_folder("space-map-flat"))
    parser.add_argument("--files", type=int, default=100_000)
    args = parser.parse_args()

    rng = random.Random(20261217)
    flat = os.path.join(os.path.abspath(args.dest), "home", "flat")
    if os.path.exists(flat):
        sys.exit(f"{flat} exists; remove it first")
    os.makedirs(flat)
    for i in range(args.files):
        name = f".file{i:06d}" if i % 50 == 0 else f"file{i:06d}.dat"
        size = rng.choice((0, 100, 3000, 9000, 40_000, 65_000)) if i % 1000 else 2_000_000
        with open(os.path.join(flat, name), "wb") as f:
            f.write(b"f" * size)
    print(f"{flat}: {args.files} files")


if __name__ == "__main__":
    main()
