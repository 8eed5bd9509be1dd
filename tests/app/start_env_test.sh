#!/usr/bin/env bash
# The program started in hostile environments and with awkward files on its command line: it starts,
# works, exits cleanly, writes nothing it cannot, and keeps its recent files across a restart.
# Usage: start_env_test.sh PROBE KEMO
set -uo pipefail
PROBE=$1
KEMO=$2
WORK=$(mktemp -d)
trap 'chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
chmod 755 "$WORK"
failures=0
KEPT=$'lesson "Kept"\ntitle "Kept bytes"\nstep "x"'
fail() { echo "FAIL [$CASE]: $*" >&2; failures=$((failures + 1)); }
# As an unprivileged user when run as root, so that permissions mean what they say.
AS_USER=()
if [ "$(id -u)" = 0 ]; then AS_USER=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi

DEFAULT_ENV=(KEMO_NO_DESKTOP_REGISTRATION=1)
# run NAME [ENV=VALUE...] -- ARGS: runs the probe in a fresh home; output in $OUT, status in $CODE.
run() {
  CASE=$1; shift
  local envs=()
  while [ "$1" != -- ]; do envs+=("$1"); shift; done
  shift
  OUT=$(env -i PATH="$PATH" HOME="$HOME_DIR" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen \
            "${DEFAULT_ENV[@]}" "${envs[@]}" \
            timeout -k 5 60 "${AS_USER[@]}" "$PROBE" "$@" 2>"$WORK/stderr")
  CODE=$?
  [ $CODE -ne 124 ] && [ $CODE -ne 137 ] || fail "did not finish within 60 s"
}
expect_works() {
  [ $CODE -eq 0 ] || fail "exit status $CODE: $(cat "$WORK/stderr")"
  grep -qx 'step: 0' <<<"$OUT" || fail "could not step into a lesson: $OUT"
  if grep -E 'AddressSanitizer|runtime error|QSettings|Cannot create' "$WORK/stderr"; then fail "complaints on stderr"; fi
}
new_home() {
  HOME_DIR=$WORK/$1
  mkdir -p "$HOME_DIR"
  # Documents that hold a lesson: bytes that must be kept.
  for f in a.pxq b.pxq $'bad\xff\xfe.pxq'; do printf '%s' "$KEPT" >"$HOME_DIR/$f"; done
  [ ${#AS_USER[@]} -eq 0 ] || chown -R nobody:nogroup "$HOME_DIR"
}

# The Turkish locale (dotted and dotless i) is compiled into the test's own folder, so that it is really
# in effect whatever locales the machine has generated.
mkdir -p "$WORK/locales"
localedef -i tr_TR -f UTF-8 "$WORK/locales/tr_TR.UTF-8" >/dev/null 2>&1 || true
CASE=locale
[ "$(LOCPATH=$WORK/locales LC_ALL=tr_TR.UTF-8 locale charmap 2>/dev/null)" = UTF-8 ] || fail "tr_TR.UTF-8 could not be made"

# Recent files survive a restart, names that are not text included, under each locale.
for lang in C.UTF-8 C tr_TR.UTF-8; do
  new_home "home-$lang"
  envs=(LANG="$lang")
  [ "$lang" != tr_TR.UTF-8 ] || envs+=(LOCPATH="$WORK/locales")
  run "restart $lang" "${envs[@]}" -- "$HOME_DIR/"$'bad\xff\xfe.pxq'
  expect_works
  grep -qxF "path: $HOME_DIR/"$'bad\xff\xfe.pxq' <<<"$OUT" || fail "the name's bytes were not kept: $OUT"
  run "restart $lang" "${envs[@]}" -- "$HOME_DIR/a.pxq"
  expect_works
  grep -qxF "recent: $HOME_DIR/"$'bad\xff\xfe.pxq' <<<"$OUT" || fail "the recent file did not survive: $OUT"
  grep -qxF "recent: $HOME_DIR/a.pxq" <<<"$OUT" || fail "the opened file is not recent: $OUT"
  [ "$(cat "$HOME_DIR/a.pxq")" = "$KEPT" ] || fail "opening changed the file"
done

# A FIFO on the command line: named in a message, then the program goes on with the course.
new_home fifo
mkfifo "$HOME_DIR/pipe.pxq"
run "fifo" -- "$HOME_DIR/pipe.pxq"
expect_works
grep -qF "message: Failed to open document. Cannot open \"$HOME_DIR/pipe.pxq\": it is a named pipe" <<<"$OUT" ||
  fail "no message naming the FIFO: $OUT"
grep -qx 'path: ' <<<"$OUT" || fail "the new document has a path: $OUT"

# An unwritable home, an unwritable configuration folder: starts and works, writes nothing.
new_home ro-home
# The documents were written a clock tick apart under load: date them all in the past, so that only what
# the program writes is newer than they are.
touch -d 2000-01-01 "$HOME_DIR"/*.pxq
chmod 555 "$HOME_DIR"
run "unwritable home" -- "$HOME_DIR/a.pxq"
expect_works
[ -z "$(find "$HOME_DIR" -newer "$HOME_DIR/a.pxq" -not -path "$HOME_DIR")" ] || fail "wrote into the home"
new_home ro-config
mkdir -m 555 "$HOME_DIR/config"
[ ${#AS_USER[@]} -eq 0 ] || chown nobody:nogroup "$HOME_DIR/config"
run "unwritable config" XDG_CONFIG_HOME="$HOME_DIR/config" -- "$HOME_DIR/a.pxq"
expect_works
[ -z "$(ls -A "$HOME_DIR/config")" ] || fail "wrote into the configuration folder"

# A settings file full of garbage: starts, works, and its recent files work again afterwards.
new_home garbage
conf="$HOME_DIR/.config/Local AppWizard-Generated Applications/Pexa Intro to C++ Programming.conf"
mkdir -p "$(dirname "$conf")"
head -c 8192 /dev/urandom >"$conf"
printf '\n[Recent File List]\nFile1=@ByteArray(\nFile2=@Variant(\\0\\0\\0\\x7f\\0\\0)\nFile3=\\xff\n' >>"$conf"
[ ${#AS_USER[@]} -eq 0 ] || chown -R nobody:nogroup "$HOME_DIR"
run "garbage settings" -- "$HOME_DIR/a.pxq"
expect_works
run "garbage settings" -- "$HOME_DIR/b.pxq"
expect_works
grep -qxF "recent: $HOME_DIR/a.pxq" <<<"$OUT" || fail "recent files do not work after garbage: $OUT"

# XDG_DATA_HOME names a regular file: the desktop registration gives up quietly and changes nothing.
new_home data-file
printf 'keep' >"$HOME_DIR/data"
DEFAULT_ENV=()
run "data home is a file" XDG_DATA_HOME="$HOME_DIR/data" -- "$HOME_DIR/a.pxq"
expect_works
DEFAULT_ENV=(KEMO_NO_DESKTOP_REGISTRATION=1)
[ "$(cat "$HOME_DIR/data")" = keep ] || fail "the file named by XDG_DATA_HOME changed"

# A display that does not answer: one clear line and status 1, not Qt's abort.
CASE="dead display"
err=$(env -i PATH="$PATH" HOME="$WORK" DISPLAY=:99 timeout -k 5 60 "$KEMO" 2>&1 >/dev/null)
code=$?
[ $code -eq 1 ] || fail "exit status $code"
[ "$err" = "kemo: cannot connect to display :99" ] || fail "said: $err"

[ $failures -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "start-up environments passed"
