#!/bin/sh
# The journal from the keyboard on a US and on a Russian layout, in the real
# program under Xvfb and a window manager: the keys go as key codes (the
# physical keys), so that the Russian layout gives its own letters. On each:
# Ctrl+[ (the key of «х») slows the lab's flight; F10, the arrows and Enter
# reach «Инструменты» → «Медленнее»; on the Russian layout Alt+И and Б too
# (the menu's own letters); Ctrl+O (the key of «щ») asks for a file. What
# each key did shows in the lab window's title («… — замедление ×½») or as
# a new window. Usage: keyboard_layouts_test.sh BINARY
set -u
BINARY="$1"
. "$(dirname "$0")/../../../scripts/lib/x-session.sh"
x_session_begin "keyboard layouts"
x_start wm
export XDG_DATA_HOME="$WORK/data"

# Key codes of the evdev keyboard: the same keys whatever the layout.
F10=76 RIGHT=114 DOWN=116 RETURN=36 ESCAPE=9
KEY_LEFT_BRACKET=34  # [ on US, х on Russian
KEY_O=32             # o, щ
KEY_B=56             # b, и
KEY_COMMA=59         # comma, б

# Waits until the lab window's title ends with $1.
wait_title() {
  until xdotool getwindowname "$WINDOW" 2>/dev/null | grep -q -- "$1\$"; do
    kill -0 "$APP" 2>/dev/null || fail "the program ended"
    sleep 0.1
  done
}
# The program's menu window on show, if any (a popup has no frame, so the
# window manager does not name it: it bears the program's class only).
popup() { xdotool search --onlyvisible --pid "$APP" --name '^projectile-lab$' 2>/dev/null | head -n 1; }
# Waits until a menu other than $1 (or none: "") is on show.
wait_popup_other_than() {
  until p=$(popup) && [ -n "$p" ] && [ "$p" != "$1" ]; do
    kill -0 "$APP" 2>/dev/null || fail "the program ended"
    sleep 0.1
  done
  echo "$p"
}

for layout in us ru,us; do
  setxkbmap -layout "$layout" || fail "setxkbmap $layout"
  LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 "$BINARY" --journal >"$WORK/app.log" 2>&1 &
  APP=$!
  PIDS="$PIDS $APP"
  x_wait_window "$APP"
  JOURNAL=""
  until [ -n "$JOURNAL" ]; do
    kill -0 "$APP" 2>/dev/null || fail "the program ended before its journal showed"
    JOURNAL=$(xdotool search --name "^Журнал измерений" 2>/dev/null | head -n 1)
    sleep 0.1
  done
  xdotool windowactivate --sync "$JOURNAL"

  xdotool key "ctrl+$KEY_LEFT_BRACKET"
  wait_title "замедление ×½"

  xdotool key "$F10"
  menu=$(wait_popup_other_than "")
  for _ in 1 2 3; do  # «Правка», «Сортировка», «Инструменты»
    xdotool key "$RIGHT"
    menu=$(wait_popup_other_than "$menu")
  done
  xdotool key "$DOWN" "$RETURN"  # from «Замедление» to «Медленнее»
  wait_title "замедление ×¼"

  if [ "$layout" = ru,us ]; then
    xdotool key "alt+$KEY_B"  # Alt+И: «Инструменты»
    wait_popup_other_than "" >/dev/null
    xdotool key "$KEY_COMMA"  # Б: «Быстрее»
    wait_title "замедление ×½"
  fi

  xdotool key "ctrl+$KEY_O"
  until xdotool search --onlyvisible --name "^Открыть журнал" >/dev/null 2>&1; do
    kill -0 "$APP" 2>/dev/null || fail "the program ended"
    sleep 0.1
  done
  xdotool key "$ESCAPE"
  echo "keyboard layouts: $layout ok"
  kill "$APP"
  wait "$APP" 2>/dev/null || true
done
