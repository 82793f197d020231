# journal_export_row PROGRAM DIR: writes a journal of one row into DIR,
# exports it to CSV with PROGRAM in the C locale and prints the CSV's row;
# returns PROGRAM's status when the export fails. The row is
# "40,45,0.68,падение,19,4.7,..." when all is well (a row of version 1 with a
# range is at the landing).
journal_export_row() {
  cat >"$2/one.lab.json" <<'JSON'
{"format": "projectile-lab-journal", "version": 1, "pupil": "", "class": "", "conclusions": "",
 "rows": [{"speed": 40, "angle": 45, "time_s": 0.68, "range_cm": 19, "height_cm": 4.7}]}
JSON
  LC_ALL=C.UTF-8 "$1" --export-csv "$2/one.csv" "$2/one.lab.json" || return
  sed -n 2p "$2/one.csv"
}
