#!/usr/bin/env bash
# Installs what is needed, then builds and runs the whole test suite twice:
# a normal build (g++) and an AddressSanitizer + UndefinedBehaviorSanitizer build (clang, with fuzz targets).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
status=0
failed_dirs=()

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  echo "== tests in $dir"
  if ! ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 900; then
    status=1
    failed_dirs+=("$dir")
  fi
}

run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DTELV_SANITIZE=ON -DTELV_FUZZ=ON -DTELV_BENCH=OFF

# Failures again at the end, where a log cut to its last lines still shows them: each failed test
# once more on its own, with its output.
for dir in "${failed_dirs[@]}"; do
  echo "== failed in $dir:"
  cat "$dir/Testing/Temporary/LastTestsFailed.log" || true
  ctest --test-dir "$dir" --rerun-failed --output-on-failure --timeout 900 || true
done

exit $status
