#!/usr/bin/env bash
# kemo --check, and --lessons with --list, --dump-storyboard and --export: lesson files on the command line.
set -euo pipefail
KEMO=$1
LESSONS=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The re-expressed lessons dump the built-in storyboards: same steps, same background.
for pair in "simple-math:Simple math" "global-variable:Global variable" "stack-frames:Stack Frames"; do
  file=${pair%%:*} name=${pair#*:}
  "$KEMO" --dump-storyboard "$name" >"$WORK/builtin.json"
  "$KEMO" --dump-storyboard "$name" --lessons "$LESSONS/$file.lesson" >"$WORK/file.json"
  python3 - "$WORK/builtin.json" "$WORK/file.json" <<'PY' || fail "$name from $file.lesson differs from the built-in lesson"
import json, sys
builtin, fromfile = (json.load(open(p)) for p in sys.argv[1:3])
assert fromfile["lesson"] >= 8, "the file's lesson was not the one picked"
assert fromfile["steps"] == builtin["steps"] and fromfile["background"] == builtin["background"]
PY
done

# --lessons adds the files' lessons after the built-in ones, in the files' order.
"$KEMO" --list --lessons "$LESSONS/pointers.lesson" --lessons "$LESSONS/simple-math.lesson" >"$WORK/list.txt"
[ "$(wc -l <"$WORK/list.txt")" -eq 10 ] || fail "--list with two files prints $(wc -l <"$WORK/list.txt") lines"
[ "$(cut -f2 "$WORK/list.txt" | tail -2 | tr '\n' '|')" = "Pointers|Simple math|" ] || fail "file lessons out of order"
"$KEMO" --dump-storyboard --lessons "$LESSONS/pointers.lesson" >"$WORK/all.json"
python3 -c 'import json,sys; a=json.load(open(sys.argv[1])); assert [l["name"] for l in a][-1] == "Pointers" and len(a) == 9' \
  "$WORK/all.json" || fail "dump of all lessons with a file"

# --check: every error as file:line:column, exit 1; a good file gives a summary, exit 0.
cat >"$WORK/bad.lesson" <<'LESSON'
lesson "Bad"
step "a"
  rect r at B2 width 500
  fly r
  hide nobody
LESSON
set +e
"$KEMO" --check "$WORK/bad.lesson" >"$WORK/check.out" 2>"$WORK/check.err"
code=$?
set -e
[ $code -eq 1 ] || fail "--check of a bad file exits $code"
[ "$(grep -c "^$WORK/bad.lesson:[0-9]*:[0-9]*: " "$WORK/check.err")" -eq 3 ] || fail "--check does not list the three errors: $(cat "$WORK/check.err")"
grep -q "bad.lesson:4:3: unknown operation \"fly\"" "$WORK/check.err" || fail "--check message of an unknown operation"
"$KEMO" --check "$LESSONS/pointers.lesson" >"$WORK/good.out" || fail "--check of a good file fails"
grep -q "pointers.lesson: 1 lesson, 7 steps, no errors" "$WORK/good.out" || fail "--check summary: $(cat "$WORK/good.out")"
printf 'lesson "W"\nstep "a"\n  text t at B2 size 1x1 "far too long a text for one cell"\n' >"$WORK/warn.lesson"
"$KEMO" --check "$WORK/warn.lesson" >"$WORK/warn.out" || fail "--check fails on warnings"
grep -q "warn.lesson:3:3: warning: the text needs" "$WORK/warn.out" || fail "--check overflow warning: $(cat "$WORK/warn.out")"

# A FIFO or a link to a device is refused at once, never read: --check and --lessons return.
mkfifo "$WORK/pipe.lesson"
ln -s /dev/zero "$WORK/zero.lesson"
for f in pipe zero; do
  set +e
  timeout 20 "$KEMO" --check "$WORK/$f.lesson" >/dev/null 2>"$WORK/$f.err"
  code=$?
  timeout 20 "$KEMO" --list --lessons "$WORK/$f.lesson" >/dev/null 2>&1
  listed=$?
  set -e
  [ $code -eq 1 ] && [ $listed -eq 1 ] || fail "$f.lesson: --check exits $code, --lessons exits $listed"
  grep -q "$f.lesson:0:0: Cannot open" "$WORK/$f.err" || fail "$f.lesson message: $(cat "$WORK/$f.err")"
done

# A file with errors stops the tools before they print anything.
set +e
"$KEMO" --list --lessons "$WORK/bad.lesson" >"$WORK/list.out" 2>/dev/null
code=$?
set -e
[ $code -eq 1 ] && [ ! -s "$WORK/list.out" ] || fail "--lessons with a bad file: exit $code"

# --export renders a file's lesson.
"$KEMO" --export "$WORK/png" Pointers --lessons "$LESSONS/pointers.lesson"
[ -f "$WORK/png/step03.png" ] || fail "--export of a file's lesson wrote no step03.png"
echo "lesson file command-line tools: ok"
