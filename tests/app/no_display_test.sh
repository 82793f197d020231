#!/bin/sh
# The real projectile-lab without a display it can use: no DISPLAY, an empty
# or malformed one, one with no X server, an X server that refuses the
# connection or lacks the screen asked for, a Wayland session whose compositor
# is gone. Each ends with status 1 (not Qt's abort), nothing on standard
# output and exactly its one line on standard error. Where there is a display
# to use (offscreen, an X server with its cookie, a Wayland compositor) the
# program starts. Usage: no_display_test.sh BINARY HOLD_FREE_DISPLAY
set -u
BINARY="$1"
HOLDER="$2"
. "$(dirname "$0")/../../scripts/lib/x-session.sh"
x_session_begin no-display

PREFIX="projectile-lab: нет доступа к дисплею"

# lab [VAR=VALUE...] PROGRAM [ARG...]: runs with none of the variables that
# choose a display but those given; STATUS, and the output in $WORK/out and
# $WORK/err.
lab() {
  env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE \
    XAUTHORITY="$WORK/no-cookies" XDG_RUNTIME_DIR="$WORK/runtime" \
    "$@" >"$WORK/out" 2>"$WORK/err" </dev/null
  STATUS=$?
}

# refused PATTERN [VAR=VALUE...] PROGRAM [ARG...]: run as lab() runs it, the
# program ends with status 1, prints nothing on standard output and one line
# matching PATTERN (a shell pattern) on standard error.
refused() {
  pattern=$1
  shift
  lab "$@"
  what=$(echo "$*" | sed "s|$BINARY|projectile-lab|")
  [ "$STATUS" -eq 1 ] || fail "$what: status $STATUS, not 1; stderr: $(cat "$WORK/err")"
  [ ! -s "$WORK/out" ] || fail "$what: printed on stdout: $(cat "$WORK/out")"
  [ "$(wc -l <"$WORK/err")" -eq 1 ] || fail "$what: not one line on stderr: $(cat "$WORK/err")"
  # shellcheck disable=SC2254
  case "$(cat "$WORK/err")" in
    $pattern) ;;
    *) fail "$what: stderr is «$(cat "$WORK/err")»" ;;
  esac
  echo "no-display: $what -> $(cat "$WORK/err")"
}

# starts WHAT PLUGIN [VAR=VALUE...] PROGRAM [ARG...]: run as lab() runs it,
# the program gets past its display check and opens Qt's PLUGIN platform
# (the plugin's library is in its memory), has said nothing of the display,
# and runs until it is ended.
starts() {
  what=$1
  plugin=$2
  shift 2
  env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE \
    XAUTHORITY="$WORK/no-cookies" XDG_RUNTIME_DIR="$WORK/runtime" \
    "$@" >"$WORK/out" 2>"$WORK/err" </dev/null &
  app=$!
  PIDS="$PIDS $app"
  x_until "$X_WAIT_SECONDS" "$what: did not open the $plugin platform" platform_open "$app" "$plugin" "$WORK/err"
  kill "$app"
  wait "$app"
  STATUS=$?
  [ "$STATUS" -eq 143 ] || fail "$what: ended by itself (status $STATUS): $(cat "$WORK/err")"
  if grep -q "$PREFIX" "$WORK/err"; then fail "$what: $(cat "$WORK/err")"; fi
  echo "no-display: $what -> started"
}
# platform_open PID PLUGIN LOG: whether the program has Qt's PLUGIN
# platform in its memory; fails with its LOG if it has ended.
platform_open() {
  x_running "$1" || fail "$what: ended at start: $(cat "$3")"
  grep -q "/libq$2\.so" "/proc/$1/maps" 2>/dev/null
}

mkdir -m 700 "$WORK/runtime"

# A display number with no X server, kept so while the cases run.
"$HOLDER" >"$WORK/free" 2>"$WORK/holder.log" &
HOLDER_PID=$!
PIDS="$PIDS $HOLDER_PID"
number_held() {
  [ -s "$WORK/free" ] && return 0
  x_running "$HOLDER_PID" || fail "$(cat "$WORK/holder.log")"
  return 1
}
x_until "$X_WAIT_SECONDS" "no display number was held" number_held
FREE=$(cat "$WORK/free")

