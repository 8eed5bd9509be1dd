#!/usr/bin/env bash
# The command line in the user's language: --help and the errors in German under a German locale, and
# English, as ever, under the C locale (where LANGUAGE does not count) and under English.
set -euo pipefail
KEMO=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { env -u LC_ALL -u LC_MESSAGES -u LANGUAGE "$@"; }

run LANG=de_DE.UTF-8 "$KEMO" --help >"$WORK/de.txt"
# Qt's own words (from Debian's Qt translations) and the program's.
grep -q '^Aufruf: kemo' "$WORK/de.txt" || fail "--help has no German usage line: $(head -1 "$WORK/de.txt")"
grep -q 'Zeigt Hilfe zu den Kommandozeilenoptionen an' "$WORK/de.txt" || fail "Qt's options are not German"
grep -q -- '--export <ORDNER> *Die Lektion NAME' "$WORK/de.txt" || fail "the program's options are not German"
grep -q 'Format von --export' "$WORK/de.txt" || fail "the export formats are not German"
! grep -q 'Print the course' "$WORK/de.txt" || fail "an English option is left in the German help"

set +e
run LANG=de_DE.UTF-8 "$KEMO" --list extra >/dev/null 2>"$WORK/de.err"
code=$?
run LANG=de_DE.UTF-8 "$KEMO" --no-such-option >/dev/null 2>"$WORK/de-unknown.err"
set -e
[ $code -eq 2 ] || fail "a misuse exits $code, not 2, in German"
grep -q '^kemo: --list nimmt kein weiteres Argument: extra\.$' "$WORK/de.err" || fail "the misuse is not German: $(head -1 "$WORK/de.err")"
grep -q "^kemo: Unbekannte Option 'no-such-option'" "$WORK/de-unknown.err" \
  || fail "Qt's parser error is not German: $(head -1 "$WORK/de-unknown.err")"

# English stays byte for byte the same under C, C with LANGUAGE (which C ignores) and English.
run LANG=C "$KEMO" --help >"$WORK/c.txt"
grep -q '^Usage: kemo' "$WORK/c.txt" || fail "--help under C is not English"
run LANG=C LANGUAGE=de "$KEMO" --help | cmp -s - "$WORK/c.txt" || fail "LANGUAGE changed the help under the C locale"
run LANG=en_US.UTF-8 "$KEMO" --help | cmp -s - "$WORK/c.txt" || fail "the help under English differs from C"
run LANG=de_DE.UTF-8 LC_MESSAGES=C "$KEMO" --help | cmp -s - "$WORK/c.txt" || fail "LC_MESSAGES=C does not keep English"
echo "l10n_cli: ok"
