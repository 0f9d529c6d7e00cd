#!/usr/bin/env bash
# Times Sorvane's duplicate scan against jdupes and rmlint on the tree made by
# make_duplicate_tree.py, alternating the tools, on a warm cache; checks that the sets agree
# and prints median times, ratios and peak memory.
#
#   bench/run_duplicate_bench.sh [ROOT] [RUNS] [DUPLICATE_SCAN_BINARY]
# ROOT defaults to duplicates in the benchmark data folder ($SORVANE_BENCH_DATA, else
# build-bench/data; the tree is made there when missing), RUNS to 5, the binary to
# build-bench/bench/duplicate_scan.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
root="${1:-$(bench_data duplicates)}"
runs="${2:-5}"
binary="${3:-$here/../build-bench/bench/duplicate_scan}"
home="$root/home"
out="$root/results"

[ -n "${3:-}" ] || bench_build
[ -d "$home" ] || python3 "$here/make_duplicate_tree.py" --root "$root"
mkdir -p "$out"
roots=("$home/Downloads" "$home/Desktop" "$home/Documents" "$home/Pictures" "$home/Movies" "$home/Music")

timer=() # empty for the warm-up, /usr/bin/time for the timed runs
run_tool() { # name: runs that finder, writing its sets to $out/<name>.txt
    case "$1" in
    sorvane) "${timer[@]}" "$binary" "$home" "$out/sorvane.txt" >/dev/null ;;
    # Hidden files excluded (-A), at least 1,000,000 bytes; hard links are never a set by default.
    jdupes) "${timer[@]}" jdupes -r -A -q -X size+=:1000000 "${roots[@]}" >"$out/jdupes.txt" ;;
    # Duplicates only, at least 1,000,000 bytes, hidden excluded (-R), one path per hard-linked file (-L).
    rmlint) "${timer[@]}" rmlint -T df --size 1000000 -R -L -o fdupes:"$out/rmlint.txt" "${roots[@]}" 2>/dev/null ;;
    esac
}

tools=(sorvane jdupes rmlint)
cd "$out"
for tool in "${tools[@]}"; do run_tool "$tool"; done # warm the cache
python3 "$here/compare_duplicate_sets.py" "$home" "$out/sorvane.txt" "$out/jdupes.txt" "$out/rmlint.txt"

: >"$out/times.tsv"
for ((i = 1; i <= runs; i++)); do
    for tool in "${tools[@]}"; do
        timer=(/usr/bin/time -v -o "$out/time.txt")
        run_tool "$tool"
        seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (k = 1; k <= n; k++) s = s * 60 + p[k]; print s}' "$out/time.txt")
        kbytes=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$out/time.txt")
        printf '%s\t%s\t%s\n' "$tool" "$seconds" "$kbytes" >>"$out/times.tsv"
    done
done

python3 - "$out/times.tsv" <<'PY'
import statistics, sys
rows = [line.split("\t") for line in open(sys.argv[1]).read().splitlines()]
median = {t: statistics.median(float(s) for n, s, _ in rows if n == t) for t in ("sorvane", "jdupes", "rmlint")}
peak = {t: max(int(k) for n, _, k in rows if n == t) for t in median}
for t in median:
    ratio = "" if t == "sorvane" else f"  Sorvane is {median[t] / median['sorvane']:.1f}x faster"
    print(f"{t:8s} median {median[t]:7.2f} s   peak RSS {peak[t] / 1024:7.1f} MiB{ratio}")
PY