refused "$PREFIX: переменная DISPLAY не задана" "$BINARY"
refused "$PREFIX: переменная DISPLAY не задана" DISPLAY= "$BINARY"
refused "$PREFIX \":$FREE\": X-сервер не отвечает" DISPLAY=":$FREE" "$BINARY"
refused "$PREFIX \"foo\": неверное имя дисплея" DISPLAY=foo "$BINARY"
refused "$PREFIX \":x\": неверное имя дисплея" DISPLAY=:x "$BINARY"
refused "$PREFIX \":-1\": неверное имя дисплея" DISPLAY=:-1 "$BINARY"
refused "$PREFIX \":$FREE\": X-сервер не отвечает" QT_QPA_PLATFORM=xcb DISPLAY=":$FREE" "$BINARY"
# A Wayland session whose compositor is gone: Qt would try X next.
refused "$PREFIX: переменная DISPLAY не задана" WAYLAND_DISPLAY=wayland-9 "$BINARY"
refused "$PREFIX Wayland \"wayland-9\": композитор не отвечает" QT_QPA_PLATFORM=wayland \
  WAYLAND_DISPLAY=wayland-9 "$BINARY"

starts "offscreen without DISPLAY" offscreen QT_QPA_PLATFORM=offscreen "$BINARY"
starts "-platform offscreen without DISPLAY" offscreen "$BINARY" -platform offscreen

# An X server that admits only the holders of its cookie. The server takes
# every cookie in its file whatever display the entry names; the client's
# file names the display the server took.
COOKIE=$(mcookie)
xauth -q -f "$WORK/server-cookies" add :0 . "$COOKIE" 2>/dev/null
# cookie_server: starts such a server, sets X to its display and writes the
# client's cookie for it. No -noreset: a server resets when its last client
# has left, as a desktop's does.
cookie_server() {
  : >"$WORK/display"
  Xvfb -displayfd 3 -auth "$WORK/server-cookies" -screen 0 1024x768x24 -nolisten tcp \
    3>"$WORK/display" 2>"$WORK/xvfb.log" &
  X_SERVER=$!
  PIDS="$PIDS $X_SERVER"
  x_until "$X_WAIT_SECONDS" "Xvfb did not start" x_server_told
  X=":$(cat "$WORK/display")"
  xauth -q -f "$WORK/cookies" add "$X" . "$COOKIE" 2>/dev/null
}

cookie_server
refused "$PREFIX \"$X\": X-сервер отказал в доступе (?*)" DISPLAY="$X" "$BINARY"
refused "$PREFIX \"$X\": X-сервер отказал в доступе (?*)" DISPLAY=":$FREE" "$BINARY" -display "$X"
refused "$PREFIX \"$X.4\": на X-сервере нет экрана 4" DISPLAY="$X.4" XAUTHORITY="$WORK/cookies" "$BINARY"

# With the cookie the window shows, on a server no client has used yet:
# the check's connection is held until Qt has its own, so the server never
# finds itself without clients (and resets) in between. (The one above has
# just lost its last client, and resets at a moment of its own choosing.)
# The test's own look for the window is a client too, one that comes and
# goes: it waits until the program has got past its check and opened Qt's
# xcb platform, so that the program is on the server before it.
cookie_server
DISPLAY=$X XAUTHORITY="$WORK/cookies"
export DISPLAY XAUTHORITY
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE "$BINARY" >"$WORK/app.log" 2>&1 &
APP=$!
PIDS="$PIDS $APP"
what="$X with its cookie"
x_until "$X_WAIT_SECONDS" "$what: did not open the xcb platform" platform_open "$APP" xcb "$WORK/app.log"
x_wait_window "$APP"
echo "no-display: $X with its cookie -> window $WINDOW"
kill "$APP"

# A Wayland compositor, where there is one to run and Qt's Wayland plugin.
if command -v weston >/dev/null 2>&1 &&
  ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1; then
  XDG_RUNTIME_DIR="$WORK/runtime" weston --backend=headless-backend.so --socket=lab-wayland \
    --idle-time=0 >"$WORK/weston.log" 2>&1 &
  PIDS="$PIDS $!"
  x_until "$X_WAIT_SECONDS" "weston did not start" test -S "$WORK/runtime/lab-wayland"
  starts "Wayland session without DISPLAY" wayland-generic WAYLAND_DISPLAY=lab-wayland "$BINARY"
else
  echo "no-display: no weston or no Qt Wayland plugin; the Wayland session is not tried"
fi
echo "no-display: every case as expected"
