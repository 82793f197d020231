#!/bin/sh
# Runs each libFuzzer target for a bounded time (LAB_FUZZ_SECONDS, default
# 60) under AddressSanitizer and UndefinedBehaviorSanitizer, the two side by
# side. A crash, a sanitizer report, a leak, a timeout or a broken property
# is a finding: the stage prints it with the input that caused it and fails.
# Each fuzzer starts from the committed seeds in tests/fuzz/corpus/<target>
# and keeps what it learns in the build directory for the next run.
#   LAB_FUZZ_BUILD_DIR  build directory (default build-fuzz)
set -e
cd "$(dirname "$0")/../.."
ROOT=$(pwd)
BUILD=${LAB_FUZZ_BUILD_DIR:-build-fuzz}
SECONDS_EACH=${LAB_FUZZ_SECONDS:-60}
TARGETS="parse_real flight_model journal_file"

if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz: clang++ is needed for libFuzzer (scripts/install-deps installs it)" >&2
  exit 1
fi
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLAB_SANITIZE=ON -DLAB_BUILD_FUZZ=ON >/dev/null
targets=""
for t in $TARGETS; do targets="$targets fuzz_$t"; done
# shellcheck disable=SC2086
cmake --build "$BUILD" --target $targets

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
pids=""
for t in $TARGETS; do
  work="$BUILD/fuzz-work/$t"
  mkdir -p "$work/corpus" "$work/findings"
  dict=""
  [ -f "tests/fuzz/$t.dict" ] && dict="-dict=$ROOT/tests/fuzz/$t.dict"
  # shellcheck disable=SC2086
  "$BUILD/tests/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=20 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$work/findings/" $dict \
    "$work/corpus" "tests/fuzz/corpus/$t" >"$work/log" 2>&1 &
  pids="$pids $!"
done

status=0
# shellcheck disable=SC2086
set -- $pids
for t in $TARGETS; do
  pid=$1
  shift
  work="$BUILD/fuzz-work/$t"
  if wait "$pid"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/log")
    echo "fuzz $t: $runs executions in ${SECONDS_EACH} s ($rate per second), no finding"
  else
    status=1
    echo "fuzz $t: FINDING" >&2
    grep -v '^#[0-9]' "$work/log" | tail -n 60 >&2
    for f in "$work/findings"/*; do
      [ -e "$f" ] || continue
      echo "fuzz $t: input $f (replay: $BUILD/tests/fuzz/fuzz_$t $f):" >&2
      od -c "$f" | head -n 20 >&2
    done
  fi
done
exit $status
