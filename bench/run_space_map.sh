#!/usr/bin/env bash
# Times the Space Map's top level through AppModel::loadMap against gdu -n and du -s on the same
# generated home folder, warm cache, alternating runs; peak memory from /usr/bin/time -v.
#
#   bench/run_space_map.sh [DEST] [ROUNDS]
#
# DEST defaults to space-map in the benchmark data folder ($SORVANE_BENCH_DATA, else
# build-bench/data); DEST/home is generated once by make_space_map_home.py. The bench binary is built (Release) in build-bench/ when missing.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
source "$here/lib.sh"
dest="${1:-$(bench_data space-map)}"
rounds="${2:-7}"
home="$dest/home"
bin="${SPACE_MAP_BIN:-$repo/build-bench/bench/space_map}"

[ -n "${SPACE_MAP_BIN:-}" ] || bench_build
if [ ! -d "$home" ]; then
  python3 "$here/make_space_map_home.py" "$dest"
fi
entries=$(find "$home" | wc -l)

declare -A cmd=(
  [sorvane]="$bin $home"
  [gdu]="gdu -n $home"
  [du]="du -s $home"
)
order=(sorvane gdu du)
declare -A times mem

# Warm the cache: every tool reads the whole tree once before timing.
for name in "${order[@]}"; do ${cmd[$name]} >/dev/null 2>&1; done

report=$(mktemp)
trap 'rm -f "$report"' EXIT
for ((r = 0; r < rounds; r++)); do
  for name in "${order[@]}"; do
    start=$(date +%s%N)
    /usr/bin/time -v -o "$report" ${cmd[$name]} >/dev/null 2>&1
    end=$(date +%s%N)
    times[$name]+="$(( (end - start) / 1000 )) "
    kb=$(awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }' "$report")
    if [ -z "${mem[$name]:-}" ] || [ "$kb" -gt "${mem[$name]}" ]; then mem[$name]=$kb; fi
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
declare -A med
for name in "${order[@]}"; do med[$name]=$(echo "${times[$name]}" | median); done

echo "Home: $(basename "$dest")/home ($entries entries), $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), warm cache,"
echo "$rounds alternating rounds, median wall time, highest peak memory of the rounds."
echo
echo "| tool | median | Sorvane ÷ tool | peak memory |"
echo "|---|---|---|---|"
for name in "${order[@]}"; do
  awk -v n="${cmd[$name]}" -v t="${med[$name]}" -v s="${med[sorvane]}" -v m="${mem[$name]}" -v h="$home" \
    'BEGIN { sub(h, "HOME", n); sub(/^.*\//, "", n); printf "| `%s` | %.3f s | %.2f× | %.1f MB |\n", n, t / 1e6, s / t, m / 1024 }'
done
echo
echo "Sorvane's top level (bytes, entry):"
"$bin" "$home" | sed 's/^/    /'
echo "du -s (KiB): $(du -s "$home" | cut -f1)"
