#!/usr/bin/env bash
# Installs what is needed, then builds and runs the whole test suite twice:
# a normal build (g++) and an AddressSanitizer + UndefinedBehaviorSanitizer build (clang, with fuzz targets).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
status=0
summary=()

# A test that fails is run once more on its own: one that passes then is named as unsteady at the end,
# one that fails again fails the command. Both lists come last, where a shortened log still shows them.
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$jobs"
  echo "== tests in $dir"
  if ctest --test-dir "$dir" --output-on-failure --parallel "$jobs" --timeout 900; then
    return
  fi
  local failed
  failed=$(cut -d: -f2 "$dir/Testing/Temporary/LastTestsFailed.log" | tr '\n' ' ')
  echo "== $dir: once more: $failed"
  if ctest --test-dir "$dir" --rerun-failed --output-on-failure --timeout 900; then
    summary+=("unsteady in $dir (failed once, then passed): $failed")
  else
    summary+=("FAILED in $dir: $(cut -d: -f2 "$dir/Testing/Temporary/LastTestsFailed.log" | tr '\n' ' ')")
    status=1
  fi
}

run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DTELV_SANITIZE=ON -DTELV_FUZZ=ON -DTELV_BENCH=OFF

for line in "${summary[@]}"; do echo "== $line"; done
exit $status
