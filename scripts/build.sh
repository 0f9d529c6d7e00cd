#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [extra cmake arguments]. JOBS sets how many
# compile jobs run at once (default: one per core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
shift
if [ ! -f "$dir/build.ninja" ]; then
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
fi
# Let automoc look at every header again: a header that gained Q_OBJECT since the last
# build would otherwise go without its meta-object code.
find "$dir" -path '*_autogen/timestamp' -delete 2>/dev/null || true
cmake --build "$dir" --parallel "${JOBS:-$(nproc)}"
