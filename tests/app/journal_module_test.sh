#!/bin/sh
# The journal as a module of its own: the program links none of the
# libraries only the journal needs, the module carries no second copy of the
# lab's code or state, Ctrl+J in the real program (Xvfb) loads the module and
# opens the journal, and a program without its module says so and keeps
# working (Ctrl+J: an error box; an export: status 2 and one message); with
# the module an export runs through it.
# Usage: journal_module_test.sh PROGRAM MODULE
set -u
BINARY="$1"
MODULE="$2"
. "$(dirname "$0")/../../scripts/lib/x-session.sh"
. "$(dirname "$0")/../../scripts/lib/journal-export.sh"
x_session_begin journal-module

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
needed "$BINARY" >"$WORK/program.needed"
for lib in libQt6Charts libQt6PrintSupport libQt6OpenGL libQt6OpenGLWidgets; do
  grep -q "^$lib\.so" "$WORK/program.needed" && fail "the program links $lib"
done
needed "$MODULE" >"$WORK/module.needed"
for lib in libQt6Charts libQt6PrintSupport; do
  grep -q "^$lib\.so" "$WORK/module.needed" || fail "the module does not link $lib"
done
echo "journal-module: the program links no Qt Charts or Print Support, the module does"

# A C++ symbol both define strongly is code (and maybe state) that exists twice:
# the module must take the lab's from the program.
strong() { nm -D --defined-only "$1" | awk '$2 ~ /^[TDBR]$/ && $3 ~ /^_Z/ { print $3 }' | sort -u; }
strong "$BINARY" >"$WORK/program.symbols"
strong "$MODULE" >"$WORK/module.symbols"
comm -12 "$WORK/program.symbols" "$WORK/module.symbols" >"$WORK/twice"
[ ! -s "$WORK/twice" ] || fail "defined in both: $(c++filt <"$WORK/twice" | head -n 5 | tr '\n' ' ')"
for symbol in 'lab::DecimalSeparator[abi:cxx11]()' 'lab::journal::RecoveryFolder()'; do
  c++filt <"$WORK/program.symbols" | grep -qxF "$symbol" || fail "the program does not export $symbol"
  nm -D --undefined-only "$MODULE" | awk '{ print $2 }' | c++filt | grep -qxF "$symbol" ||
    fail "the module does not take $symbol from the program"
done
echo "journal-module: no code defined twice; the separator and the recovery folder are the program's"

# An export through the module, from the build tree.
ROW=$(journal_export_row "$BINARY" "$WORK") || fail "an export through the module failed"
case "$ROW" in 40,45,0.68,19,4.7,*) ;; *) fail "the export wrote another row: $ROW" ;; esac
echo "journal-module: an export runs through the module"

# The journal's settings and recovery copy go to the scratch folder: no copy
# is offered at start.
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
mapped() { grep -q "$2" "/proc/$1/maps"; }

x_start wm
"$BINARY" >"$WORK/app.log" 2>&1 &
APP=$!
PIDS="$PIDS $APP"
x_wait_window "$APP"
sleep 0.5
mapped "$APP" projectile-lab-journal.so && fail "the module is loaded with the journal closed"
mapped "$APP" libQt6Charts && fail "Qt Charts is loaded with the journal closed"
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || true
xdotool key ctrl+j
JOURNAL=""
for _ in $(seq 100); do
  JOURNAL=$(xdotool search --onlyvisible --name "^Журнал измерений" 2>/dev/null | head -n 1)
  [ -n "$JOURNAL" ] && break
  kill -0 "$APP" 2>/dev/null || fail "the program ended on Ctrl+J: $(cat "$WORK/app.log")"
  sleep 0.1
done
[ -n "$JOURNAL" ] || fail "Ctrl+J opened no journal"
mapped "$APP" projectile-lab-journal.so || fail "the journal opened without the module"
mapped "$APP" libQt6Charts || fail "the journal opened without Qt Charts"
echo "journal-module: Ctrl+J loaded the module and opened the journal"
kill "$APP"
wait "$APP" 2>/dev/null

# The program alone, with no module beside it.
mkdir -p "$WORK/alone/bin"
cp "$BINARY" "$WORK/alone/bin/projectile-lab"
ALONE="$WORK/alone/bin/projectile-lab"
MISSING=$(realpath -m "$WORK/alone/bin/$(realpath --relative-to="$(dirname "$BINARY")" "$MODULE")")
printf '{}' >"$WORK/empty.lab.json"
STATUS=0
"$ALONE" --export-csv "$WORK/out.csv" "$WORK/empty.lab.json" 2>"$WORK/export.err" || STATUS=$?
[ "$STATUS" -eq 2 ] || fail "an export without the module ended with $STATUS, not 2"
grep -qF "«$MISSING»" "$WORK/export.err" || fail "the export's message does not name the module: $(cat "$WORK/export.err")"
[ ! -e "$WORK/out.csv" ] || fail "an export without the module wrote its output"
echo "journal-module: an export without the module ends with 2 and names it"

"$ALONE" >"$WORK/alone.log" 2>&1 &
APP=$!
PIDS="$PIDS $APP"
x_wait_window "$APP"
xdotool windowactivate --sync "$WINDOW" 2>/dev/null || true
xdotool key ctrl+j
BOX=""
for _ in $(seq 100); do
  BOX=$(xdotool search --onlyvisible --name "^projectile-lab\$" 2>/dev/null | head -n 1)
  [ -n "$BOX" ] && break
  kill -0 "$APP" 2>/dev/null || fail "the program ended on Ctrl+J without its module"
  sleep 0.1
done
[ -n "$BOX" ] || fail "Ctrl+J without the module showed no error box"
xdotool windowactivate --sync "$BOX" 2>/dev/null || true
xdotool key Return
for _ in $(seq 50); do
  xdotool search --onlyvisible --name "^projectile-lab\$" >/dev/null 2>&1 || break
  sleep 0.1
done
xdotool search --onlyvisible --name "^projectile-lab\$" >/dev/null 2>&1 && fail "the error box did not close"
kill -0 "$APP" 2>/dev/null || fail "the program ended after the error box"
xdotool search --onlyvisible --name "^$LAB_CAPTION\$" >/dev/null 2>&1 || fail "the lab window is gone"
echo "journal-module: Ctrl+J without the module shows an error box, the lab goes on"
