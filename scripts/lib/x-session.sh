# Shared by the scripts that run the real program in a real X server: a
# scratch folder and the processes to end on exit, Xvfb on a free display (and,
# if asked, the openbox window manager), and waiting for the program's window.
# A script calls x_session_begin first; it may define its own fail() and
# cleanup() after that.

LAB_CAPTION="ДВИЖЕНИЕ ТЕЛА, БРОШЕННОГО ПОД УГЛОМ К ГОРИЗОНТУ"

# x_session_begin TAG: WORK is a new scratch folder and PIDS the processes to
# kill; both go when the script exits. fail() prints "TAG: ..." and exits 1.
x_session_begin() {
  X_SESSION_TAG=$1
  WORK=$(mktemp -d)
  PIDS=""
  trap cleanup EXIT
}
cleanup() {
  for p in $PIDS; do kill "$p" 2>/dev/null || true; done
  rm -rf "$WORK"
}
fail() { echo "$X_SESSION_TAG: $*" >&2; exit 1; }

# x_until SECONDS WHAT COMMAND [ARG...]: runs COMMAND every tenth of a second
# until it succeeds, and fails with "WHAT" (and what COMMAND last left in
# X_SEEN, if anything) if it has not after SECONDS of wall-clock time. The
# scripts wait for what they need, never for a length of time; the bound
# (minutes, not the seconds a busy machine may take) is only there to end a
# hang with a message.
X_WAIT_SECONDS=${LAB_WAIT_SECONDS:-180}
x_until() {
  x_deadline=$(($(date +%s) + $1))
  x_what=$2
  shift 2
  X_SEEN=""
  until "$@"; do
    [ "$(date +%s)" -lt "$x_deadline" ] || fail "$x_what${X_SEEN:+ (last seen: $X_SEEN)}"
    sleep 0.1
  done
}

# x_start [wm]: Xvfb picks a free display and tells its number; DISPLAY is
# exported for what follows. With "wm", openbox manages the windows, so that
# close requests and frames are those of a real desktop. -noreset: the
# scripts' own probes (wmctrl, xdotool) come and go, and a server whose last
# client leaves resets and refuses connections for a moment, which would
# catch openbox or the program starting. (That the program's own display
# check does not reset a bare server is tested on a server of its own,
# tests/app/no_display_test.sh.)
# The screen is 1024 x 768 unless X_SCREEN says otherwise (for example
# 1366x768x24).
x_start() {
  Xvfb -displayfd 3 -screen 0 "${X_SCREEN:-1024x768x24}" -nolisten tcp -noreset 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  X_SERVER=$!
  PIDS="$PIDS $X_SERVER"
  x_until "$X_WAIT_SECONDS" "Xvfb did not start" x_server_told
  DISPLAY=":$(cat "$WORK/display")"
  export DISPLAY
  unset QT_QPA_PLATFORM
  if [ "${1:-}" = wm ]; then
    openbox >"$WORK/wm.log" 2>&1 &
    PIDS="$PIDS $!"
    x_until "$X_WAIT_SECONDS" "the window manager did not start" x_wm_ready
  fi
}

# Whether Xvfb has told its display number (and is still running).
x_server_told() {
  [ -s "$WORK/display" ] && return 0
  x_running "$X_SERVER" || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  return 1
}
x_wm_ready() { wmctrl -m >/dev/null 2>&1; }

# x_wait_window PID [SECONDS]: sets WINDOW to the program's window, found by
# its caption; fails if the program ends first (showing the end of its
# output, $WORK/app.log), or after SECONDS (the usual bound when not given)
# with no such window.
x_wait_window() {
  WINDOW=""
  x_app=$1
  x_until "${2:-$X_WAIT_SECONDS}" "no window with the caption appeared" x_window_found
}
x_window_found() {
  WINDOW=$(xdotool search --name "^$LAB_CAPTION\$" 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ] && return 0
  x_running "$x_app" || fail "the program ended at start: $(tail -n 5 "$WORK/app.log" 2>/dev/null)"
  return 1
}

# x_window_named PID PATTERN: whether a window whose name matches PATTERN
# (a regular expression) is shown; sets X_FOUND to it, and X_SEEN to the
# names of the windows shown while there is none. Fails if the program PID
# ends first (showing the end of $WORK/app.log).
x_window_named() {
  X_FOUND=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1)
  [ -n "$X_FOUND" ] && return 0
  x_running "$1" || fail "the program ended: $(tail -n 5 "$WORK/app.log" 2>/dev/null)"
  X_SEEN=$(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')
  return 1
}

# x_frame_at WINDOW X,Y: whether the window manager has framed WINDOW and
# the frame's outer top-left stands at X,Y. X_SEEN says where it stands.
x_frame_at() {
  x_ext=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep '=' | sed 's/.*= *//; s/,//g')
  [ -n "$x_ext" ] || return 1
  x_abs=$(xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
  X_SEEN="frame at $(echo "$x_abs $x_ext" | awk '{print $1 - $3 "," $2 - $5}')"
  [ "$X_SEEN" = "frame at $2" ]
}

# x_running PID: whether the process runs (an ended child that the shell has
# not waited for yet still answers kill -0; its state in /proc is Z).
x_running() {
  x_state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)
  [ -n "$x_state" ] && [ "$x_state" != Z ] && [ "$x_state" != X ]
}
x_ended() { ! x_running "$1"; }
