#!/usr/bin/env python3
"""Builds a deterministic fake home folder for the duplicate-scan benchmark.

Under the six personal folders it writes real (non-sparse) files of more than 1,000,000
bytes: sets of 2 to 5 identical files, same-size files that differ within the first 64 KiB,
same-size pairs that differ only after it, files of a size of their own, hard links, and
copies hidden in dot folders, dot files, packages and dependency folders (which Sorvane
leaves out). The same seed always gives the same tree.

    make_duplicate_tree.py [--root DIR] [--files N] [--seed S]

DIR defaults to duplicates in the benchmark data folder ($SORVANE_BENCH_DATA, else
build-bench/data).
"""
import argparse
import os
import random
import shutil
import sys

from bench_data import default_folder

ROOTS = ["Downloads", "Desktop", "Documents", "Pictures", "Movies", "Music"]
PREFIX = 65536
POOL_BYTES = 64 * 1024 * 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=default_folder("duplicates"), help="folder that receives home/")
    parser.add_argument("--files", type=int, default=20000, help="paths of more than 1,000,000 bytes")
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    home = os.path.join(os.path.abspath(args.root), "home")
    if os.path.exists(home):
        shutil.rmtree(home)
    pool = memoryview(rng.randbytes(POOL_BYTES))

    # Distinct sizes, so each kind of group keeps to its own size bucket.
    sizes = rng.sample(range(1_000_001, 1_400_000), args.files)
    next_size = iter(sizes)
    folders = {}
    counter = [0]

    def folder_in(root, hidden=None):
        key = (root, hidden)
        if key not in folders:
            folders[key] = []
        bucket = folders[key]
        if not bucket or len(bucket[-1][1]) >= 40:
            depth = rng.randint(1, 3)
            parts = [f"{rng.choice(['Project', 'Trip', 'Archive', 'Shots', 'Mix'])} {len(bucket):03d}"]
            parts += [f"sub{rng.randint(0, 9)}" for _ in range(depth - 1)]
            base = os.path.join(home, root, *([hidden] if hidden else []), *parts)
            bucket.append((base, []))
        return bucket[-1]

    def new_path(root=None, hidden=None, name_prefix="file"):
        root = root or rng.choice(ROOTS)
        base, names = folder_in(root, hidden)
        counter[0] += 1
        name = f"{name_prefix}{counter[0]:06d}.bin"
        names.append(name)
        return os.path.join(base, name)

    def write(path, size, content_id, tag_at, base_id=None):
        """The file's bytes: a slice of the pool chosen by base_id, with content_id written at tag_at."""
        os.makedirs(os.path.dirname(path), exist_ok=True)
        base = content_id if base_id is None else base_id
        start = (base * 7919 * 4096) % (POOL_BYTES - size - 64)
        tag = content_id.to_bytes(16, "little")
        with open(path, "wb") as out:
            out.write(pool[start:start + tag_at])
            out.write(tag)
            out.write(pool[start + tag_at + 16:start + size])

    made = 0
    content = 0
    kinds = {"duplicate": 0, "prefix": 0, "tail": 0, "unique": 0, "hardlink": 0, "ignored": 0}
    linkable = []
    while made < args.files:
        roll = rng.random()
        left = args.files - made
        content += 1
        if roll < 0.30 and left >= 5:  # a set of identical files
            size = next(next_size)
            copies = rng.randint(2, 5)
            first = None
            for _ in range(copies):
                path = new_path()
                write(path, size, content, 0)
                first = first or path
            linkable.append(first)
            made += copies
            kinds["duplicate"] += copies
        elif roll < 0.60 and left >= 4:  # same size, differ in the first 64 KiB
            size = next(next_size)
            members = rng.randint(2, 4)
            for i in range(members):
                write(new_path(), size, content * 8 + i, rng.randrange(0, PREFIX - 16))
            made += members
            kinds["prefix"] += members
        elif roll < 0.66 and left >= 2:  # same size and prefix, differ after it
            size = next(next_size)
            at = rng.randrange(PREFIX, size - 16)
            write(new_path(), size, content, at)
            write(new_path(), size, content + 1_000_000, at, base_id=content)
            content += 1
            made += 2
            kinds["tail"] += 2
        elif roll < 0.71 and linkable:  # a hard link to a file made before
            target = rng.choice(linkable)
            path = new_path()
            os.makedirs(os.path.dirname(path), exist_ok=True)
            os.link(target, path)
            made += 1
            kinds["hardlink"] += 1
        elif roll < 0.76 and left >= 2:  # identical pair that Sorvane never looks at
            size = next(next_size)
            hideout = rng.choice([".Private", "Editor.app/Contents/Resources", "Photos Library.photoslibrary/originals",
                                  "web/node_modules/pkg", "dot"])
            root = rng.choice(ROOTS)
            if hideout == "dot":
                visible = new_path(root)
                hidden = os.path.join(os.path.dirname(visible), "." + os.path.basename(visible))
                write(hidden, size, content, 0)
            else:
                visible = new_path(root)
                write(new_path(root, hideout), size, content, 0)
            # The visible twin keeps a size of its own among what Sorvane sees.
            write(visible, size, content, 0)
            made += 2
            kinds["ignored"] += 2
        else:  # a size no other file has
            write(new_path(), next(next_size), content, 0)
            made += 1
            kinds["unique"] += 1

    total = 0
    for dirpath, _, files in os.walk(home):
        for f in files:
            total += os.lstat(os.path.join(dirpath, f)).st_size
    print(f"{home}: {made} paths, {total / 1e9:.1f} GB logical; " +
          ", ".join(f"{k} {v}" for k, v in kinds.items()))


if __name__ == "__main__":
    sys.exit(main())
