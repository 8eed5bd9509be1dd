#!/usr/bin/env bash
# Installs into a temporary prefix, runs the desktop validators, builds the Debian package and runs lintian,
# then starts the installed program with a private HOME with and without a system-wide installation.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
WORK=$(mktemp -d)
KEMO_PID=
trap '[ -z "$KEMO_PID" ] || kill $KEMO_PID 2>/dev/null; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
ID=example.pexa.kemo
P=$WORK/prefix

cmake --install "$BUILD" --prefix "$P" >/dev/null
for f in bin/kemo share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml share/mime/packages/$ID.xml \
         share/doc/kemo/copyright share/doc/kemo/changelog.gz share/man/man1/kemo.1.gz \
         share/icons/hicolor/scalable/apps/$ID.svg lib/kemo/modules/kemo_print.so \
         share/icons/hicolor/scalable/mimetypes/application-x-pexa-document.svg \
         share/icons/hicolor/48x48/mimetypes/application-x-pexa-document.png share/bash-completion/completions/kemo; do
  [ -f "$P/$f" ] || fail "$f is not installed"
done
# Printing is a module the program loads from beside its folder when the user prints; the program itself
# starts without the print support library.
strings -e l "$P/bin/kemo" >"$WORK/texts"
grep -qx '\.\./lib/kemo/modules/kemo_print\.so' "$WORK/texts" || fail "the program looks for its print module elsewhere"
readelf -d "$P/bin/kemo" >"$WORK/needed"
! grep -q 'NEEDED.*PrintSupport' "$WORK/needed" || fail "the program links the print support library"
readelf -d "$P/lib/kemo/modules/kemo_print.so" >"$WORK/needed"
grep -q 'NEEDED.*PrintSupport' "$WORK/needed" || fail "the print module lacks print support"
# The manual page says what the exit statuses mean, which files the program keeps and what it reads from
# the environment; the completion knows the options.
man=$(zcat "$P/share/man/man1/kemo.1.gz")
for section in 'EXIT STATUS' FILES ENVIRONMENT; do
  grep -q "^\.SH \"\?$section\"\?$" <<<"$man" || fail "the manual page has no $section section"
done
grep -q 'KEMO_NO_DESKTOP_REGISTRATION' <<<"$man" || fail "the manual page does not name the variables read"
completes() {
  (PATH=$P/bin:$PATH; source "$P/share/bash-completion/completions/kemo"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _kemo
   echo "${COMPREPLY[*]}")
}
[ "$(completes kemo --fo)" = --format ] || fail "the completion does not complete --fo: $(completes kemo --fo)"
[ "$(completes kemo --format g)" = gif ] || fail "the completion does not complete the formats"
# The window's class, which the desktop matches to the entry while the program starts.
grep -qx 'StartupWMClass=kemo' "$P/share/applications/$ID.desktop" || fail "StartupWMClass is not the window's class"
for size in 16 32 48 64 128 256; do
  icon=$P/share/icons/hicolor/${size}x${size}/apps/$ID.png
  [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}px icon"
done
grep -q 'MIT' "$P/share/doc/kemo/copyright" && grep -q 'SIL Open Font License' "$P/share/doc/kemo/copyright" ||
  fail "the copyright file lacks a licence"

