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

# The layers (doc/architecture.md): the lab window and the journal meet only
# in lab_contract/, and lab_contract/, model/, texts/ and the journal's
# model/, format/ and graphs/ are plain C++ without Qt.
layer_fault() { echo "style: $1:" >&2; echo "$2" >&2; exit 1; }
FOUND=$(git grep -n -E '#include "(workspace|guide|toolkit)/' -- journal || true)
[ -z "$FOUND" ] || layer_fault "journal/ includes the lab window's code" "$FOUND"
FOUND=$(git grep -n -E '#include "journal/' -- workspace guide toolkit lab_contract model || true)
[ -z "$FOUND" ] || layer_fault "the lab includes the journal's code" "$FOUND"
FOUND=$(git grep -n -E '#include <Q|#include "(toolkit|workspace|guide|journal|app)/' -- lab_contract model || true)
[ -z "$FOUND" ] || layer_fault "lab_contract/ or model/ reaches above plain C++" "$FOUND"
# The journal's Qt-free parts, which the web build compiles as they are:
# its model, its file format and its graphs, and the shared texts.
FOUND=$(git grep -n -E '#include <Q|#include "(toolkit|workspace|guide|app|journal/(file|charts|window|report))/' \
  -- journal/model journal/format journal/graphs texts || true)
[ -z "$FOUND" ] || layer_fault "a Qt-free part of the journal or texts/ reaches Qt" "$FOUND"
echo "style: layers: journal and lab window meet in lab_contract/ only, the plain parts are plain"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# The headers made by the build (moc, resources) must exist before the
# sources are read.
cmake --build "$BUILD" -j "$JOBS" >/dev/null
SOURCES=$(git ls-files 'app/*.cpp' 'guide/*.cpp' 'journal/*.cpp' 'model/*.cpp' 'toolkit/*.cpp' \
  'texts/*.cpp' 'tools/*.cpp' 'workspace/*.cpp')
echo "$SOURCES" | xargs -P "$JOBS" -n 4 clang-tidy-14 -p "$BUILD" --quiet
echo "style: clang-tidy: no findings"
