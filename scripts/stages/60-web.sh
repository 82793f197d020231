#!/bin/sh
# The lab in a web browser: scripts/build-web, then its tests against the
# native build (release, build/): projectile-table.js and the wasm Extended
# against the native tool and the x87 itself, the journal's core against the
# table of journal files and the same core built natively, and the page in
# Debian's headless Chromium against the desktop window (texts, places,
# flights tick for tick, pixels of figures and rulers, keys, typed values,
# error box), the journal's graphs as SVG against the core's numbers, the
# page's journal driven by clicks and keys (rows, cells, undo, graphs, files
# read back by the native core, the recovery copy), and its printed report
# through Chromium's PDF, read back with poppler-utils and held word for
# word to the desktop program's own report.
set -e
cd "$(dirname "$0")/../.."
export QT_QPA_PLATFORM=offscreen
cmake --build build --target projectile-table extended-probe desktop-lab journal-core-native \
  projectile-lab
sh scripts/build-web
export NATIVE_TABLE=build/tools/projectile-table
export NATIVE_PROBE=build/tests/web/extended-probe
export DESKTOP_LAB=build/tests/web/desktop-lab
export WEB_TABLE=build-web/projectile-table.js
export WEB_PROBE=build-web/cmake/extended-probe.js
export NATIVE_JOURNAL_CORE=build/tests/web/journal-core-native
export LAB_CORE=build-web/cmake/lab-core.js
export LAB_SITE=build-web/site
export LAB_PROGRAM=build/app/projectile-lab
node --test --test-concurrency=1 web/tests/table.test.mjs web/tests/extended.test.mjs \
  web/tests/journal.test.mjs web/tests/page.test.mjs web/tests/graph.test.mjs \
  web/tests/journal_page.test.mjs web/tests/report.test.mjs
