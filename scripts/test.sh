#!/usr/bin/env bash
# Sets up the machine, builds and runs every test: a normal build, a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, and the formatting check.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc)

scripts/setup.sh

echo "== formatting"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"

echo "== tests"
scripts/build.sh build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSORVANE_BUILD_BENCH=OFF
ctest --test-dir build-tests --output-on-failure --parallel "$jobs" --timeout 300

# Permission tests skip themselves under root, where nothing can be denied; CI runs as
# root, so run the suites once more as an unprivileged user.
if [ "$(id -u)" -eq 0 ] && setpriv --reuid=65534 --regid=65534 --clear-groups test -x build-tests/tests/sorvane_core_tests 2>/dev/null; then
  echo "== tests as an unprivileged user"
  as_nobody() { setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent TMPDIR=/tmp "$@"; }
  as_nobody build-tests/tests/sorvane_core_tests --gtest_brief=1
  QT_QPA_PLATFORM=offscreen as_nobody build-tests/tests/sorvane_app_tests --gtest_brief=1
fi

echo "== tests with sanitizers"
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DSORVANE_SANITIZE=ON -DSORVANE_BUILD_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600
