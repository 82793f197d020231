#!/bin/sh
# The real program's window in a real X server (Xvfb) carries the
# application's icon at the sizes window managers draw and the window class
# that the menu entry names, so that the desktop shows the window in the
# task bar under the entry's icon. Usage: window_icon_test.sh BINARY DESKTOP_FILE
set -u
BINARY="$1"
DESKTOP="$2"
. "$(dirname "$0")/../../scripts/lib/x-session.sh"
x_session_begin "window icon"
x_start
"$BINARY" >"$WORK/app.log" 2>&1 &
APP=$!
PIDS="$PIDS $APP"
x_wait_window "$APP"

# _NET_WM_ICON lists each picture as "Icon (W x H):". Window managers draw a
# window's icon at 64 pixels or less; the larger sizes of the menu entry come
# from the installed icon theme.
xprop -id "$WINDOW" _NET_WM_ICON >"$WORK/icon" 2>&1 || fail "xprop: $(cat "$WORK/icon")"
for s in 16 22 24 32 48 64; do
  grep -q "Icon ($s x $s):" "$WORK/icon" || fail "no $s x $s icon on the window: $(head -c 300 "$WORK/icon")"
done

# WM_CLASS(STRING) = "instance", "class": the class is what StartupWMClass names.
WANTED=$(sed -n 's/^StartupWMClass=//p' "$DESKTOP")
[ -n "$WANTED" ] || fail "$DESKTOP names no StartupWMClass"
CLASS=$(xprop -id "$WINDOW" WM_CLASS | sed -n 's/.*= ".*", "\(.*\)"$/\1/p')
[ "$CLASS" = "$WANTED" ] || fail "window class '$CLASS', the menu entry expects '$WANTED'"
echo "window icon and class ok"
