#!/usr/bin/env bash
# A category page of many generated items through the real model and page, headless: the model's
# change to the first painted frame, main-thread stalls while the rest is laid out, screenful
# paints at a few hundred scroll offsets (dpr 1 and 2), peak memory. Three rounds.
#
#   bench/run_category_page.sh [ITEMS] [WIDTH] [HEIGHT] [OFFSETS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
items=${1:-20000}
width=${2:-900}
height=${3:-700}
offsets=${4:-300}
source "$root/bench/lib.sh"
bench_build
echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for round in 1 2 3; do
  echo "== round $round"
  QT_QPA_PLATFORM=offscreen "$root/build-bench/bench/category_page" "$items" "$width" "$height" "$offsets" 2>/dev/null
done
