#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice through
# CTest: once in a release build and once under AddressSanitizer and
# UndefinedBehaviorSanitizer. Both must pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
# Compiled objects are cached, keyed on paths relative to the checkout, so a
# second checkout of the same sources (another branch, CI's clone) reuses
# what an earlier build compiled: two full builds on two cores take long.
# The debug-info build would otherwise key on the build folder as well.
export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

build_and_test() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

build_and_test build/release -DCMAKE_BUILD_TYPE=Release
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
  build_and_test build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTRIX_SANITIZE=ON
