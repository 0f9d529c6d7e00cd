"""Where the benchmark generators put their data when no folder is given.

Every data set lives under one folder: $SORVANE_BENCH_DATA when set, else data/ in the bench
build tree (build-bench/data), the same folder the runners in bench/ default to.
"""
import os

_repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def default_folder(name):
    """The default folder of the data set NAME."""
    root = os.environ.get("SORVANE_BENCH_DATA") or os.path.join(_repo, "build-bench", "data")
    return os.path.join(root, name)
