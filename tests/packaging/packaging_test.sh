#!/usr/bin/env bash
# Installs into a temporary prefix, runs the desktop validators, builds the Debian package and runs lintian,
# then starts the installed program with a private HOME with and without a system-wide installation.
set -euo pipefail
BUILD=$(cd "$1" && pwd)
WORK=$(mktemp -d)
KEMO_PID=
trap '[ -z "$KEMO_PID" ] || kill $KEMO_PID 2>/dev/null; rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
ID=example.pexa.kemo
P=$WORK/prefix

cmake --install "$BUILD" --prefix "$P" >/dev/null
for f in bin/kemo share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml share/mime/packages/$ID.xml \
         share/doc/kemo/copyright share/doc/kemo/changelog.gz share/man/man1/kemo.1.gz \
         share/icons/hicolor/scalable/apps/$ID.svg lib/kemo/modules/kemo_print.so; do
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
lintian --allow-root --fail-on error "$DEB" | tee "$WORK/lintian.txt" || fail "lintian reports errors"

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
echo "packaging passed"
