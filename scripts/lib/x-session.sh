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
  PIDS="$PIDS $!"
  for _ in $(seq 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
  [ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
  DISPLAY=":$(cat "$WORK/display")"
  export DISPLAY
  unset QT_QPA_PLATFORM
  if [ "${1:-}" = wm ]; then
    openbox >"$WORK/wm.log" 2>&1 &
    PIDS="$PIDS $!"
    for _ in $(seq 50); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done
    wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"
  fi
}

# x_wait_window PID [TENTHS]: sets WINDOW to the program's window, found by
# its caption; fails if the program ends first or nothing shows in time.
x_wait_window() {
  WINDOW=""
  for _ in $(seq "${2:-100}"); do
    WINDOW=$(xdotool search --name "^$LAB_CAPTION\$" 2>/dev/null | head -n 1)
    [ -n "$WINDOW" ] && return 0
    kill -0 "$1" 2>/dev/null || fail "the program ended at start"
    sleep 0.1
  done
  fail "no window with the caption appeared"
}
