#!/usr/bin/env bash
# kemo --list, --dump-storyboard, --export, --help and --version: output, exit codes and files; bad command lines.
set -euo pipefail
KEMO=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$KEMO" --list >"$WORK/list.txt"
[ "$(wc -l <"$WORK/list.txt")" -eq 8 ] || fail "--list prints $(wc -l <"$WORK/list.txt") lines"
grep -qxP 'Functions\tsquare\( \)\tFunction Call Demo\t6' "$WORK/list.txt" || fail "--list line of square( )"

"$KEMO" --dump-storyboard "Simple math" >"$WORK/one.json"
head -c 40 "$WORK/one.json" | grep -q '^{"name": "Simple math"' || fail "dump of one lesson"
"$KEMO" --dump-storyboard >"$WORK/all.json"
if command -v python3 >/dev/null; then
  python3 - "$WORK/one.json" "$WORK/all.json" <<'PY' || fail "dump is not the documented JSON"
import json, sys
one = json.load(open(sys.argv[1]))
everything = json.load(open(sys.argv[2]))
assert [l["lesson"] for l in everything] == list(range(8))
assert one["title"] == "Simple math: add two numbers" and len(one["steps"]) == 7
picture = one["steps"][6]["frames"][0]
assert picture[0]["kind"] == 5 and picture[0]["bitmap"] == 176
for lesson in everything:
    for step in lesson["steps"]:
        for frame in step["frames"]:
            for o in frame:
                assert set(o) >= {"kind", "rect", "text", "color", "visible", "erase"}
PY
fi

set +e
"$KEMO" --dump-storyboard "No such lesson" >"$WORK/none.out" 2>"$WORK/none.err"
code=$?
set -e
[ $code -eq 2 ] || fail "unknown lesson exits $code, not 2"
[ ! -s "$WORK/none.out" ] || fail "unknown lesson wrote to standard output"
grep -q 'Stack Frames' "$WORK/none.err" || fail "unknown lesson does not list the known names"

"$KEMO" --export "$WORK/export" "Quick Start" --size 640x400
[ -f "$WORK/export/title.png" ] && [ -f "$WORK/export/step04.png" ] || fail "--export files"
# Malformed command lines say what is wrong, then the usage, on standard error, and exit 2 without a window
# (a window would keep the program running until the timeout).
while IFS='|' read -r args message; do
  set +e
  # shellcheck disable=SC2086
  HOME=$WORK timeout 20 "$KEMO" $args >"$WORK/bad.out" 2>"$WORK/bad.err"
  code=$?
  set -e
  [ $code -eq 2 ] || fail "kemo $args exits $code, not 2"
  [ ! -s "$WORK/bad.out" ] || fail "kemo $args wrote to standard output"
  grep -qF -e "$message" "$WORK/bad.err" || fail "kemo $args does not say: $message"
  grep -q '^Usage: kemo \[options\]' "$WORK/bad.err" || fail "kemo $args does not show the usage"
done <<'CASES'
--bogus|Unknown option 'bogus'
--version=1|Unexpected value after '--version'
--help-all --list|stand alone
-h a.pxq|stand alone
--export|Missing value after '--export'
-platform offscreen one.pxq two.pxq|Too many arguments
--size 640x400 --list|--size goes with --export
--format gif|--format goes with --export
--list Simple|--list takes no other argument
--register extra|--register takes no other argument
--input in.txt --list|--input goes with --trace
no-such-document.pxq|No such file: no-such-document.pxq
CASES

"$KEMO" --help >"$WORK/help.txt"
grep -q -- '--dump-storyboard' "$WORK/help.txt" || fail "--help does not list the tools"
! grep -q -- '-platform' "$WORK/help.txt" || fail "--help lists Qt's own options"
"$KEMO" --help-all >"$WORK/help-all.txt"
grep -q -- '--platform' "$WORK/help-all.txt" || fail "--help-all does not list Qt's own options"
[ "$("$KEMO" --version)" = "kemo $(sed -n 's/^project(kemo VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" ] ||
  fail "--version prints $("$KEMO" --version)"

# All lessons, one process per lesson: every lesson's folder, progress only on a terminal.
"$KEMO" --export "$WORK/all" --size 320x200 2>"$WORK/all.err" || fail "--export of all lessons failed"
[ "$(ls "$WORK/all" | wc -l)" -eq 8 ] && [ -f "$WORK/all/7-static-members/step07.png" ] || fail "--export all folders"
[ ! -s "$WORK/all.err" ] || fail "--export printed progress to a file: $(cat "$WORK/all.err")"
script -qec "\"$KEMO\" --export \"$WORK/tty\" --size 320x200" /dev/null >"$WORK/tty.out" || fail "--export on a terminal"
grep -q 'exported 8 of 8 lessons' "$WORK/tty.out" || fail "--export shows no progress on a terminal"
echo "command-line tools passed"
