#!/usr/bin/env python3
"""Builds a deterministic fake home folder for the whole-program benchmarks.

make_home.py [DIR [ENTRIES]]  (default 300000 entries)

DIR defaults to report-home in the benchmark data folder ($SORVANE_BENCH_DATA, else
build-bench/data).

The home holds developer caches, projects with dependency and build folders, downloads,
documents with duplicates, hidden folders and links, so every scan has work to do.
"""
import os
import random
import sys

from bench_data import default_folder

root = sys.argv[1] if len(sys.argv) > 1 else default_folder("report-home")
target = int(sys.argv[2]) if len(sys.argv) > 2 else 300_000
rng = random.Random(1234)
count = 0


def write(path, size):
    global count
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        if size:
            f.write(rng.randbytes(min(size, 4096)) * (size // 4096) + rng.randbytes(size % 4096))
    count += 1


def tree(base, folders, files, size_range):
    global count
    for d in range(folders):
        folder = os.path.join(base, f"d{d:03}")
        os.makedirs(folder, exist_ok=True)
        count += 1
        for f in range(files):
            write(os.path.join(folder, f"f{f:03}.js"), rng.randint(*size_range))


home = root
os.makedirs(home, exist_ok=True)
# Developer caches.
tree(os.path.join(home, ".npm/_cacache"), 200, 40, (100, 8000))
tree(os.path.join(home, ".gradle/caches"), 100, 40, (100, 20000))
tree(os.path.join(home, "Library/Caches/Homebrew"), 20, 20, (1000, 50000))
# Projects, until the target is reached (keep room for the personal folders).
p = 0
while count < target * 0.85:
    project = os.path.join(home, "Projects", f"app{p:04}")
    write(os.path.join(project, "package.json"), 200)
    write(os.path.join(project, "src/index.js"), 3000)
    # Every other project's dependencies pass the 5 MB floor of the project scan.
    tree(os.path.join(project, "node_modules"), 30, 12, (1000, 30000) if p % 2 == 0 else (100, 6000))
    if p % 3 == 0:
        write(os.path.join(project, "CMakeLists.txt"), 100)
        tree(os.path.join(project, "build"), 5, 10, (1000, 40000))
    os.makedirs(os.path.join(project, ".git/objects"), exist_ok=True)
    write(os.path.join(project, ".git/objects/pack"), 20000)
    p += 1
# Personal folders with large files and duplicates.
for n in range(40):
    data = rng.randbytes(1_200_000)
    for copy in range(2):
        path = os.path.join(home, ["Documents", "Downloads", "Desktop"][n % 3], f"copy{copy}-{n}.bin")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        count += 1
write(os.path.join(home, "Downloads/installer.dmg"), 3_000_000)
while count < target:
    write(os.path.join(home, "Documents/notes", f"n{count}.txt"), rng.randint(10, 3000))
os.makedirs(os.path.join(home, "Documents/links"), exist_ok=True)
os.symlink("/usr", os.path.join(home, "Documents/links/usr"))
print(f"{count} entries under {home}")
