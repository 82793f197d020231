#!/bin/sh
# The real program's accessibility tree as a screen reader gets it over
# AT-SPI: Xvfb, the accessibility bus of this D-Bus session (run the script
# under dbus-run-session) and the program with Qt's AT-SPI bridge on; the
# checker reads the tree from the bus: first the lab's window, then the lab
# started again with a journal to take back, the journal's window. Usage:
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
kill "$APP" 2>/dev/null || true
wait "$APP" 2>/dev/null || true

# The journal: a recovery copy left by a last run, taken back at the start
# (the box's default answer, under a window manager that gives it the
# keyboard), shows its rows in the journal's window.
export XDG_DATA_HOME="$WORK/data"
mkdir -p "$XDG_DATA_HOME/projectile-lab"
cat >"$XDG_DATA_HOME/projectile-lab/recovery.lab.json" <<'JSON'
{
  "format": "projectile-lab-journal",
  "version": 1,
  "pupil": "Петрова Анна",
  "class": "9 А",
  "conclusions": "",
  "rows": [
    {"speed": 40, "angle": 45, "time_s": 0.68, "range_cm": 19.5, "height_cm": 4.7},
    {"speed": 40, "angle": 30, "time_s": 0.48, "range_cm": 16.5, "height_cm": null}
  ]
}
JSON
openbox >"$WORK/wm.log" 2>&1 &
PIDS="$PIDS $!"
until wmctrl -m >/dev/null 2>&1; do sleep 0.1; done
# On a Russian system, as a pupil's: decimal commas.
LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$BINARY" \
  >"$WORK/app.log" 2>&1 &
APP=$!
PIDS="$PIDS $APP"
x_wait_window "$APP"
# The question comes after the lab's first frame; the journal once it is answered.
JOURNAL=""
until [ -n "$JOURNAL" ]; do
  kill -0 "$APP" 2>/dev/null || fail "the program ended before its journal showed"
  if xdotool search --name "^Журнал измерений\$" >/dev/null 2>&1; then xdotool key Return; fi
  JOURNAL=$(xdotool search --name "^Журнал измерений\*" 2>/dev/null | head -n 1)
  sleep 0.1
done
"$CHECKER" journal || fail "the journal's tree is not as a screen reader needs it"
