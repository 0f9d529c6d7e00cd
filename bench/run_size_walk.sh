#!/usr/bin/env bash
# Times Sorvane's size walk against du -s and gdu on the same tree, warm cache, alternating runs.
#
#   bench/run_size_walk.sh [TREE] [ROUNDS]
#
# TREE defaults to size-walk in the benchmark data folder ($SORVANE_BENCH_DATA, else
# build-bench/data) and is generated once by make_size_tree.py.
# The bench binary is built (Release) in build-bench/ when missing. Prints a Markdown table:
# median wall time, ratio to Sorvane, peak memory (/usr/bin/time), and a totals check of
# Scanner::size against find's allocated blocks (files and links, a file with several links
# once; folders and the photo library, which Sorvane never enters, left out).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
source "$here/lib.sh"
tree="${1:-$(bench_data size-walk)}"
rounds="${2:-7}"
bin="${SIZE_WALK_BIN:-$repo/build-bench/bench/size_walk}"

[ -n "${SIZE_WALK_BIN:-}" ] || bench_build
if [ ! -d "$tree" ]; then
  python3 "$here/make_size_tree.py" "$tree"
fi

entries=$(find "$tree" | wc -l)
# Independent total: allocated blocks of everything that is not a folder, a file with several
# links once (device, inode), private data pruned.
expected=$(find "$tree" \( -iname '*.photoslibrary' -o -iname '*.photolibrary' -o -iname '*.migratedphotolibrary' \
  -o -iname '*.musiclibrary' -o -iname '*.tvlibrary' -o -iname '*.aplibrary' \) -prune \
  -o ! -type d -printf '%D %i %n %b\n' |
  awk '$3 > 1 { if (($1 " " $2) in seen) next; seen[$1 " " $2] = 1 } { s += $4 } END { printf "%.0f\n", s * 512 }')
ours=$("$bin" "$tree" | head -1 | cut -f1)
breakdown=$("$bin" --breakdown "$tree" | head -1 | cut -f1)

declare -A cmd=(
  [sorvane]="$bin $tree"
  [sorvane-breakdown]="$bin --breakdown $tree"
  [du]="du -s $tree"
  [gdu]="gdu -n -p $tree"
)
order=(sorvane du gdu sorvane-breakdown)
declare -A times mem

# Warm the cache: every tool reads the whole tree once before timing.
for name in "${order[@]}"; do ${cmd[$name]} >/dev/null 2>&1; done

memfile=$(mktemp)
trap 'rm -f "$memfile"' EXIT
for ((r = 0; r < rounds; r++)); do
  for name in "${order[@]}"; do
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$memfile" ${cmd[$name]} >/dev/null 2>&1
    end=$(date +%s%N)
    times[$name]+="$(( (end - start) / 1000 )) "
    mem[$name]=$(tail -1 "$memfile")
  done
done

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
declare -A med
for name in "${order[@]}"; do med[$name]=$(echo "${times[$name]}" | median); done

echo "Tree: $(basename "$tree") ($entries entries), $(nproc) cores, warm cache, $rounds alternating rounds, median wall time."
echo
echo "| tool | median | Sorvane ÷ tool | peak memory |"
echo "|---|---|---|---|"
for name in "${order[@]}"; do
  awk -v n="$name" -v t="${med[$name]}" -v s="${med[sorvane]}" -v m="${mem[$name]}" \
    'BEGIN { printf "| %s | %.3f s | %.2f× | %.1f MB |\n", n, t / 1e6, s / t, m / 1024 }'
done
echo
echo "Totals: Scanner::size $ours, breakdown total $breakdown, independent count (find %b) $expected:" \
  "$([ "$ours" = "$expected" ] && [ "$breakdown" = "$expected" ] && echo match || echo MISMATCH)."
echo "du and gdu count folders and the photo library, so their totals differ by design."
