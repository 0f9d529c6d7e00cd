#!/usr/bin/env bash
# Longest main-thread stall during a full scan through the model, over the generated home of
# bench/make_home.py.
#
#   bench/run_main_thread_stall.sh [DATA_DIR] [ENTRIES]
#
# DATA_DIR defaults to report-home in the benchmark data folder ($SORVANE_BENCH_DATA, else
# build-bench/data) and is generated once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
data=${1:-$(bench_data report-home)}
entries=${2:-300000}
bench_build
[ -d "$data" ] || python3 "$root/bench/make_home.py" "$data" "$entries"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for round in 1 2 3; do
  HOME=$data XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache QT_QPA_PLATFORM=offscreen \
    "$root/build-bench/bench/main_thread_stall"
done
