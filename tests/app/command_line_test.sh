#!/bin/sh
# projectile-lab's command line as a process: --help and --version print and
# end without any display; a wrong argument ends with status 2, the program's
# name, the reason and the usage on standard error and nothing else; an
# export takes --export-csv=OUT; the manual page names every option the
# help lists, the exit statuses and the journal's files; and
# `projectile-lab FILE.lab.json` opens the lab with that journal beside it
# (Xvfb, a window manager).
# Usage: command_line_test.sh PROGRAM VERSION MANPAGE
set -u
BINARY="$1"
VERSION="$2"
MANPAGE="$3"
. "$(dirname "$0")/../../scripts/lib/x-session.sh"
x_session_begin command-line

# run ARG...: the program with no display of any kind; STATUS, and the
# output in $WORK/out and $WORK/err.
run() {
  env -u DISPLAY -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET \
    XDG_RUNTIME_DIR="$WORK/runtime" LC_ALL=C.UTF-8 "$BINARY" "$@" >"$WORK/out" 2>"$WORK/err" </dev/null
  STATUS=$?
}
mkdir -m 700 "$WORK/runtime"

for help in --help -h; do
  run "$help"
  [ "$STATUS" -eq 0 ] || fail "$help: status $STATUS: $(cat "$WORK/err")"
  [ ! -s "$WORK/err" ] || fail "$help: wrote on stderr: $(cat "$WORK/err")"
  head -n 1 "$WORK/out" | grep -q '^projectile-lab — ' || fail "$help: $(head -n 1 "$WORK/out")"
  for part in 'Использование:' '--journal' '--export-pdf ОТЧЁТ.pdf' 'ЖУРНАЛ.lab.json' '--version' \
    '--class-report СВОДКА.pdf' '--class-csv СВОДКА.csv' 'Код завершения'; do
    grep -qF -- "$part" "$WORK/out" || fail "$help: says nothing of «$part»"
  done
  echo "command-line: $help without a display -> the help"
done

run --version
[ "$STATUS" -eq 0 ] || fail "--version: status $STATUS: $(cat "$WORK/err")"
[ "$(cat "$WORK/out")" = "projectile-lab $VERSION" ] || fail "--version: $(cat "$WORK/out")"
[ ! -s "$WORK/err" ] || fail "--version: wrote on stderr: $(cat "$WORK/err")"
echo "command-line: --version without a display -> projectile-lab $VERSION"

# The manual page as man renders it: every option of the help, each exit
# status, the journal's files and the recovery copy.
run --help
MANWIDTH=200 man -l "$MANPAGE" 2>/dev/null | sed 's/\xe2\x80\x90/-/g' >"$WORK/man.txt"
[ -s "$WORK/man.txt" ] || fail "man cannot render $MANPAGE"
for option in $(grep -o -- '^  -[-a-z]*\(, --[a-z]*\)\?' "$WORK/out" | tr ',' ' '); do
  grep -q -- "$option" "$WORK/man.txt" || fail "the manual page does not name $option"
done
sed -n '/^EXIT STATUS/,/^SEE ALSO/p' "$WORK/man.txt" >"$WORK/exit.txt"
for status in 0 1 2; do
  grep -q "^ *$status  " "$WORK/exit.txt" || fail "the manual page's EXIT STATUS lacks $status"
done
for part in 'recovery-PID.lab.json' 'FILE.lab.json' 'Ctrl+J' 'application/x-projectile-lab-journal'; do
  grep -qF -- "$part" "$WORK/man.txt" || fail "the manual page says nothing of $part"
done
echo "command-line: the manual page names the help's options, the exit statuses and the files"

# wrong REASON ARG...: status 2, nothing on stdout, the program's name and
# REASON on the first line of stderr, the usage after it.
wrong() {
  reason=$1
  shift
  run "$@"
  [ "$STATUS" -eq 2 ] || fail "$*: status $STATUS, not 2"
  [ ! -s "$WORK/out" ] || fail "$*: printed on stdout: $(cat "$WORK/out")"
  first=$(head -n 1 "$WORK/err")
  case "$first" in
    "projectile-lab: "*"$reason"*) ;;
    *) fail "$*: stderr begins «$first»" ;;
  esac
  sed -n 2p "$WORK/err" | grep -qx 'Использование:' || fail "$*: no usage after the reason"
  grep -qF 'projectile-lab --export-pdf ОТЧЁТ.pdf ЖУРНАЛ.lab.json' "$WORK/err" ||
    fail "$*: the usage lacks the export"
  echo "command-line: $* -> $first"
}
wrong 'неизвестный параметр «--bogus»' --bogus
wrong 'неизвестный параметр «-x»' -x
wrong 'неизвестный параметр «--bogus»' --help --bogus
wrong '«--journal» не принимает значения' --journal=yes
wrong 'лишний аргумент «b.lab.json»' a.lab.json b.lab.json
wrong 'после «-platform» нужно значение' -platform
wrong 'нужны два файла' --export-pdf=

# An export with its output after '='.
cat >"$WORK/ivanova.lab.json" <<'JSON'
{"format": "projectile-lab-journal", "version": 1, "pupil": "Иванова Мария", "class": "9 Б",
 "conclusions": "", "rows": [{"speed": 40, "angle": 45, "time_s": 0.68, "range_cm": 19,
 "height_cm": 4.7}]}
JSON
run --export-csv="$WORK/out.csv" "$WORK/ivanova.lab.json"
[ "$STATUS" -eq 0 ] || fail "--export-csv=OUT: status $STATUS: $(cat "$WORK/err")"
sed -n 2p "$WORK/out.csv" | grep -q '^40,45,0.68,падение,19,4.7,' ||
  fail "--export-csv=OUT wrote $(cat "$WORK/out.csv")"
echo "command-line: --export-csv=OUT FILE -> the table"

# The class view with its output after '=', a missing journal among the
# journals: written, the missing one named on stderr and in the table.
run --class-csv="$WORK/class.csv" "$WORK/ivanova.lab.json" "$WORK/absent.lab.json"
[ "$STATUS" -eq 0 ] || fail "--class-csv=OUT: status $STATUS: $(cat "$WORK/err")"
grep -qF '«absent.lab.json»' "$WORK/err" || fail "--class-csv: stderr names no missing file: $(cat "$WORK/err")"
sed -n 2p "$WORK/class.csv" | grep -q '^ivanova.lab.json,Иванова Мария,9Б,1,' ||
  fail "--class-csv=OUT wrote $(cat "$WORK/class.csv")"
sed -n 3p "$WORK/class.csv" | grep -q '^absent.lab.json,' || fail "--class-csv left out the missing file"
echo "command-line: --class-csv=OUT FILE... -> the class's table"

# A journal's file named on the command line opens beside the lab. Its
# settings and recovery copy go to the scratch folder.
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
X_SCREEN=1600x1200x24
x_start wm
"$BINARY" "$WORK/ivanova.lab.json" >"$WORK/app.log" 2>&1 &
APP=$!
PIDS="$PIDS $APP"
x_wait_window "$APP"
x_until "$X_WAIT_SECONDS" "FILE.lab.json opened no journal with it" \
  x_window_named "$APP" "^Журнал измерений — ivanova\\.lab\\.json"
echo "command-line: FILE.lab.json -> the lab and the journal «$(xdotool getwindowname "$X_FOUND")»"
