#!/usr/bin/env python3
"""Builds the home folder with a big Trash that the Trash benchmark scans and empties.

Usage: make_trash_home.py [DEST] [--entries N]

DEST defaults to trash in the benchmark data folder ($SORVANE_BENCH_DATA, else build-bench/data).

DEST/home/.local/share/Trash gets N entries (default 20,000) in files/, each with its
description in info/, as a desktop's Move to Trash leaves them: four in five are single files
of a few kilobytes, one in five a small folder of four files with one folder inside. The same
arguments always give the same home. The runner copies it before every clean, so it stays as
made.
"""
import argparse
import os
import random
import sys

from bench_data import default_folder


def write(path, size):
    with open(path, "wb") as f:
        f.write(b"t" * size)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("dest", nargs="?", default=default_folder("trash"))
    parser.add_argument("--entries", type=int, default=20_000)
    args = parser.parse_args()

    rng = random.Random(20261217)
    home = os.path.join(os.path.abspath(args.dest), "home")
    trash = os.path.join(home, ".local", "share", "Trash")
    if os.path.exists(trash):
        sys.exit(f"{trash} exists; remove it first")
    files = os.path.join(trash, "files")
    info = os.path.join(trash, "info")
    os.makedirs(files)
    os.makedirs(info)
    for name in ("Documents", "Downloads", "Pictures", ".cache"):
        os.makedirs(os.path.join(home, name), exist_ok=True)
    for i in range(args.entries):
        name = f"entry {i:05d}.txt" if i % 5 else f"folder {i:05d}"
        entry = os.path.join(files, name)
        if i % 5:
            write(entry, rng.choice((200, 1500, 4000, 9000, 20_000)))
        else:
            os.makedirs(os.path.join(entry, "inner"))
            for j in range(3):
                write(os.path.join(entry, f"part{j}.dat"), rng.choice((500, 3000, 12_000)))
            write(os.path.join(entry, "inner", "note.md"), 800)
        day = 1 + i % 28
        with open(os.path.join(info, name + ".trashinfo"), "w") as f:
            f.write(f"[Trash Info]\nPath={home}/Documents/{name.replace(' ', '%20')}\n"
                    f"DeletionDate=2026-11-{day:02d}T10:{i % 60:02d}:00\n")
    print(f"{trash}: {args.entries} entries with their descriptions")


if __name__ == "__main__":
    main()
