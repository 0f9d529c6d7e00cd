#!/usr/bin/env bash
# Project-scan benchmark: Sorvane's project scan against the node_modules pipeline
#   find ROOT -name node_modules -prune   +   du -s of each hit
# over the tree that gen_projects.py makes, in one run, warm cache, alternating.
#
#   bench/run_projects.sh [DATA_DIR]
#   RUNS=5 bench/run_projects.sh ...
#
# DATA_DIR defaults to projects in the benchmark data folder ($SORVANE_BENCH_DATA, else
# build-bench/data).
#
# npkill (npm registry) is looked for under $NPKILL_DIR (default DATA_DIR/../projects-tools,
# installed there with `npm install npkill`, never into the repository). Its newest version
# (0.12.2) has only the interactive screen and --delete-all, no listing mode, so it cannot be
# timed without a terminal; the runner says so and uses the pipeline above.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
source "$repo/bench/lib.sh"
data="${1:-$(bench_data projects)}"
runs="${RUNS:-5}"
build="$repo/build-bench"
npkill_dir="${NPKILL_DIR:-$(dirname "$data")/projects-tools}"
root="$data/code"
out="$(mktemp -d /tmp/sorvane-projects-bench.XXXXXX)"
trap 'rm -rf "$out"' EXIT

bench_build
python3 "$repo/bench/gen_projects.py" "$data" >&2

if [ -x "$npkill_dir/node_modules/.bin/npkill" ]; then
  npkill_version="$(node -p "require('$npkill_dir/node_modules/npkill/package.json').version")"
  echo "npkill $npkill_version found: interactive only (no listing mode); not timed" >&2
else
  npkill_version="absent"
fi

scan=("$build/bench/project_scan" "$root")
scan_one=("$build/bench/project_scan" --threads 1 "$root")
pipeline="find '$root' -name node_modules -prune -print0 | xargs -0 du -s -B1"
pipeline_par="find '$root' -name node_modules -prune -print0 | xargs -0 -P 8 -n 32 du -s -B1"

# One timed run: wall seconds and peak resident kilobytes appended to $out/<name>.
timed() {
  local name="$1"
  shift
  /usr/bin/time -f "%e %M %U %S" -o "$out/$name.time" "$@" >"$out/$name.stdout"
  cat "$out/$name.time" >>"$out/$name"
}

# Warm the cache.
"${scan[@]}" >/dev/null
bash -c "$pipeline" >"$out/du.txt"
"${scan[@]}" >"$out/scan.txt"
du_hits=$(awk '$1 > 5000000' "$out/du.txt" | wc -l)
du_all=$(wc -l <"$out/du.txt")
# du counts each folder's own blocks, Sorvane counts files and links only; the reference
# below sums the allocated blocks of everything but folders in each outermost node_modules.
read -r ref_hits ref_bytes < <(find "$root" -path '*/node_modules/*' ! -type d -printf '%b %p\n' |
  awk '{p = substr($0, index($0, " ") + 1); i = index(p, "/node_modules/"); s[substr(p, 1, i + 12)] += $1 * 512}
       END {for (k in s) if (s[k] > 5000000) {n++; t += s[k]}; printf "%d %.0f\n", n, t}')
scan_hits=$(awk '/^node_modules /{print $2}' "$out/scan.txt")
scan_bytes=$(awk '/^node_modules_bytes /{print $2}' "$out/scan.txt")
scan_items=$(awk '/^items /{print $2}' "$out/scan.txt")
files=$(find "$root" -type f | wc -l)
folders=$(find "$root" -type d | wc -l)
projects=$(find "$root" -maxdepth 5 -name 'p[0-9]*' -type d | wc -l)

for i in $(seq "$runs"); do
  timed sorvane "${scan[@]}"
  timed sorvane_one "${scan_one[@]}"
  timed pipeline bash -c "$pipeline"
  timed pipeline_par bash -c "$pipeline_par"
done

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
wall() { awk '{print $1}' "$out/$1" | median; }
peak() { awk '{print $2}' "$out/$1" | sort -n | tail -1; }
cpu() { awk '{print $3 + $4}' "$out/$1" | median; }

s=$(wall sorvane)
p=$(wall pipeline)
pp=$(wall pipeline_par)
s1=$(wall sorvane_one)
cat <<EOF
Tree: $projects projects, $files files, $folders folders under DATA_DIR/code (gen_projects.py, seed 108)
Machine: $(nproc) cores, $(uname -r), load average at the end $(cut -d' ' -f1-3 /proc/loadavg); warm cache; $runs alternating runs, median wall time, peak RSS
npkill: $npkill_version (no non-interactive listing mode, so the find + du pipeline stands in)

| tool | wall (s) | vs Sorvane | CPU (s) | peak RSS (MB) | finds |
|---|---|---|---|---|---|
| Sorvane project scan (all 17 artifact kinds, sizes, dates) | $s | 1.00 | $(cpu sorvane) | $(( $(peak sorvane) / 1024 )) | $scan_items items > 5 MB, $scan_hits node_modules |
| Sorvane, oneTBB held to one thread | $s1 | $(awk "BEGIN {printf \"%.2f\", $s1 / $s}") | $(cpu sorvane_one) | $(( $(peak sorvane_one) / 1024 )) | same |
| find -name node_modules -prune + du -s (one du) | $p | $(awk "BEGIN {printf \"%.2f\", $p / $s}") | $(cpu pipeline) | $(( $(peak pipeline) / 1024 )) | $du_all node_modules, $du_hits > 5 MB |
| same, du in 8 parallel xargs batches | $pp | $(awk "BEGIN {printf \"%.2f\", $pp / $s}") | $(cpu pipeline_par) | $(( $(peak pipeline_par) / 1024 )) | same |

Check, node_modules above 5,000,000 bytes on disk (folders' own blocks not counted): Sorvane $scan_hits
totalling $scan_bytes bytes; find -printf %b reference $ref_hits totalling $ref_bytes bytes. (du, which adds
each folder's own blocks, puts $du_hits of its $du_all node_modules above 5 MB.)
EOF
