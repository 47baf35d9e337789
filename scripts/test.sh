#!/usr/bin/env bash
# Installs what is needed, then builds and tests twice:
# - the normal build (g++, RelWithDebInfo): shows g++'s errors and warnings on every source, builds the
#   programs and benchmarks, and runs the tests once with full stress sizes (a few seconds);
# - the AddressSanitizer + UndefinedBehaviorSanitizer build (clang, Debug): runs every test again,
#   stress and kill loops at sizes the sanitizers finish in seconds, and each fuzz target for 30 s.
# Both builds use ccache when it is installed, so a second run compiles only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
status=0

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  echo "== tests in $dir"
  if ! ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 900; then
    status=1
  fi
}

run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DTELV_SANITIZE=ON -DTELV_FUZZ=ON -DTELV_BENCH=OFF

exit $status
