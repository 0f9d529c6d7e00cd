#!/usr/bin/env bash
# Sets up the machine, builds Sorvane and runs it with the given arguments
# (scripts/run.sh --report prints a report of a full scan).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# Only the program's own output goes to standard output.
{
  "$root/scripts/setup.sh"
  "$root/scripts/build.sh" "$root/build" -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_BENCH=OFF
} 1>&2
exec "$root/build/sorvane" "$@"
