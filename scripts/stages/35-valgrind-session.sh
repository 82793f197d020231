#!/bin/sh
# A pupil's session with the real program, the release build's projectile-lab
# under valgrind's memcheck, in a real X server (Xvfb) with a real window
# manager (openbox), driven with xdotool: through the title and theory
# screens, three flights (one with the angle slider moved, one with the
# vertical ruler moved), the procedure screen, a bad angle with its error box
# answered, a good angle again, and the window closed by the window manager's
# close request while that flight is under way. The session must end by itself with status 0, with no
# memcheck error and no leak of our own; tests/reliability/valgrind.supp
# lists the system libraries' own reports, each with its reason. A forked
# child (libdbus starting a bus) is not followed.
#   LAB_BUILD_DIR   the release build (default build, as scripts/run-tests)
#   LAB_KEEP_LOG    a path to copy valgrind's log to
set -u
cd "$(dirname "$0")/../.." || exit 1
ROOT=$(pwd)
BUILD=${LAB_BUILD_DIR:-build}
BINARY="$ROOT/$BUILD/app/projectile-lab"
. "$ROOT/scripts/lib/x-session.sh"
x_session_begin session
# Keeps valgrind's log if asked, and shows its end on a failure.
cleanup() {
  for p in $PIDS; do kill "$p" 2>/dev/null; done
  [ -n "${LAB_KEEP_LOG:-}" ] && [ -f "$WORK/valgrind.log" ] && cp "$WORK/valgrind.log" "$LAB_KEEP_LOG"
  rm -rf "$WORK"
}
fail() {
  echo "session: $*" >&2
  [ -f "$WORK/valgrind.log" ] && tail -n 80 "$WORK/valgrind.log" >&2
  exit 1
}
say() { echo "session: $*"; }

[ -x "$BINARY" ] || fail "no release build at $BINARY"
for tool in valgrind Xvfb openbox xdotool wmctrl import compare; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/install-deps installs it)"
done

x_start wm

START=$(date +%s)
valgrind --tool=memcheck --error-exitcode=99 --num-callers=40 --child-silent-after-fork=yes \
  --leak-check=full --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite \
  --suppressions="$ROOT/tests/reliability/valgrind.supp" --gen-suppressions=all \
  --log-file="$WORK/valgrind.log" "$BINARY" >"$WORK/app.log" 2>&1 &
APP=$!
PIDS="$PIDS $APP"

# Whether the error box is up: BOX is its window.
box_up() {
  BOX=$(xdotool search --onlyvisible --name "^projectile-lab\$" 2>/dev/null | head -n 1)
  [ -n "$BOX" ] && return 0
  x_running "$APP" || fail "the program ended while the error box was awaited"
  return 1
}
box_gone() { ! xdotool search --onlyvisible --name "^projectile-lab\$" >/dev/null 2>&1; }
box_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$BOX" ]; }
# Clicks at client coordinates of the main window, then waits the pupil's
# pause (longer than a double click, so that two clicks on one place are two
# clicks). The X server queues the clicks, so the program takes each in
# turn however slow valgrind makes it; where the script needs to see what a
# click did, it waits for that.
click() {
  xdotool mousemove --window "$WIN" "$1" "$2" click 1
  sleep "${3:-0.7}"
}
# Whether the window's picture now differs from before.png.
changed_since_before() {
  shot after
  changed=$(compare -metric AE "$WORK/before.png" "$WORK/after.png" null: 2>&1 || true)
  [ "${changed:-0}" != 0 ]
}
# A picture of the main window, for checking that the session got anywhere.
shot() {
  import -window "$WIN" "$WORK/$1.png" 2>/dev/null || fail "could not take a picture of the window"
}
typed() {
  xdotool type --delay 80 "$1"
  sleep 0.5
}

x_wait_window "$APP" 900  # valgrind's start is slow
WIN=$WINDOW
say "window up after $(($(date +%s) - START)) s under valgrind"
# Clicks are aimed by the window's place on the screen: the window manager
# frames it and the program puts it where its layout says first.
x_until 900 "the window was not framed at its place" x_frame_at "$WIN" 192,107
xdotool windowactivate --sync "$WIN" 2>/dev/null || true

# Positions in the window's client area, from the layout.
TITLE_THEORY="225 410"      # "описание работы" on the title screen
THEORY_OK="596 24"          # "OK" on the theory screen
START_STOP="520 48"         # "пуск", and "стоп" in its place
RESET="520 24"              # "начало"
PROCEDURE="520 104"         # "ход работы"
PROCEDURE_STEP3="110 146"   # step 3 of the procedure
PROCEDURE_OK="604 26"       # "ОК" of the procedure screen
ANGLE_FIELD="505 196"       # the angle field
ANGLE_LEFT_ARROW="533 193"  # the angle slider's left arrow
BARE_FIELD="300 200"        # the bare field: the vertical ruler comes here

# shellcheck disable=SC2086
{
  click $TITLE_THEORY 2
  click $THEORY_OK 2
  say "through the title and theory screens"
  shot before
  click $START_STOP 3; click $START_STOP      # a flight, stopped after landing
  x_until 900 "the window did not change with a flight" changed_since_before
  say "a flight changed $changed pixels of the window"
  click $RESET
  click $ANGLE_LEFT_ARROW; click $ANGLE_LEFT_ARROW
  click $START_STOP 3; click $START_STOP      # a flight at 43 degrees
  click $BARE_FIELD                           # the vertical ruler moves
  click $PROCEDURE; click $PROCEDURE_STEP3; click $PROCEDURE_OK
  click $RESET
  click $START_STOP 2                         # a flight left running ...
  say "three flights, the ruler and the procedure screen"

  click $ANGLE_FIELD; xdotool key ctrl+a; typed "abc"
  xdotool mousemove --window "$WIN" $RESET click 1   # ... and a bad angle for "начало"
}
x_until 900 "no error box for the bad angle" box_up
say "error box $BOX for the bad angle"
xdotool windowactivate --sync "$BOX" 2>/dev/null || true
x_until 900 "the error box did not become the active window" box_active
xdotool key --window "$BOX" Return
x_until 900 "the error box did not close" box_gone
say "error box answered"
# shellcheck disable=SC2086
{
  click $ANGLE_FIELD; xdotool key ctrl+a; typed "30"
  click $RESET 2                              # the flight goes on from the start at 30 degrees
}

wmctrl -c "$LAB_CAPTION" || fail "the window manager could not ask the window to close"
say "close requested by the window manager during the flight"
x_until 900 "the program did not end after the close request" x_ended "$APP"
wait "$APP"
STATUS=$?
say "ended with status $STATUS after $(($(date +%s) - START)) s"
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable|suppressed:" \
  "$WORK/valgrind.log" | sed 's/^==[0-9]*== */session: valgrind: /'
[ "$STATUS" -eq 99 ] && fail "memcheck found errors or leaks of our own"
[ "$STATUS" -eq 0 ] || fail "the program ended with status $STATUS: $(cat "$WORK/app.log")"
grep -q "ERROR SUMMARY: 0 errors" "$WORK/valgrind.log" || fail "memcheck reported errors"
say "no memcheck errors, no leaks of our own"
