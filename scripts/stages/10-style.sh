#!/bin/sh
# The code's style: every C++ file as .clang-format lays it out, and the
# program's sources free of the faults .clang-tidy looks for.
set -eu
cd "$(dirname "$0")/../.."
JOBS=${LAB_JOBS:-$(nproc 2>/dev/null || echo 2)}
BUILD=build-style

FILES=$(git ls-files '*.cpp' '*.h')
[ -n "$FILES" ] || { echo "style: no C++ files listed by git" >&2; exit 1; }
# shellcheck disable=SC2086
clang-format-14 --dry-run -Werror $FILES
echo "style: clang-format: every file as laid out"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The headers made by the build (moc, resources) must exist before the
# sources are read.
cmake --build "$BUILD" -j "$JOBS" >/dev/null
SOURCES=$(git ls-files 'app/*.cpp' 'guide/*.cpp' 'journal/*.cpp' 'model/*.cpp' 'toolkit/*.cpp' \
  'tools/*.cpp' 'workspace/*.cpp')
echo "$SOURCES" | xargs -P "$JOBS" -n 4 clang-tidy-14 -p "$BUILD" --quiet
echo "style: clang-tidy: no findings"
