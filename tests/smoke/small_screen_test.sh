#!/bin/sh
# The real program on a small screen with desktop scaling (1366 x 768 at
# 150 %) under a real window manager: its window, frame included, opens
# within the screen, where at its layout's place (192,107) the bottom of the
# title screen would be under the screen's edge. It keeps its left.
set -u
BINARY="$1"
. "$(dirname "$0")/../../scripts/lib/x-session.sh"
x_session_begin small-screen

X_SCREEN=1366x768x24 x_start wm
QT_SCALE_FACTOR=1.5 "$BINARY" >"$WORK/app.log" 2>&1 &
APP=$!
PIDS="$PIDS $APP"
x_wait_window "$APP"

# The window manager frames the window shortly after it maps, and the
# program then places it by its whole frame. All in device pixels.
FRAME=""
frame_on_screen() {
  EXT=$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' | sed 's/.*= *//; s/,//g')
  [ -n "$EXT" ] || return 1
  GEOMETRY=$(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X:/ {x=$4}
    /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  # left top right bottom of the frame
  FRAME=$(echo "$GEOMETRY $EXT" | awk '{print $1 - $5, $2 - $7, $1 + $3 + $6, $2 + $4 + $8}')
  X_SEEN="frame $FRAME"
  set -- $FRAME
  [ "$2" -ge 0 ] && [ "$4" -le 769 ]
}
x_until "$X_WAIT_SECONDS" "the window manager did not frame the window within the screen" \
  frame_on_screen
[ -n "$FRAME" ] || fail "the window manager did not frame the window"
set -- $FRAME
echo "small-screen: frame from $1,$2 to $3,$4 on 1366 x 768"
# Qt places the window in logical pixels (1.5 device pixels each), so an
# edge may land half a logical pixel, one device pixel, past the screen's.
[ "$1" -ge 0 ] && [ "$2" -ge 0 ] && [ "$3" -le 1367 ] && [ "$4" -le 769 ] ||
  fail "the frame ($1,$2 to $3,$4) leaves the 1366 x 768 screen"
# Its left edge stays at 192 (288 device pixels), give or take the rounding
# of the frame's one-pixel border at this scale.
[ "$1" -ge 287 ] && [ "$1" -le 290 ] || fail "the frame's left edge moved to $1"
# Only as far up as it must: its bottom on the screen's bottom row.
[ "$4" -ge 766 ] || fail "the frame rose further than it needed (bottom at $4)"
