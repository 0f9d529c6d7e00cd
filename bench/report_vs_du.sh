#!/usr/bin/env bash
# Times `sorvane --report` over a generated home against `du -s` of the same home.
#
#   bench/report_vs_du.sh [DATA_DIR] [ENTRIES]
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
export HOME=$data XDG_CONFIG_HOME=$data/.config
du -s "$data" >/dev/null; "$root/build-bench/sorvane" --report >/dev/null # warm the cache

best() { sort -n | head -1; }
sorvane_times=(); du_times=()
for round in 1 2 3 4 5; do
  s=$( { /usr/bin/time -f '%e %M' "$root/build-bench/sorvane" --report >/dev/null; } 2>&1 | tail -1)
  d=$( { /usr/bin/time -f '%e %M' du -s "$data" >/dev/null; } 2>&1 | tail -1)
  sorvane_times+=("$s"); du_times+=("$d")
done
s=$(printf '%s\n' "${sorvane_times[@]}" | best); d=$(printf '%s\n' "${du_times[@]}" | best)
read -r st sm <<<"$s"; read -r dt dm <<<"$d"
echo "entries: $entries"
echo "sorvane --report: ${st}s, peak ${sm} KB"
echo "du -s:            ${dt}s, peak ${dm} KB"
python3 -c "print(f'ratio sorvane/du: {float(\"$st\")/max(float(\"$dt\"),0.001):.2f}')"
