#!/usr/bin/env bash
# Trash benchmark: Sorvane's Trash scan and the clean of the Trash item against `du -s` plus
# `rm -rf` of a copy of the same Trash, with no extra mounts and with MOUNTS more (as snaps and
# containers leave them), warm cache, alternating.
#
#   bench/run_trash.sh [DATA_DIR]
#   RUNS=5 MOUNTS=300 bench/run_trash.sh ...
#
# DATA_DIR defaults to trash in the benchmark data folder ($SORVANE_BENCH_DATA, else
# build-bench/data); make_trash_home.py fills it once (20,000 entries with their descriptions).
# Every run cleans a fresh copy (the copying is not timed). The extra mounts are small tmpfs
# mounts outside the home, made in a private mount namespace (unshare -m; unshare -r -m for a
# user other than root), so nothing of them is seen outside this runner; where this runner may
# not make one it says so and stops. The copies
# lie on a tmpfs made there too, so that what is compared is the work of the tools and not the
# disk's journal, which every other program on the machine shares (BENCH_ON_DISK=1 puts them
# beside DATA_DIR instead).
# TRASH_CLEAN_BIN names a bench binary built elsewhere (then nothing is built).
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(dirname "$here")"
source "$here/lib.sh"
if [ "${1:-}" = "--inside" ]; then
  data="$4"
else
  data="${1:-$(bench_data trash)}"
fi
runs="${RUNS:-5}"
mounts="${MOUNTS:-300}"
bin="${TRASH_CLEAN_BIN:-$repo/build-bench/bench/trash_clean}"

# One round, run inside the private mount namespace (--inside EXTRA WORK DATA): EXTRA more mounts,
# then $runs alternating runs, each line "sorvane_scan sorvane_clean du rm" in seconds.
if [ "${1:-}" = "--inside" ]; then
  extra="$2"
  work="$3"
  mkdir -p "$work"
  if [ -z "${BENCH_ON_DISK:-}" ]; then
    mount -t tmpfs -o size=4g sorvane-bench "$work"
  fi
  mkdir -p "$work/mounts"
  for ((i = 0; i < extra; i++)); do
    mkdir -p "$work/mounts/m$i"
    mount -t tmpfs -o size=64k "bench-$i" "$work/mounts/m$i"
  done
  seconds() { awk -v s="$1" -v e="$2" 'BEGIN { printf "%.3f", (e - s) / 1e9 }'; }
  for ((r = 0; r < runs; r++)); do
    rm -rf "$work/home" "$work/peer"
    cp -a "$data/home" "$work/home"
    mkdir -p "$work/peer"
    cp -a "$data/home/.local/share/Trash" "$work/peer/Trash"
    sync # the copies written out, so that no write-back runs under the timed work
    sorvane() {
      env -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_CONFIG_HOME -u TMPDIR HOME="$work/home" "$bin" >"$work/out"
      [ "$(awk '/^left /{print $2}' "$work/out")" = 0 ] || { echo "the clean left entries behind" >&2; exit 1; }
      read -r s c < <(awk '/^scan_seconds /{s = $2} /^clean_seconds /{c = $2} END {print s, c}' "$work/out")
    }
    peers() {
      local t0 t1 t2
      t0=$(date +%s%N)
      du -s "$work/peer/Trash" >/dev/null
      t1=$(date +%s%N)
      rm -rf "$work/peer/Trash"
      t2=$(date +%s%N)
      d=$(seconds "$t0" "$t1")
      x=$(seconds "$t1" "$t2")
    }
    if ((r % 2)); then peers; sorvane; else sorvane; peers; fi
    echo "$s $c $d $x"
  done
  exit 0
fi

# As root a mount namespace of its own; else one inside a user namespace, where that is allowed.
ns=(unshare -m --propagation private)
[ "$(id -u)" -eq 0 ] || ns=(unshare -r -m --propagation private)
if ! "${ns[@]}" sh -c 'mkdir -p /tmp/sorvane-trash-probe && mount -t tmpfs probe /tmp/sorvane-trash-probe' \
  2>/dev/null; then
  rmdir /tmp/sorvane-trash-probe 2>/dev/null || true
  echo "skipped: the Trash benchmark mounts $mounts tmpfs folders in a private mount namespace" \
    "(unshare -m, or unshare -r -m for a user other than root), which this user may not do here;" \
    "run it as root or where unprivileged user namespaces are allowed." >&2
  exit 0
fi
rmdir /tmp/sorvane-trash-probe 2>/dev/null || true

[ -n "${TRASH_CLEAN_BIN:-}" ] || bench_build
if [ ! -d "$data/home/.local/share/Trash" ]; then
  python3 "$here/make_trash_home.py" "$data" >&2
fi
data="$(cd "$data" && pwd -P)" # a home reached through no link, as most are
work="$(mktemp -d "$data/work.XXXXXX")"
trap 'rm -rf "$work"' EXIT

entries=$(find "$data/home/.local/share/Trash/files" -mindepth 1 -maxdepth 1 | wc -l)
everything=$(find "$data/home/.local/share/Trash" -mindepth 1 | wc -l)
# Warm the cache.
du -s "$data/home" >/dev/null
env -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$data/home" "$bin" --scan-only >"$work/scan"
locations=$(awk '/^locations /{print $2}' "$work/scan")

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
declare -A row total
for extra in 0 "$mounts"; do
  RUNS="$runs" "${ns[@]}" "$0" --inside "$extra" "$work/ns$extra" "$data" \
    >"$work/round$extra" </dev/null
  # The table the namespace saw, with the mounts it made.
  table=$("${ns[@]}" sh -c 'wc -l </proc/self/mountinfo')
  s=$(awk '{print $1}' "$work/round$extra" | median)
  c=$(awk '{print $2}' "$work/round$extra" | median)
  sc=$(awk '{print $1 + $2}' "$work/round$extra" | median)
  d=$(awk '{print $3}' "$work/round$extra" | median)
  x=$(awk '{print $4}' "$work/round$extra" | median)
  dx=$(awk '{print $3 + $4}' "$work/round$extra" | median)
  row[$extra]="| $((table + extra)) ($extra extra) | $s | $c | $sc | $d | $x | $dx | $(awk "BEGIN {printf \"%.2f\", $sc / $dx}") |"
  total[$extra]=$sc
done
cat <<EOF
Trash: $entries entries, $locations locations offered (entries and descriptions), $everything files and folders in all (make_trash_home.py, seed 20261217)
Machine: $(nproc) cores, $(uname -r), load average at the end $(cut -d' ' -f1-3 /proc/loadavg); warm cache; $runs alternating runs, median wall seconds; a fresh copy for every clean, $([ -n "${BENCH_ON_DISK:-}" ] && echo "beside DATA_DIR" || echo "on a tmpfs")

| mount table lines | Sorvane scan | Sorvane clean | scan + clean | du -s | rm -rf | du + rm | (scan + clean) / (du + rm) |
|---|---|---|---|---|---|---|---|
${row[0]}
${row[$mounts]}

Scan plus clean with $mounts extra mounts: $(awk "BEGIN {printf \"%.2f\", ${total[$mounts]} / ${total[0]}}") times the time without them.
EOF
