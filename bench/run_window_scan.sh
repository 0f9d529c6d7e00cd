#!/usr/bin/env bash
# The window during a full scan of the generated home of bench/make_home.py (shown on the
# Overview, then on the Duplicates page) against the same scan through the model alone, in
# alternating runs; then the time from launch to the first painted window with a warm Space
# Map cache.
#
#   bench/run_window_scan.sh [DATA_DIR] [ENTRIES] [ROUNDS]
#
# DATA_DIR defaults to report-home in the benchmark data folder ($SORVANE_BENCH_DATA, else
# build-bench/data) and is generated once.
#
# With BENCH_LOAD=1 each round then runs the model alone and the window on the Overview again
# under load (one busy loop at normal priority per core the runner may use, see bench/lib.sh),
# and times `sorvane --report`, quiet and under the same load.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/bench/lib.sh"
data=${1:-$(bench_data report-home)}
entries=${2:-300000}
rounds=${3:-3}
bench_build
[ -d "$data" ] || python3 "$root/bench/make_home.py" "$data" "$entries"
bin="$root/build-bench/bench/window_scan"
scratch=$(mktemp -d)
trap 'bench_load_stop; rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen

# Warm the file system's cache with one untimed scan.
HOME=$data XDG_CONFIG_HOME=$scratch/scan-config XDG_CACHE_HOME=$scratch/scan-cache "$bin" model >/dev/null
scan() {
  rm -rf "$scratch/scan-cache"
  # A scan that does not finish within a minute says so and fails; the rounds go on.
  HOME=$data XDG_CONFIG_HOME=$scratch/scan-config XDG_CACHE_HOME=$scratch/scan-cache "$bin" "$1" || true
}
report() {
  local start=$(date +%s%N)
  HOME=$data XDG_CONFIG_HOME=$scratch/scan-config "$root/build-bench/sorvane" --report >/dev/null
  awk -v ns=$(($(date +%s%N) - start)) -v what="$1" 'BEGIN { printf "%-22s %.3f s\n", what, ns / 1e9 }'
}
[ -z "${BENCH_LOAD:-}" ] || echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) before the rounds"
for ((r = 0; r < rounds; r++)); do
  for mode in model overview duplicates; do
    scan "$mode"
  done
  if [ -n "${BENCH_LOAD:-}" ]; then
    report "sorvane --report"
    bench_load_start
    echo "under load: $(nproc) busy loops"
    for mode in model overview; do
      scan "$mode"
    done
    report "sorvane --report"
    bench_load_stop
  fi
done

# A returning user: the welcome seen, the Space Map's sizes cached by an earlier run.
HOME=$data XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache "$bin" warm
for ((r = 0; r < 5; r++)); do
  HOME=$data XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache BENCH_LAUNCH_NS=$(date +%s%N) \
    "$bin" first-paint
done
