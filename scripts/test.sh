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
# Optimized like a release, without debug information: it costs a fifth of the compile time
# and the sanitizer build below carries line tables for any report.
scripts/build.sh build-tests -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DSORVANE_BUILD_BENCH=OFF
ctest --test-dir build-tests --output-on-failure --parallel "$jobs" --timeout 300

# Permission tests skip themselves under root, where nothing can be denied; CI runs as
# root, so run the suites once more as an unprivileged user. The clone may live where that
# user cannot go (/root is private), so the suites run from a copy in a fresh folder it can
# reach, which is also their working folder.
run_unprivileged() {
  local dir=$1
  local copy
  copy=$(mktemp -d /tmp/sorvane-unprivileged.XXXXXX)
  cp "$dir/tests/sorvane_core_tests" "$dir/tests/sorvane_app_tests" "$copy/"
  chmod 755 "$copy"
  echo "== tests as an unprivileged user"
  as_nobody() { (cd "$copy" && setpriv --reuid=65534 --regid=65534 --clear-groups env HOME=/nonexistent TMPDIR=/tmp "$@"); }
  local status=0
  as_nobody ./sorvane_core_tests --gtest_brief=1 || status=1
  QT_QPA_PLATFORM=offscreen as_nobody ./sorvane_app_tests --gtest_brief=1 || status=1
  rm -rf "$copy"
  return $status
}
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
  run_unprivileged build-tests
fi

echo "== tests with sanitizers"
# The gallery and the benchmarks run no tests; the normal build above already compiles the
# gallery, so the sanitizer build leaves both out.
# Line tables (-g1) are all a sanitizer's stack trace needs, and cheaper than full debug information.
scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DSORVANE_SANITIZE=ON -DSORVANE_BUILD_BENCH=OFF \
  -DSORVANE_BUILD_GALLERY=OFF
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt" \
  UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure --parallel "$jobs" --timeout 600
