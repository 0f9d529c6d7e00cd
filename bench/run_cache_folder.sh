#!/usr/bin/env bash
# Caches-folder benchmark: the System Junk scan, and `sorvane --report`, with 100,000 entries in
# the default caches folder (~/.cache) and with the same entries in a folder inside the home that
# $XDG_CACHE_HOME names (~/.caches), which the scans look through for a project's markers, in the
# same walk that measures it, before they take anything from it. Warm cache, alternating runs.
#
#   bench/run_cache_folder.sh [DATA_DIR]
#   RUNS=9 bench/run_cache_folder.sh ...
#
# DATA_DIR defaults to cache-folder in the benchmark data folder ($SORVANE_BENCH_DATA, else
# build-bench/data); make_cache_home.py fills it once. The folder is renamed between the two
# layouts, so both read the same files. SYSTEM_JUNK_SCAN_BIN and SORVANE_BIN name binaries built
# elsewhere (then nothing is built).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
source "$here/lib.sh"
data="${1:-$(bench_data cache-folder)}"
runs="${RUNS:-7}"
scan_bin="${SYSTEM_JUNK_SCAN_BIN:-$repo/build-bench/bench/system_junk_scan}"
sorvane_bin="${SORVANE_BIN:-$repo/build-bench/sorvane}"

[ -n "${SYSTEM_JUNK_SCAN_BIN:-}" ] || bench_build
if [ ! -d "$data/home/.cache" ] && [ ! -d "$data/home/.caches" ]; then
  python3 "$here/make_cache_home.py" "$data" >&2
fi
home="$(cd "$data/home" && pwd -P)" # a home reached through no link, as most are
# The folder back in its default place, also after a run that stopped half way.
put_back() {
  if [ -d "$home/.caches" ]; then mv "$home/.caches" "$home/.cache"; fi
}
put_back
work="$(mktemp -d)"
trap 'put_back; rm -rf "$work"' EXIT

# One run: LAYOUT (default or moved) and WHAT (scan or report); prints the wall seconds (of the
# scan alone, as the bench binary times it, or of the whole report process) and leaves the scan's
# output in $work/LAYOUT.
run() {
  local layout=$1 what=$2 variables=(-u XDG_CACHE_HOME) t0 t1
  if [ "$layout" = moved ]; then
    mv "$home/.cache" "$home/.caches"
    variables=(XDG_CACHE_HOME="$home/.caches")
  fi
  t0=$(date +%s%N)
  if [ "$what" = scan ]; then
    env -u TMPDIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME "${variables[@]}" HOME="$home" "$scan_bin" >"$work/$layout"
  else
    env -u TMPDIR -u XDG_DATA_HOME -u XDG_CONFIG_HOME "${variables[@]}" HOME="$home" "$sorvane_bin" --report \
      >/dev/null
  fi
  t1=$(date +%s%N)
  if [ "$layout" = moved ]; then mv "$home/.caches" "$home/.cache"; fi
  if [ "$what" = scan ]; then
    awk '$1 == "scan_seconds" {print $2}' "$work/$layout"
  else
    awk -v s="$t0" -v e="$t1" 'BEGIN { printf "%.4f\n", (e - s) / 1e9 }'
  fi
}

entries=$(find "$home/.cache" -mindepth 1 | wc -l)
# Warm the cache, and check that both layouts offer the same caches.
du -s "$home" >/dev/null
run default scan >/dev/null
run moved scan >/dev/null
for key in cache_locations cache_bytes; do
  d=$(awk -v k="$key" '$1 == k {print $2}' "$work/default")
  m=$(awk -v k="$key" '$1 == k {print $2}' "$work/moved")
  [ "$d" = "$m" ] || { echo "the two layouts offered different caches ($key $d, $m)" >&2; exit 1; }
done
offered="$(awk '$1 == "cache_locations" {print $2}' "$work/default") locations, $(awk '$1 == "cache_bytes" {print $2}' "$work/default") bytes"
safety="$(awk '$1 == "cache_safety" {print $2}' "$work/default") / $(awk '$1 == "cache_safety" {print $2}' "$work/moved")"

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
declare -A times
for what in scan report; do
  : >"$work/$what.default"
  : >"$work/$what.moved"
  for ((r = 0; r < runs; r++)); do
    if ((r % 2)); then order=(moved default); else order=(default moved); fi
    for layout in "${order[@]}"; do
      run "$layout" "$what" >>"$work/$what.$layout"
    done
  done
  times[$what.default]=$(median <"$work/$what.default")
  times[$what.moved]=$(median <"$work/$what.moved")
done
ratio() { awk -v m="$1" -v d="$2" 'BEGIN { printf "%.3f", m / d }'; }
cat <<EOF
Caches folder: $entries entries (make_cache_home.py, seed 20261218); the app caches offered: $offered (safety $safety)
Machine: $(nproc) cores, $(uname -r), load average at the end $(cut -d' ' -f1-3 /proc/loadavg); warm cache; $runs alternating runs, median wall seconds

| what | ~/.cache | \$XDG_CACHE_HOME=~/.caches | moved / default |
|---|---|---|---|
| System Junk scan | ${times[scan.default]} | ${times[scan.moved]} | $(ratio "${times[scan.moved]}" "${times[scan.default]}") |
| sorvane --report | ${times[report.default]} | ${times[report.moved]} | $(ratio "${times[report.moved]}" "${times[report.default]}") |
EOF
