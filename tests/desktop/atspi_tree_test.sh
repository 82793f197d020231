#!/bin/sh
# The real program's accessibility tree as a screen reader gets it over
# AT-SPI: Xvfb, the accessibility bus of this D-Bus session (run the script
# under dbus-run-session) and the program with Qt's AT-SPI bridge on; the
# checker reads the tree from the bus. Usage:
# atspi_tree_test.sh BINARY CHECKER BUS_LAUNCHER
set -u
BINARY="$1"
CHECKER="$2"
LAUNCHER="$3"
. "$(dirname "$0")/../../scripts/lib/x-session.sh"
x_session_begin "atspi tree"
fail() {
  echo "atspi tree: $*" >&2
  [ -s "$WORK/app.log" ] && sed 's/^/  program: /' "$WORK/app.log" >&2
  exit 1
}
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session (run under dbus-run-session)"
# The accessibility bus puts its socket here, not in the home folder.
XDG_RUNTIME_DIR="$WORK"
export XDG_RUNTIME_DIR
x_start
"$LAUNCHER" --launch-immediately >"$WORK/launcher.log" 2>&1 &
PIDS="$PIDS $!"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$BINARY" >"$WORK/app.log" 2>&1 &
APP=$!
PIDS="$PIDS $APP"
x_wait_window "$APP"
"$CHECKER" || fail "the tree is not as a screen reader needs it (launcher: $(tail -n 3 "$WORK/launcher.log"))"
