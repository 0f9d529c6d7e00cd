# Shared by the benchmark runners (sourced, not run).

bench_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Generated benchmark data lives under one folder: $SORVANE_BENCH_DATA when set, else data/ in
# the bench build tree. Each runner also takes a folder of its own as its first argument.
bench_data_root=${SORVANE_BENCH_DATA:-$bench_repo/build-bench/data}

# The default folder of one data set: bench_data NAME.
bench_data() {
  echo "$bench_data_root/$1"
}

# Installs what is missing and brings the Release build of the program and the bench
# binaries in build-bench/ up to date, with $JOBS parallel jobs (default: one per core). Its
# output goes to standard error.
bench_build() {
  "$bench_repo/scripts/setup.sh" >&2
  "$bench_repo/scripts/build.sh" "$bench_repo/build-bench" -DCMAKE_BUILD_TYPE=Release \
    -DSORVANE_BUILD_TESTS=OFF -DSORVANE_BUILD_BENCH=ON >&2
}