# The validators: no errors, warnings or hints.
out=$(desktop-file-validate "$P/share/applications/$ID.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --pedantic "$P/share/metainfo/$ID.metainfo.xml" 2>&1) || fail "appstreamcli: $out"
! grep -qE '^[EWP]: ' <<<"$out" || fail "appstreamcli: $out"
xmllint --noout "$P/share/mime/packages/$ID.xml" || fail "the MIME file is not well-formed"
out=$(XDG_DATA_DIRS=$P/share update-mime-database "$P/share/mime" 2>&1) && [ -z "$out" ] || fail "update-mime-database: $out"
grep -q '<glob pattern="\*.pxq"/>' "$P/share/mime/application/x-pexa-document.xml" || fail "the type has no .pxq glob"

# The Debian package: stripped, with its documentation; lintian finds no errors (warnings are listed).
# Packed with the time of the last commit, as a reproducible build packs.
SOURCE_DATE_EPOCH=$(git -C "$SOURCE" log -1 --format=%ct 2>/dev/null || echo 1797422400)
export SOURCE_DATE_EPOCH
(cd "$WORK" && cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/deb" >/dev/null)
DEB=$(ls "$WORK"/deb/kemo_*.deb)
dpkg-deb -x "$DEB" "$WORK/root"
for f in usr/bin/kemo usr/lib/kemo/modules/kemo_print.so; do
  file "$WORK/root/$f" | grep -q ', stripped' || fail "the packaged $f is not stripped"
done
dpkg-deb -f "$DEB" Depends | grep -q 'libqt6widgets6' || fail "no dependencies from shlibdeps"
dpkg-deb -f "$DEB" Depends | grep -q 'libqt6printsupport6' || fail "no dependency for the print module"
[ "$(dpkg-deb -f "$DEB" Description | wc -l)" -gt 3 ] || fail "no long description"
for f in usr/share/doc/kemo/copyright usr/share/doc/kemo/changelog.gz usr/share/man/man1/kemo.1.gz; do
  [ -f "$WORK/root/$f" ] || fail "the package lacks $f"
done
lintian --allow-root --display-info --fail-on error "$DEB" | tee "$WORK/lintian.txt" || fail "lintian reports errors"
! grep -q 'hardening-no-' "$WORK/lintian.txt" || fail "the binaries lack hardening: $(grep hardening-no- "$WORK/lintian.txt")"
for tool in g++ gdb bubblewrap desktop-file-utils qt6-translations-l10n; do
  dpkg-deb -f "$DEB" Recommends | grep -qw -- "$tool" || fail "the package does not recommend $tool"
done
# The course's lesson files come with the program.
[ "$(dpkg-deb -c "$DEB" | grep -c '/usr/share/kemo/lessons/.*\.lesson$')" -ge 20 ] || fail "the package lacks the course"
# Hardened (read-only relocations bound at start-up), without a run path, and with no path of the build
# or source folder inside; the symbols are in the -dbgsym package beside it.
for f in usr/bin/kemo usr/lib/kemo/modules/kemo_print.so; do
  readelf -d "$WORK/root/$f" >"$WORK/dynamic"
  grep -q 'BIND_NOW' "$WORK/dynamic" && grep -q 'FLAGS_1.*NOW' "$WORK/dynamic" || fail "$f is not bound at start-up"
  ! grep -q 'RUNPATH\|RPATH' "$WORK/dynamic" || fail "$f has a run path"
  readelf -lW "$WORK/root/$f" | grep -q GNU_RELRO || fail "$f has no read-only relocations"
  for dir in "$BUILD" "$SOURCE"; do
    ! strings -a "$WORK/root/$f" | grep -qF "$dir" || fail "$f holds the path $dir"
  done
done
DBGSYM=$(ls "$WORK"/deb/kemo-dbgsym_*.ddeb 2>/dev/null) || fail "no -dbgsym package beside the package"
dpkg-deb -c "$DBGSYM" >"$WORK/dbgsym.txt"
grep -q '/usr/lib/debug/.build-id/.*\.debug$' "$WORK/dbgsym.txt" || fail "the -dbgsym package holds no symbols"
# Packing the same build again, later and elsewhere, gives the same bytes.
sleep 1
(cd "$WORK" && cpack --config "$BUILD/CPackConfig.cmake" -B "$WORK/deb2" >/dev/null)
cmp "$DEB" "$WORK"/deb2/kemo_*.deb && cmp "$DBGSYM" "$WORK"/deb2/kemo-dbgsym_*.ddeb ||
  fail "packing twice gives different packages"
unset SOURCE_DATE_EPOCH

# A private HOME where the type and the entry are installed system-wide (what the package's triggers make).
update-desktop-database "$P/share/applications"
export HOME=$WORK/home QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME XDG_CONFIG_HOME KEMO_NO_DESKTOP_REGISTRATION
mkdir -p "$HOME"
DATA=$HOME/.local/share
XDG_DATA_DIRS=$P/share:/usr/share "$P/bin/kemo" --register | grep -q 'nothing was written' ||
  fail "--register does not say the installed package provides the registration"
# The window's start-up does the same.
XDG_DATA_DIRS=$P/share:/usr/share "$P/bin/kemo" >"$WORK/window.log" 2>&1 &
KEMO_PID=$!
sleep 4
kill -0 $KEMO_PID 2>/dev/null || fail "the window did not start: $(cat "$WORK/window.log")"
kill $KEMO_PID; wait $KEMO_PID 2>/dev/null || true; KEMO_PID=
[ ! -e "$DATA" ] || fail "with a system-wide installation the start wrote $(find "$DATA")"

# Where it is not installed: the user entry (running this binary), the icon and the caches; then undone.
export XDG_DATA_DIRS=/usr/share
mkdir -p "$DATA/applications"
before=$(cd "$DATA" && find . | sort)
"$P/bin/kemo" --register
entry=$DATA/applications/$ID.desktop
grep -qxF "Exec=\"$P/bin/kemo\" %f" "$entry" || fail "the user entry does not run the installed binary"
out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "the user entry: $out"
[ -f "$DATA/icons/hicolor/48x48/apps/$ID.png" ] || fail "no icon for the user"
grep -q "^application/x-pexa-document=$ID.desktop;" "$DATA/applications/mimeinfo.cache" ||
  fail "the desktop database does not name the entry"
[ -f "$DATA/mime/mime.cache" ] && [ -f "$DATA/mime/application/x-pexa-document.xml" ] || fail "no MIME database"
rm "$DATA/mime/mime.cache"
"$P/bin/kemo" --register
[ -f "$DATA/mime/mime.cache" ] || fail "a deleted MIME cache is not rebuilt"
"$P/bin/kemo" --unregister
after=$(cd "$DATA" && find . | sort)
[ "$before" = "$after" ] || fail "--unregister left: $(diff <(echo "$before") <(echo "$after") || true)"

# A registration that an earlier run wrote, or an entry whose program is gone, would be read before the
# installed package's: once the package is installed the program removes it and says so, once.
for stale in written gone; do
  if [ $stale = written ]; then
    "$P/bin/kemo" --register
  else
    printf '[Desktop Entry]\nType=Application\nName=Old\nExec="%s" %%f\n' "$WORK/gone/kemo" >"$entry"
  fi
  out=$(XDG_DATA_DIRS=$P/share:/usr/share "$P/bin/kemo" --register)
  grep -q "Removed the desktop entry $entry" <<<"$out" || fail "a $stale per-user entry is not removed: $out"
  [ ! -e "$entry" ] || fail "the $stale per-user entry is still there"
  out=$(XDG_DATA_DIRS=$P/share:/usr/share "$P/bin/kemo" --register)
  ! grep -q 'Removed' <<<"$out" || fail "the removal is said twice: $out"
done
# The user's own entry that still runs a program stays.
printf '[Desktop Entry]\nType=Application\nName=Mine\nExec=/bin/true %%f\n' >"$entry"
XDG_DATA_DIRS=$P/share:/usr/share "$P/bin/kemo" --register >/dev/null
[ -e "$entry" ] || fail "the user's own entry was removed"
rm "$entry"
echo "packaging passed"
