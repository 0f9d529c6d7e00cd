#!/usr/bin/env bash
# The Space Map page on the worst folders: a folder of 100,000 files and the 540,000-entry home
# of the Space Map benchmark. For each, the page (window headless) against AppModel::loadMap
# alone, alternating runs, each a first launch (fresh size cache): the longest time the main
# thread went without turning while measuring, and the time until every size is shown.
#
#   bench/run_space_map_page.sh [DEST] [ROUNDS]
#
# DEST defaults to the benchmark data folder ($SORVANE_BENCH_DATA, else build-bench/data);
# DEST/space-map-flat and DEST/space-map are generated once by make_flat_folder.py and
# make_space_map_home.py. The bench binary is built (Release) in
# build-bench/ when missing.
#
# With BENCH_LOAD=1 each round also runs the page under load (one busy loop at normal priority
# per core the runner may use, see bench/lib.sh), and the table gains its time, its time against
# the quiet page's and its stalls. BENCH_CASES picks the folders (default "flat home").
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
source "$here/lib.sh"
dest="${1:-$bench_data_root}"
rounds="${2:-5}"
bin="${SPACE_MAP_PAGE_BIN:-$here/../build-bench/bench/space_map_page}"

[ -n "${SPACE_MAP_PAGE_BIN:-}" ] || bench_build
[ -d "$dest/space-map-flat/home/flat" ] || python3 "$here/make_flat_folder.py" "$dest/space-map-flat"
cases=${BENCH_CASES:-flat home}
[[ " $cases " != *" home "* ]] || [ -d "$dest/space-map/home" ] || python3 "$here/make_space_map_home.py" "$dest/space-map"
trap bench_load_stop EXIT

export QT_QPA_PLATFORM=offscreen
declare -A folder=([flat]="$dest/space-map-flat/home/flat" [home]=/)
declare -A home=([flat]="$dest/space-map-flat/home" [home]="$dest/space-map/home")
declare -A label=([flat]="folder of 100,000 files")
[[ " $cases " != *" home "* ]] || label[home]="home of $(find "${home[home]}" | wc -l) entries, top level"

median() { tr ' ' '\n' | grep -v '^$' | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
highest() { tr ' ' '\n' | grep -v '^$' | sort -n | tail -1; }

echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), warm cache, $rounds alternating rounds;"
echo "time: median until every size is shown; stall: median and highest of the rounds' longest gaps."
echo
loaded=()
[ -z "${BENCH_LOAD:-}" ] || loaded=(loaded)
if [ -n "${BENCH_LOAD:-}" ]; then
  echo "Under load: $(nproc) busy loops at normal priority on the same cores, started before each loaded run."
  echo
  echo "| case | loadMap alone | page | page ÷ loadMap | longest stall, loadMap alone | longest stall, page | page's first frame | page under load | ÷ quiet page | longest stall under load |"
  echo "|---|---|---|---|---|---|---|---|---|---|"
else
  echo "| case | loadMap alone | page | page ÷ loadMap | longest stall, loadMap alone | longest stall, page | page's first frame |"
  echo "|---|---|---|---|---|---|---|"
fi
for case in $cases; do
  declare -A seconds=() stalls=() frames=()
  # Warm the cache: one walk of the tree before timing.
  "$bin" model "${folder[$case]}" "${home[$case]}" >/dev/null 2>&1
  for ((r = 0; r < rounds; r++)); do
    for mode in model page "${loaded[@]}"; do
      [ "$mode" != loaded ] || bench_load_start
      line=$("$bin" "${mode/loaded/page}" "${folder[$case]}" "${home[$case]}" 2>/dev/null | tail -1 || true)
      [ "$mode" != loaded ] || bench_load_stop
      seconds[$mode]+="$(echo "$line" | sed -E 's/.*after ([0-9.]+) s.*/\1/') "
      stalls[$mode]+="$(echo "$line" | sed -E 's/.*stall ([0-9.]+) ms.*/\1/') "
      frames[$mode]+="$(echo "$line" | sed -E 's/.*first frame ([0-9.]+) ms.*/\1/') "
    done
  done
  m=$(echo "${seconds[model]}" | median)
  p=$(echo "${seconds[page]}" | median)
  row=$(awk -v c="${label[$case]}" -v m="$m" -v p="$p" \
    -v sm="$(echo "${stalls[model]}" | median)" -v hm="$(echo "${stalls[model]}" | highest)" \
    -v sp="$(echo "${stalls[page]}" | median)" -v hp="$(echo "${stalls[page]}" | highest)" \
    -v fp="$(echo "${frames[page]}" | median)" \
    'BEGIN { printf "| %s | %.2f s | %.2f s | %.2f× | %.0f ms (%.0f) | %.0f ms (%.0f) | %.0f ms |", c, m, p, p / m, sm, hm, sp, hp, fp }')
  if [ -n "${BENCH_LOAD:-}" ]; then
    row+=$(awk -v p="$p" -v l="$(echo "${seconds[loaded]}" | median)" \
      -v sl="$(echo "${stalls[loaded]}" | median)" -v hl="$(echo "${stalls[loaded]}" | highest)" \
      'BEGIN { printf " %.2f s | %.2f× | %.0f ms (%.0f) |", l, l / p, sl, hl }')
  fi
  echo "$row"
  unset seconds stalls frames
done
