#!/bin/sh
# Builds the Debian package from build/ with cpack and checks it: its control
# fields (name, version, the declared Depends, each of them a package Debian
# has), its files, the menu entry and the AppStream metadata through their
# validators, the icons' sizes, and that both programs run from a scratch root
# the package was unpacked into. Usage: 50-package.sh [build directory].
set -eu
cd "$(dirname "$0")/../.."
BUILD=${1:-build}
APP_ID=ru.projectile_lab.ProjectileLab
SIZES="16 22 24 32 48 64 128 256"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() { echo "50-package: $*" >&2; exit 1; }

cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log"; fail "cpack failed"; }
DEB=$(ls "$WORK"/out/projectile-lab_*.deb)
echo "package: $(basename "$DEB")"
dpkg-deb -I "$DEB" >/dev/null || fail "not a Debian package"

# Control fields.
field() { dpkg-deb -f "$DEB" "$1"; }
VERSION=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD/CMakeCache.txt")
[ "$(field Package)" = projectile-lab ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$VERSION" ] || fail "Version '$(field Version)' is not the project's $VERSION"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture '$(field Architecture)'"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "Maintainer or Description missing"
DEPENDS=$(field Depends)
echo "Depends: $DEPENDS"
for need in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6charts6 libqt6printsupport6 libjpeg62-turbo fonts-dejavu-core; do
  echo "$DEPENDS" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$need" || fail "Depends lacks $need"
done
# Every package named in Depends and Recommends exists on this system's
# Debian (known to apt or installed).
for p in $(printf '%s,%s' "$DEPENDS" "$(field Recommends)" | tr ',|' '\n\n' | sed 's/^ *//; s/ .*//' | sort -u); do
  [ -n "$p" ] || continue
  dpkg-query -W "$p" >/dev/null 2>&1 || apt-cache show "$p" >/dev/null 2>&1 || fail "no package $p"
done

# Files: the two programs, the menu entry, the metadata and the icons, and
# nothing outside those places.
dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort >"$WORK/files"
{
  echo /usr/bin/projectile-lab
  echo /usr/bin/projectile-table
  echo "/usr/share/applications/$APP_ID.desktop"
  echo "/usr/share/metainfo/$APP_ID.metainfo.xml"
  echo /usr/share/icons/hicolor/scalable/apps/projectile-lab.svg
  for s in $SIZES; do echo "/usr/share/icons/hicolor/${s}x${s}/apps/projectile-lab.png"; done
} | sort >"$WORK/expected"
diff -u "$WORK/expected" "$WORK/files" || fail "the package's files differ from the expected ones"

# Unpacked into a scratch root.
ROOT="$WORK/root"
dpkg -x "$DEB" "$ROOT"
DESKTOP="$ROOT/usr/share/applications/$APP_ID.desktop"
METAINFO="$ROOT/usr/share/metainfo/$APP_ID.metainfo.xml"
desktop-file-validate "$DESKTOP" || fail "desktop-file-validate"
appstreamcli validate --no-net "$METAINFO" || fail "appstreamcli validate"
grep -q "<id>$APP_ID</id>" "$METAINFO" || fail "metainfo id is not $APP_ID"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$METAINFO" ||
  fail "metainfo does not launch $APP_ID.desktop"
ICON=$(sed -n 's/^Icon=//p' "$DESKTOP")
# The entry's Exec and its actions' (the journal's) start a program of the package.
for EXEC in $(sed -n 's/^Exec=//p' "$DESKTOP" | cut -d' ' -f1); do
  [ -x "$ROOT/usr/bin/$EXEC" ] || fail "Exec=$EXEC is not a program of the package"
done
grep -qx 'Exec=projectile-lab --journal' "$DESKTOP" || fail "no action opens the journal"
grep -qx 'Categories=Education;Science;Physics;' "$DESKTOP" || fail "Categories"
for s in $SIZES; do
  png="$ROOT/usr/share/icons/hicolor/${s}x${s}/apps/$ICON.png"
  file "$png" | grep -q "PNG image data, $s x $s," || fail "$png is not a $s x $s PNG"
done
for b in projectile-lab projectile-table; do
  file "$ROOT/usr/bin/$b" | grep -q ', stripped' || fail "$b is not stripped"
  if ldd "$ROOT/usr/bin/$b" | grep -q 'not found'; then
    ldd "$ROOT/usr/bin/$b"
    fail "$b needs a library that is not there"
  fi
done

# The programs run from there: the table answers --help and computes the
# default flight (it lands on tick 35); the window starts and keeps running
# until it is stopped.
"$ROOT/usr/bin/projectile-table" --help >"$WORK/help" || fail "projectile-table --help failed"
grep -q 'CSV' "$WORK/help" || fail "projectile-table --help says nothing of its CSV"
"$ROOT/usr/bin/projectile-table" --speed 40 --angle 45 | sed -n 2p | grep -q '^40,45,35,' ||
  fail "projectile-table from the package computes another flight"
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$ROOT/usr/bin/projectile-lab" >"$WORK/lab.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$WORK/lab.log"; fail "projectile-lab ended with $status instead of running"; }
echo "package checks passed"
