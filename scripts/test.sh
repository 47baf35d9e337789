#!/usr/bin/env bash
# Installs what is needed, then builds twice:
# - the normal build (clang, optimised): builds the programs and benchmarks with every warning shown,
#   and builds and runs only the tests labelled "stress" (those sized by stress_size.h), at their full
#   sizes;
# - the AddressSanitizer + UndefinedBehaviorSanitizer build (clang, Debug with line tables): runs every
#   test, stress and kill loops at sizes the sanitizers finish in seconds, and each fuzz target for 30 s.
# Both builds use ccache when it is installed, so a second run compiles only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
# The compiler cache outlives the run: bounded, so that runs after runs leave the disk room for both
# builds (the sanitizer build alone takes about 5 GB).
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-6G}
status=0
summary=()

# Builds $dir past failing steps; the output stays in $dir/build.log.
build() {
  local dir=$1
  set +e
  cmake --build "$dir" --parallel "$jobs" -- -k 0 2>&1 | tee "$dir/build.log"
  local rc=${PIPESTATUS[0]}
  set -e
  return "$rc"
}

# run_suite DIR "CTEST-SELECTION" CMAKE-ARGUMENTS...
# A test that fails is run once more on its own: one that passes then is named as unsteady at the end,
# one that fails again fails the command. Both lists come last, where a shortened log still shows them.
run_suite() {
  local dir=$1 selection=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_UNITY_BUILD=ON -DTELV_UNITY_OFF= "$@" >/dev/null
  if ! build "$dir"; then
    # Sources that compile alone can clash in a unity batch (two file-local helpers of one name):
    # such targets are built again source by source, so the run goes on, and it names them.
    local batched
    batched=$(sed -n 's|^FAILED: \(.*/\)\{0,1\}CMakeFiles/\([^/]*\)\.dir/Unity/.*|\2|p' "$dir/build.log" | sort -u | paste -sd';')
    if [ -z "$batched" ]; then
      exit 1
    fi
    echo "== unity batches failed in $batched: built again source by source (where that compiles, two" \
      "of their sources share a file-local name; give them distinct names)" >&2
    cmake -S . -B "$dir" "-DTELV_UNITY_OFF=$batched" >/dev/null
    build "$dir" || exit 1
  fi
  echo "== tests in $dir"
  # shellcheck disable=SC2086 # the selection is zero or more ctest arguments
  if ctest --test-dir "$dir" $selection --output-on-failure --parallel "$jobs" --timeout 900; then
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

source scripts/normal-build.sh
run_suite build/release "-L stress" "${normal_build[@]}" -DTELV_ONLY_STRESS_TESTS=ON
# The leak checker of Debian 12's clang 14 can trip over the dynamic thread-local blocks it
# tracked through __tls_get_addr ("Tracer caught signal 11", depending only on where memory lies);
# without that interception it still scans static thread-local storage, stacks and the heap.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite build/asan "" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only \
    -DCMAKE_CXX_COMPILER=clang++ -DTELV_SANITIZE=ON -DTELV_FUZZ=ON -DTELV_BENCH=OFF

for line in "${summary[@]}"; do echo "== $line"; done
exit $status
