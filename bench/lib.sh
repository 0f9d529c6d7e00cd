# Shared by the benchmark runners (sourced, not run).

bench_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs what is missing and brings the Release build of the program and the bench
# binaries in build-bench/ up to date. Its output goes to standard error.
bench_build() {
  "$bench_repo/scripts/setup.sh" >&2
  "$bench_repo/scripts/build.sh" "$bench_repo/build-bench" -DCMAKE_BUILD_TYPE=Release \
    -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_BENCH=ON >&2
}
