#!/bin/sh
# The whole test suite again, built in a second build directory with
# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer: any
# report fails the test that caused it, and so this stage.
#   LAB_ASAN_BUILD_DIR  build directory (default build-asan)
#   LAB_JOBS            parallel jobs (default: the number of cores)
set -e
cd "$(dirname "$0")/../.."
BUILD=${LAB_ASAN_BUILD_DIR:-build-asan}
JOBS=${LAB_JOBS:-$(nproc 2>/dev/null || echo 2)}

# clang when there is one (it builds the suite faster), gcc otherwise. -O1
# and line tables keep the build quick and the reports readable.
if command -v clang++ >/dev/null 2>&1; then CXX_COMPILER=clang++; else CXX_COMPILER=g++; fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER="$CXX_COMPILER" \
  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DLAB_SANITIZE=ON >/dev/null
cmake --build "$BUILD" -j "$JOBS"

# Leaks inside the system libraries Qt starts (D-Bus, fontconfig) are theirs,
# not ours: see tests/reliability/lsan.supp.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
LSAN_OPTIONS="suppressions=$(pwd)/tests/reliability/lsan.supp:print_suppressions=0"
export LSAN_OPTIONS
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS"
