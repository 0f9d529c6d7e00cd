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

# Load beside a benchmark, as a build beside the program makes it: one busy loop at normal
# priority for every core this runner may use (`nproc` follows the affinity, so under
# `taskset -c 6,7` two loops on those two cores). bench_load_start starts them and leaves
# their ids in bench_load_pids; bench_load_stop ends them (runners also trap it on exit).
bench_load_pids=()
bench_load_start() {
  local i
  for ((i = 0; i < $(nproc); i++)); do
    sh -c 'while :; do :; done' &
    bench_load_pids+=($!)
  done
}
bench_load_stop() {
  if [ ${#bench_load_pids[@]} -gt 0 ]; then
    kill "${bench_load_pids[@]}" 2>/dev/null || true
    wait "${bench_load_pids[@]}" 2>/dev/null || true
  fi
  bench_load_pids=()
}
