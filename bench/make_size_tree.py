#!/usr/bin/env python3
"""Builds the deterministic tree the size-walk benchmark measures.

Usage: make_size_tree.py [DEST] [--entries N]

DEST defaults to size-walk in the benchmark data folder ($SORVANE_BENCH_DATA, else build-bench/data).

Nested folders with small and medium files (real data, not sparse), hidden files and folders,
symbolic links to files and folders, hard links, an application bundle and a photo-library
package (other applications' private data, which Sorvane neither enters nor counts).
The same arguments always give the same tree.
"""
import argparse
import os
import random
import sys

from bench_data import default_folder

CHUNK = b"s" * (1 << 20)


def write(path, size):
    with open(path, "wb") as f:
        left = size
        while left > 0:
            n = min(left, len(CHUNK))
            f.write(CHUNK[:n])
            left -= n


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dest", nargs="?", default=default_folder("size-walk"))
    parser.add_argument("--entries", type=int, default=520_000)
    args = parser.parse_args()

    rng = random.Random(20261216)
    root = os.path.abspath(args.dest)
    if os.path.exists(root):
        sys.exit(f"{root} exists; remove it first")
    os.makedirs(root)

    count = 0
    folders = [root]
    frontier = [(root, 0)]
    made_links = 0
    while count < args.entries:
        parent, depth = frontier[rng.randrange(len(frontier))]
        # A folder of a project-like shape: a few sub-folders, tens of files.
        hidden = rng.random() < 0.08
        name = ("." if hidden else "") + f"dir{count:07d}"
        folder = os.path.join(parent, name)
        os.mkdir(folder)
        count += 1
        folders.append(folder)
        if depth < 12:
            frontier.append((folder, depth + 1))
        for i in range(rng.randint(4, 40)):
            r = rng.random()
            if r < 0.002:
                size = rng.randint(200_000, 2_000_000)  # medium
            elif r < 0.05:
                size = rng.randint(8_000, 64_000)
            else:
                size = rng.randint(0, 4_000)  # small, many under one block
            fname = ("." if rng.random() < 0.05 else "") + f"f{i:03d}.dat"
            write(os.path.join(folder, fname), size)
            count += 1
        if rng.random() < 0.15:
            target = folders[rng.randrange(len(folders))]
            os.symlink(target, os.path.join(folder, "link-to-folder"))
            count += 1
            made_links += 1
        if rng.random() < 0.05:
            os.symlink("f000.dat", os.path.join(folder, "link-to-file"))
            count += 1
            made_links += 1
        if rng.random() < 0.01 and os.path.exists(os.path.join(folder, "f001.dat")):
            os.link(os.path.join(folder, "f001.dat"), os.path.join(folder, "hardlink.dat"))
            count += 1

    # An application bundle: its contents count.
    app = os.path.join(root, "Tool.app", "Contents")
    for sub in ("MacOS", "Resources", "Frameworks/Lib.framework"):
        os.makedirs(os.path.join(app, sub))
        for i in range(200):
            write(os.path.join(app, sub, f"r{i:03d}"), rng.randint(0, 30_000))
            count += 1
    # A photo library: private data, never entered by Sorvane.
    lib = os.path.join(root, "Pictures", "Photos Library.photoslibrary", "originals")
    os.makedirs(lib)
    for i in range(2000):
        write(os.path.join(lib, f"IMG_{i:05d}.heic"), rng.randint(100_000, 400_000))
        count += 1
    print(f"{root}: {count} entries, {len(folders)} folders, {made_links} links")


if __name__ == "__main__":
    main()
