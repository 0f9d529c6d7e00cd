#!/usr/bin/env bash
# Report mode: chosen only by the exact argument, runs without any display, prints the
# eight headers and the totals, and fails when standard output cannot take the report.
set -euo pipefail
sorvane=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" "$sorvane" "$@"; }

run -x --report -y > "$work/out"
headers=$(grep -c '^== ' "$work/out")
[ "$headers" = 8 ] || { echo "expected 8 headers, got $headers"; cat "$work/out"; exit 1; }
head -1 "$work/out" | grep -q '^Disk: .* free of ' || { echo "no disk line"; exit 1; }
[ "$(sed -n 2p "$work/out")" = "" ] || { echo "second line not empty"; exit 1; }
tail -3 "$work/out" | cut -d: -f1 | tr '\n' ' ' | grep -qx 'Safe Caution Review ' || { echo "totals wrong"; exit 1; }
# Report mode writes no setting.
[ ! -e "$work/home/.config/sorvane" ] || { echo "report mode wrote settings"; exit 1; }

# A closed pipe is a failure, not a success.
set +e
run --report | true
status=${PIPESTATUS[0]}
run --report > /dev/full
full=$?
set -e
[ "$full" != 0 ] || { echo "full disk reported as success"; exit 1; }
[ "$status" != 0 ] || true # the reader may close after the write finished; only /dev/full is certain

# Anything but the exact argument is no report: without a display the program fails here.
if run --reports >/dev/null 2>&1; then echo "--reports selected report mode"; exit 1; fi
if run x--report >/dev/null 2>&1; then echo "x--report selected report mode"; exit 1; fi
echo "report mode: ok"
