#!/bin/sh
# The real projectile-lab under a file size limit (ulimit -f): a write past
# it fails as one on a full disk does, and is reported, instead of the
# kernel's SIGXFSZ ending the program. Both exports end with status 2, a
# message that says the file did not fit, and the old output file whole.
# Usage: file_size_limit_test.sh PROGRAM
set -u
BINARY="$1"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() {
  echo "file-size-limit: $*" >&2
  exit 1
}

# A journal of 300 rows: some 13 KB of table and more of report, both far
# past a limit of one block (512 or 1024 bytes, as the shell counts them).
{
  printf '{"format": "projectile-lab-journal", "version": 1, "pupil": "", "class": "",'
  printf ' "conclusions": "", "rows": ['
  i=0
  while [ $i -lt 300 ]; do
    [ $i -gt 0 ] && printf ', '
    printf '{"speed": 40, "angle": 45, "time_s": 0.68, "range_cm": %d, "height_cm": 4.7}' $((i + 1))
    i=$((i + 1))
  done
  printf ']}\n'
} >"$WORK/big.lab.json"

for kind in csv pdf; do
  out="$WORK/old.$kind"
  printf 'old\n' >"$out"
  LC_ALL=C.UTF-8 sh -c 'ulimit -f 1 && exec "$@"' limited "$BINARY" --export-$kind "$out" \
    "$WORK/big.lab.json" >"$WORK/stdout" 2>"$WORK/stderr"
  status=$?
  [ "$status" -eq 2 ] || fail "--export-$kind ended with status $status: $(cat "$WORK/stderr")"
  grep -q "нет места" "$WORK/stderr" || fail "--export-$kind said: $(cat "$WORK/stderr")"
  [ "$(cat "$out")" = old ] || fail "--export-$kind changed the old file"
  [ "$(ls "$WORK" | grep -c "^old\.$kind")" -eq 1 ] || fail "--export-$kind left files: $(ls "$WORK")"
  echo "file-size-limit: --export-$kind reports the limit and keeps the old file"
done
