#!/bin/sh
# Builds the Debian package from build/ with cpack and checks it: its control
# fields (name, version, the declared Depends, each of them a package Debian
# has, no Homepage), its files, the manual pages as man renders them, the
# copyright file and the changelog, the menu entry and the AppStream metadata
# through their validators, the icons' sizes, lintian's verdict, and that both
# programs run from a scratch root the package was unpacked into.
# Usage: 50-package.sh [build directory, configured; default build].
set -eu
cd "$(dirname "$0")/../.."
BUILD=${1:-build}
APP_ID=ru.projectile_lab.ProjectileLab
SIZES="16 22 24 32 48 64 128 256"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

. scripts/lib/x-session.sh  # for x_until and x_running; no X session is begun
fail() { echo "50-package: $*" >&2; exit 1; }

# cpack installs what the build made without building it, so the build is
# brought up to date first (nothing to do after scripts/run-tests' build).
cmake --build "$BUILD" >"$WORK/build.log" 2>&1 || { cat "$WORK/build.log"; fail "build failed"; }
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
# The program has no web page to name.
[ -z "$(field Homepage)" ] || fail "Homepage '$(field Homepage)' given, but the program has none"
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

# Files: the two programs, their manual pages (every packaging/man/*.1, the
# window program's at least), the copyright and changelog, the menu entry, the
# metadata and the icons, and nothing outside those places.
[ -f packaging/man/projectile-lab.1 ] || fail "packaging/man/projectile-lab.1 is missing"
MAN_PAGES=$(cd packaging/man && ls ./*.1 | sed 's|^\./||')
dpkg-deb -c "$DEB" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort >"$WORK/files"
{
  echo /usr/bin/projectile-lab
  echo /usr/bin/projectile-table
  for page in $MAN_PAGES; do echo "/usr/share/man/man1/$page.gz"; done
  echo /usr/share/doc/projectile-lab/copyright
  echo /usr/share/doc/projectile-lab/changelog.gz
  echo "/usr/share/applications/$APP_ID.desktop"
  echo "/usr/share/mime/packages/$APP_ID.xml"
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
# The validator's hints count: one of them says when the entry names more
# than one main category, so it would show in two places of the menu.
desktop-file-validate "$DESKTOP" >"$WORK/desktop.log" 2>&1 || { cat "$WORK/desktop.log"; fail "desktop-file-validate"; }
[ ! -s "$WORK/desktop.log" ] || { cat "$WORK/desktop.log"; fail "desktop-file-validate has remarks"; }

# AppStream, pedantic. What it still reports is known and harmless:
#   cid-contains-uppercase-letter: the id is the desktop entry's reverse-DNS
#     name, ProjectileLab as in other applications' ids;
#   summary/description-first-word-not-capitalized: the validator takes only
#     A-Z for capitals, so every Russian sentence counts as lower case.
# Anything else fails the stage.
KNOWN_APPSTREAM='cid-contains-uppercase-letter summary-first-word-not-capitalized description-first-word-not-capitalized'
appstream_check() {
  appstreamcli validate --no-net --pedantic "$1" >"$WORK/appstream.log" 2>&1 ||
    { cat "$WORK/appstream.log"; fail "appstreamcli validate $2"; }
  for tag in $(sed -n 's/^[EWIP]: [^ ]* \([^ ]*\).*/\1/p' "$WORK/appstream.log" | sort -u); do
    case " $KNOWN_APPSTREAM " in
      *" $tag "*) ;;
      *) cat "$WORK/appstream.log"; fail "appstreamcli validate $2: $tag" ;;
    esac
  done
}
appstream_check "$METAINFO" "(the package's metadata)"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$METAINFO" ||
  fail "metainfo does not name the licence GPL-3.0-or-later"
# AppStream takes screenshots only by web address, so the package's metadata
# lists them only when the build is given one (LAB_SCREENSHOTS_URL). Every
# screenshot it lists is a picture of doc/screenshots; with an address given,
# the metadata lists each of those pictures and still validates.
for image in $(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$METAINFO"); do
  [ -f "doc/screenshots/${image##*/}" ] || fail "metainfo screenshot $image is not one of doc/screenshots"
done
cmake -DINPUT="packaging/$APP_ID.metainfo.xml" -DOUTPUT="$WORK/web.metainfo.xml" \
  -DSCREENSHOTS=doc/screenshots -DSCREENSHOTS_URL=https://example.org/projectile-lab \
  -P packaging/metainfo.cmake || fail "metainfo.cmake with a screenshots address"
appstream_check "$WORK/web.metainfo.xml" "(with a screenshots address)"
for png in doc/screenshots/*.png; do
  grep -q "<image type=\"source\">https://example.org/projectile-lab/${png##*/}</image>" \
    "$WORK/web.metainfo.xml" || fail "the metadata with an address lacks $png"
