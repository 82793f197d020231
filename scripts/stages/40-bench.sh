#!/bin/sh
# A quick pass of the benchmarks: they still build (release, their own build
# directory) and run, under Xvfb for the start-up, memory and CPU figures.
# Its figures are too short to quote; bench/README.md has a full run.
set -e
cd "$(dirname "$0")/../.."
BENCH_JOBS=${BENCH_JOBS:-2} sh bench/run --quick
