#!/bin/sh
# The lab in a web browser: scripts/build-web, then its tests against the
# native build (release, build/): projectile-table.js and the wasm Extended
# against the native tool and the x87 itself, the journal's core against the
# table of journal files and the same core built natively, and the page in
# Debian's headless Chromium against the desktop window (texts, places,
# flights tick for tick, pixels of figures and rulers, keys, typed values,
# error box).
set -e
cd "$(dirname "$0")/../.."
export QT_QPA_PLATFORM=offscreen
cmake --build build --target projectile-table extended-probe desktop-lab journal-core-native
sh scripts/build-web
export NATIVE_TABLE=build/tools/projectile-table
export NATIVE_PROBE=build/tests/web/extended-probe
export DESKTOP_LAB=build/tests/web/desktop-lab
export WEB_TABLE=build-web/projectile-table.js
export WEB_PROBE=build-web/cmake/extended-probe.js
export NATIVE_JOURNAL_CORE=build/tests/web/journal-core-native
export LAB_CORE=build-web/cmake/lab-core.js
export LAB_SITE=build-web/site
node --test --test-concurrency=1 web/tests/table.test.mjs web/tests/extended.test.mjs \
  web/tests/journal.test.mjs web/tests/page.test.mjs