done
grep -q '<screenshot type="default">' "$WORK/web.metainfo.xml" || fail "no default screenshot"
grep -q "<id>$APP_ID</id>" "$METAINFO" || fail "metainfo id is not $APP_ID"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$METAINFO" ||
  fail "metainfo does not launch $APP_ID.desktop"
ICON=$(sed -n 's/^Icon=//p' "$DESKTOP")
# The entry's Exec and its actions' (the journal's) start a program of the package.
for EXEC in $(sed -n 's/^Exec=//p' "$DESKTOP" | cut -d' ' -f1); do
  [ -x "$ROOT/usr/bin/$EXEC" ] || fail "Exec=$EXEC is not a program of the package"
done
grep -qx 'Exec=projectile-lab --journal' "$DESKTOP" || fail "no action opens the journal"
# A double-click on a journal's file opens it: the entry takes a file (%f)
# of the journal's own type, which the package's shared-mime-info file
# defines for *.lab.json (and for a file that names the format).
JOURNAL_TYPE=application/x-projectile-lab-journal
grep -qx 'Exec=projectile-lab %f' "$DESKTOP" || fail "the entry's Exec takes no file"
grep -qx "MimeType=$JOURNAL_TYPE;" "$DESKTOP" || fail "the entry does not open $JOURNAL_TYPE"
mkdir -p "$WORK/mime/packages"
cp "$ROOT/usr/share/mime/packages/$APP_ID.xml" "$WORK/mime/packages/"
update-mime-database "$WORK/mime" >"$WORK/mime.log" 2>&1 || { cat "$WORK/mime.log"; fail "update-mime-database"; }
grep -q "^[0-9]*:$JOURNAL_TYPE:\*\.lab\.json\$" "$WORK/mime/globs2" ||
  fail "the MIME package does not give *.lab.json the type $JOURNAL_TYPE"
[ -f "$WORK/mime/application/x-projectile-lab-journal.xml" ] || fail "no $JOURNAL_TYPE in the database"
grep -q "<mediatype>$JOURNAL_TYPE</mediatype>" "$METAINFO" || fail "metainfo does not provide $JOURNAL_TYPE"
# The package's and the software centre's descriptions tell of the journal.
dpkg-deb -f "$DEB" Description | grep -q 'lab journal' || fail "the package's Description says nothing of the journal"
grep -q 'Журнал измерений' "$METAINFO" || fail "the AppStream description says nothing of the journal"
grep -qx 'Categories=Education;Physics;' "$DESKTOP" || fail "Categories"
for s in $SIZES; do
  png="$ROOT/usr/share/icons/hicolor/${s}x${s}/apps/$ICON.png"
  file "$png" | grep -q "PNG image data, $s x $s," || fail "$png is not a $s x $s PNG"
done
for b in bin/projectile-lab bin/projectile-table; do
  file "$ROOT/usr/$b" | grep -q ', stripped' || fail "$b is not stripped"
  if ldd "$ROOT/usr/$b" 2>/dev/null | grep -q 'not found'; then
    ldd "$ROOT/usr/$b"
    fail "$b needs a library that is not there"
  fi
done

# Manual pages: each is the gzip -9n of its source (no name, no time stamp)
# and man renders it without a warning, the way lintian asks man to.
for page in $MAN_PAGES; do
  gz="$ROOT/usr/share/man/man1/$page.gz"
  gzip -9n -c "packaging/man/$page" | cmp -s - "$gz" || fail "$page.gz is not gzip -9n of packaging/man/$page"
  LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$gz" \
    2>"$WORK/man.log" >/dev/null || { cat "$WORK/man.log"; fail "man cannot render $page"; }
  [ ! -s "$WORK/man.log" ] || { cat "$WORK/man.log"; fail "man warns about $page"; }
  MANWIDTH=80 man -l "$gz" 2>/dev/null | grep -q '^NAME' || fail "$page renders without a NAME section"
done

