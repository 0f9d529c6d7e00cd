#!/usr/bin/env bash
# The whole report of a fixture home with finds in several categories, byte for byte
# (all but the disk line, which depends on the machine).
set -euo pipefail
sorvane=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
home=$work/home

# Real data, never sparse: sizes on disk are what the report shows.
put() { mkdir -p "$(dirname "$home/$1")"; head -c "$2" /dev/urandom > "$home/$1"; }
age() { touch -h -d "@$(( $(date +%s) - $2 * 86400 ))" "$home/$1"; }

put .npm/_cacache/content/blob 2000000
put Code/shop/package.json 100
put Code/shop/node_modules/left-pad/index.js 6000000
for p in Code/shop/package.json Code/shop/node_modules/left-pad/index.js Code/shop/node_modules/left-pad \
         Code/shop/node_modules; do age "$p" 60; done
put Code/tool/CMakeLists.txt 100
put Code/tool/build/tool.o 7000000
put Documents/report.bin 1500000
cp "$home/Documents/report.bin" "$home/Documents/report copy.bin"
put Downloads/Setup.dmg 21000000
put "Desktop/Screenshot 2026-01-01.png" 6000000
age "Desktop/Screenshot 2026-01-01.png" 200

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u TMPDIR HOME="$home" XDG_CONFIG_HOME="$home/.config" \
  XDG_DATA_HOME="$home/.local/share" "$sorvane" --report > "$work/out"

expected=$(cat <<'TEXT'

== Developer Caches — 2 MB
  2 MB       Safe     npm cache

== Project Junk — 13 MB
  7 MB       Safe     build — tool
  6 MB       Safe     node_modules — shop [stale]

== Simulators & SDKs — Zero KB

== System Junk — Zero KB

== Applications — Zero KB

== iCloud Downloads — Zero KB

== Duplicates — 1.5 MB
  1.5 MB     Review   report.bin ×2

== Large & Old Files — 27 MB
  21 MB      Safe     Setup.dmg
  6 MB       Review   Old screenshots & recordings

Safe: 36 MB
Caution: Zero KB
Review: 7.5 MB
TEXT
)
if ! diff <(printf '%s\n' "$expected") <(tail -n +2 "$work/out"); then
  echo "report differs (expected on the left)"
  exit 1
fi
head -1 "$work/out" | grep -Eq '^Disk: .+ free of .+$' || { echo "bad disk line"; exit 1; }
echo "report output: ok"
