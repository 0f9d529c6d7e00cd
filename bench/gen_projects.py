#!/usr/bin/env python3
"""Generates a deterministic tree of developer projects for the project-scan benchmark.

    bench/gen_projects.py [--projects N] [--seed S] [DEST]

DEST defaults to projects in the benchmark data folder ($SORVANE_BENCH_DATA, else build-bench/data).

DEST/code receives N projects (default 2,000) of mixed ecosystems (npm, Next.js, monorepos,
Rust, Gradle/Android, Flutter, CMake, Python, Xcode, CocoaPods, Swift, Maven) in nested
group folders, each with sources and, for most, a .git folder. Every node_modules folder is a
tree of packages (30% of them thousands of files). Real data is written for small files;
large build blobs are allocated with posix_fallocate, so they count on disk without being
written byte by byte. A finished tree is marked with DEST/.complete and not made twice.
"""
import argparse
import os
import random
import sys

from bench_data import default_folder

BLOCK_TEXT = b"module.exports = function () { return 42; };\n" * 80  # about 3.7 KB


def write(path, size):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        data = BLOCK_TEXT
        while size > 0:
            chunk = data[: min(size, len(data))]
            f.write(chunk)
            size -= len(chunk)


def blob(path, size):
    """A large file whose blocks are allocated without writing them."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fd = os.open(path, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
    try:
        os.posix_fallocate(fd, 0, size)
    finally:
        os.close(fd)


def sources(rng, project, ext, count):
    for i in range(count):
        sub = "src" if i % 4 else "src/lib"
        write(os.path.join(project, sub, f"file{i}.{ext}"), rng.randint(200, 6000))


def git(rng, project):
    if rng.random() < 0.3:
        return
    for i in range(rng.randint(40, 160)):
        write(os.path.join(project, ".git", "objects", f"{i % 256:02x}", f"obj{i}"), rng.randint(100, 3000))
    write(os.path.join(project, ".git", "HEAD"), 30)


def node_modules(rng, folder, files):
    """A package tree: scoped and plain packages, each with package.json, lib files and some
    nested node_modules of their own."""
    made = 0
    pkg = 0
    while made < files:
        name = f"@scope{pkg % 7}/pkg{pkg}" if pkg % 5 == 0 else f"pkg{pkg}"
        base = os.path.join(folder, name)
        write(os.path.join(base, "package.json"), rng.randint(300, 1500))
        per = rng.randint(3, 25)
        for i in range(per):
            write(os.path.join(base, "lib" if i % 3 else "dist", f"m{i}.js"), rng.randint(100, 4000))
        made += per + 1
        if pkg % 9 == 0:  # a nested copy, as npm makes for conflicting versions
            for i in range(5):
                write(os.path.join(base, "node_modules", f"dep{i}", "index.js"), rng.randint(100, 2000))
            made += 5
        pkg += 1
    if rng.random() < 0.25:  # a native addon or bundled binary
        blob(os.path.join(folder, f"pkg0/build/Release/addon{rng.randint(0, 99)}.node"), rng.randint(2, 8) * 1_000_000)


def node_files(rng):
    return rng.randint(1_500, 4_000) if rng.random() < 0.3 else rng.randint(50, 400)


def npm(rng, p):
    write(os.path.join(p, "package.json"), 800)
    sources(rng, p, "js", rng.randint(8, 30))
    node_modules(rng, os.path.join(p, "node_modules"), node_files(rng))


def next_site(rng, p):
    npm(rng, p)
    for i in range(rng.randint(50, 200)):
        write(os.path.join(p, ".next", "cache", f"c{i}"), rng.randint(500, 4000))
    blob(os.path.join(p, ".next", "cache", "webpack.pack"), rng.randint(2, 8) * 1_000_000)


def monorepo(rng, p):
    write(os.path.join(p, "package.json"), 900)
    write(os.path.join(p, "turbo.json"), 200)
    node_modules(rng, os.path.join(p, "node_modules"), node_files(rng))
    for i in range(rng.randint(2, 5)):
        pkg = os.path.join(p, "packages", f"part{i}")
        write(os.path.join(pkg, "package.json"), 400)
        sources(rng, pkg, "ts", rng.randint(3, 10))
        node_modules(rng, os.path.join(pkg, "node_modules"), rng.randint(20, 120))
        if i == 0:
            write(os.path.join(pkg, ".turbo", "turbo-build.log"), 2000)


def rust(rng, p):
    write(os.path.join(p, "Cargo.toml"), 300)
    sources(rng, p, "rs", rng.randint(5, 25))
    for i in range(rng.randint(100, 400)):
        write(os.path.join(p, "target", "debug", "deps", f"lib{i}.rmeta"), rng.randint(500, 4000))
    blob(os.path.join(p, "target", "debug", "app"), rng.randint(2, 8) * 1_000_000)


def gradle(rng, p):
    write(os.path.join(p, "settings.gradle.kts"), 200)
    write(os.path.join(p, "build.gradle.kts"), 600)
    for i in range(rng.randint(20, 80)):
        write(os.path.join(p, ".gradle", "8.5", "fileHashes", f"h{i}"), 4000)
    app = os.path.join(p, "android", "app")  # the shop/android/app shape
    write(os.path.join(app, "build.gradle"), 800)
    sources(rng, app, "kt", rng.randint(5, 20))
    for i in range(rng.randint(100, 300)):
        write(os.path.join(app, "build", "intermediates", f"i{i}.dex"), rng.randint(500, 4000))
    blob(os.path.join(app, "build", "outputs", "apk", "app-debug.apk"), rng.randint(2, 8) * 1_000_000)


def flutter(rng, p):
    write(os.path.join(p, "pubspec.yaml"), 500)
    sources(rng, p, "dart", rng.randint(5, 20))
    for i in range(rng.randint(50, 200)):
        write(os.path.join(p, ".dart_tool", "build", f"d{i}"), rng.randint(500, 4000))
    blob(os.path.join(p, "build", "app.dill"), rng.randint(2, 8) * 1_000_000)


def cmake(rng, p):
    write(os.path.join(p, "CMakeLists.txt"), 400)
    sources(rng, p, "cpp", rng.randint(10, 40))
    for i in range(rng.randint(50, 250)):
        write(os.path.join(p, "build", "CMakeFiles", f"o{i}.o"), rng.randint(1000, 4000))
    blob(os.path.join(p, "build", "app"), rng.randint(2, 8) * 1_000_000)


def python(rng, p):
    write(os.path.join(p, "pyproject.toml"), 400)
    sources(rng, p, "py", rng.randint(5, 25))
    venv = os.path.join(p, ".venv", "lib", "python3.11", "site-packages")
    for i in range(rng.randint(300, 1500)):
        write(os.path.join(venv, f"pkg{i // 20}", f"mod{i}.py"), rng.randint(200, 4000))


def xcode(rng, p):
    name = f"App{rng.randint(0, 999)}"
    write(os.path.join(p, f"{name}.xcodeproj", "project.pbxproj"), 3000)
    write(os.path.join(p, "Podfile"), 200)
    sources(rng, p, "swift", rng.randint(5, 25))
    for i in range(rng.randint(100, 300)):
        write(os.path.join(p, "Pods", f"Pod{i // 10}", f"f{i}.m"), rng.randint(500, 4000))
    for i in range(rng.randint(50, 150)):
        write(os.path.join(p, "DerivedData", "Build", f"b{i}.o"), rng.randint(500, 4000))
    blob(os.path.join(p, "DerivedData", "Index.noindex", "store"), rng.randint(2, 8) * 1_000_000)


def swift(rng, p):
    write(os.path.join(p, "Package.swift"), 300)
    sources(rng, p, "swift", rng.randint(5, 15))
    for i in range(rng.randint(50, 200)):
        write(os.path.join(p, ".build", "debug", f"o{i}.o"), rng.randint(500, 4000))


def maven(rng, p):
    write(os.path.join(p, "pom.xml"), 900)
    sources(rng, p, "java", rng.randint(10, 30))
    for i in range(rng.randint(50, 200)):
        write(os.path.join(p, "target", "classes", f"C{i}.class"), rng.randint(500, 4000))
    blob(os.path.join(p, "target", "app.jar"), rng.randint(2, 8) * 1_000_000)


ECOSYSTEMS = [  # (weight, maker)
    (40, npm), (8, next_site), (5, monorepo), (8, rust), (7, gradle), (6, flutter),
    (7, cmake), (7, python), (5, xcode), (3, swift), (4, maven),
]


def project_folder(rng, root, index):
    """Projects sit 1 to 4 folders below root/code, all within the walk's depth limit."""
    shape = index % 4
    if shape == 0:
        return os.path.join(root, "code", f"p{index}")
    if shape == 1:
        return os.path.join(root, "code", "work", f"client{index % 23}", f"p{index}")
    if shape == 2:
        return os.path.join(root, "code", "oss", f"org{index % 17}", f"team{index % 5}", f"p{index}")
    return os.path.join(root, "code", "personal", f"y{2015 + index % 10}", f"p{index}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("dest", nargs="?", default=default_folder("projects"))
    parser.add_argument("--projects", type=int, default=2000)
    parser.add_argument("--seed", type=int, default=108)
    args = parser.parse_args()
    marker = os.path.join(args.dest, ".complete")
    if os.path.exists(marker):
        print(f"{args.dest}: already generated")
        return 0
    rng = random.Random(args.seed)
    makers = [m for weight, m in ECOSYSTEMS for _ in range(weight)]
    for i in range(args.projects):
        p = project_folder(rng, args.dest, i)
        rng.choice(makers)(rng, p)
        git(rng, p)
        if i % 250 == 0:
            print(f"  {i} projects", file=sys.stderr)
    with open(marker, "w") as f:
        f.write(f"projects={args.projects} seed={args.seed}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