# Copyright: Debian's machine-readable format, GPL-3.0-or-later for every
# file, the licence's text at the place Debian keeps it, which is also the
# text of LICENSE.
COPYRIGHT="$ROOT/usr/share/doc/projectile-lab/copyright"
head -n1 "$COPYRIGHT" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable format"
sed -n '/^Files: \*$/,/^$/p' "$COPYRIGHT" | grep -qx 'License: GPL-3.0-or-later' ||
  fail "copyright does not give GPL-3.0-or-later for every file"
grep -q '/usr/share/common-licenses/GPL-3' "$COPYRIGHT" || fail "copyright does not point to the GPL-3 text"
if [ -f /usr/share/common-licenses/GPL-3 ]; then
  cmp -s LICENSE /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the text of the GPL version 3"
fi

# Changelog: gzip -9n of packaging/changelog, whose latest entry is this
# version.
CHANGELOG="$ROOT/usr/share/doc/projectile-lab/changelog.gz"
gzip -9n -c packaging/changelog | cmp -s - "$CHANGELOG" || fail "changelog.gz is not gzip -9n of packaging/changelog"
gzip -dc "$CHANGELOG" >"$WORK/changelog"
CHANGELOG_VERSION=$(dpkg-parsechangelog -l "$WORK/changelog" -S Version) || fail "changelog does not parse"
[ "$CHANGELOG_VERSION" = "$VERSION" ] || fail "changelog's latest entry is $CHANGELOG_VERSION, not $VERSION"

# lintian: its errors fail the stage, the rest is shown. The maintainer's
# address (LAB_PACKAGE_MAINTAINER) and the changelog's signature hold a
# placeholder address until there is a real one; lintian calls each an error,
# which is passed over while the placeholder is there.
SUPPRESS=""
case "$(field Maintainer)" in *@localhost\>) SUPPRESS="$SUPPRESS,bogus-mail-host" ;; esac
case "$(dpkg-parsechangelog -l "$WORK/changelog" -S Maintainer)" in
  *@localhost\>) SUPPRESS="$SUPPRESS,bogus-mail-host-in-debian-changelog" ;;
esac
command -v lintian >/dev/null || fail "lintian is missing (scripts/install-deps installs it)"
status=0
lintian --fail-on error ${SUPPRESS:+--suppress-tags "${SUPPRESS#,}"} --display-info --pedantic \
  --tag-display-limit 0 "$DEB" >"$WORK/lintian.log" 2>&1 || status=$?
grep -v 'running with root privileges' "$WORK/lintian.log" || true
[ "$status" -eq 0 ] || fail "lintian reports errors or failed (status $status)"

# The programs run from there: the table answers --help and computes the
# default flight (it lands on tick 35); the window starts and keeps running
# until it is stopped.
"$ROOT/usr/bin/projectile-table" --help >"$WORK/help" || fail "projectile-table --help failed"
grep -q 'CSV' "$WORK/help" || fail "projectile-table --help says nothing of its CSV"
"$ROOT/usr/bin/projectile-table" --speed 40 --angle 45 | sed -n 2p | grep -q '^40,45,35,' ||
  fail "projectile-table from the package computes another flight"
QT_QPA_PLATFORM=offscreen "$ROOT/usr/bin/projectile-lab" >"$WORK/lab.log" 2>&1 &
LAB=$!
trap 'if [ -n "$LAB" ]; then kill "$LAB" 2>/dev/null; fi; rm -rf "$WORK"' EXIT
lab_started() {
  x_running "$LAB" || { cat "$WORK/lab.log"; fail "projectile-lab ended instead of running"; }
  grep -q '/libqoffscreen\.so' "/proc/$LAB/maps" 2>/dev/null
}
x_until "$X_WAIT_SECONDS" "projectile-lab did not open its platform" lab_started
kill "$LAB"
status=0
wait "$LAB" || status=$?
LAB=""
[ "$status" -eq 143 ] || { cat "$WORK/lab.log"; fail "projectile-lab ended with $status instead of running"; }
# The journal's export runs from there too.
. scripts/lib/journal-export.sh
ROW=$(journal_export_row "$ROOT/usr/bin/projectile-lab" "$WORK") ||
  fail "projectile-lab --export-csv from the package failed"
case "$ROW" in 40,45,0.68,падение,19,4.7,*) ;; *) fail "the package's CSV export wrote another row: $ROW" ;; esac
echo "package checks passed"
