#!/bin/sh
# Smoke test of the real program: start projectile-lab in a real X server
# (Xvfb) under a real window manager, find its window by its caption, check
# its client size, open the journal with Ctrl+J, then close the lab through
# the window manager's close request and expect the program to end by itself
# with status 0, the journal's window with it.
set -u
BINARY="$1"
. "$(dirname "$0")/../../scripts/lib/x-session.sh"
x_session_begin smoke

# The journal's settings and recovery copy go to the scratch folder: no copy
# is offered at start.
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"

x_start wm
"$BINARY" >"$WORK/app.log" 2>&1 &
APP=$!
PIDS="$PIDS $APP"
x_wait_window "$APP"
echo "smoke: window $WINDOW has the caption"

SIZE=$(xwininfo -id "$WINDOW" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$SIZE" = "632x446" ] || fail "client area is $SIZE, not 632x446"
echo "smoke: client area $SIZE"

# The frame's outer top-left stands where the layout puts the window.
# The window manager frames the window shortly after it maps.
x_until "$X_WAIT_SECONDS" "the window's frame did not come to 192,107" x_frame_at "$WINDOW" 192,107
echo "smoke: $X_SEEN"

xdotool windowactivate --sync "$WINDOW" 2>/dev/null || true
xdotool key ctrl+j
x_until "$X_WAIT_SECONDS" "Ctrl+J opened no journal" x_window_named "$APP" "^Журнал измерений"
echo "smoke: Ctrl+J opened the journal"

wmctrl -c "$LAB_CAPTION" || fail "the window manager could not ask the window to close"
x_until "$X_WAIT_SECONDS" "the program did not end after the close request" x_ended "$APP"
wait "$APP"
STATUS=$?
[ "$STATUS" -eq 0 ] || fail "the program ended with status $STATUS: $(cat "$WORK/app.log")"
echo "smoke: closed by the window manager, status 0"
