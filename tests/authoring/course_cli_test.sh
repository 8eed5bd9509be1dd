#!/usr/bin/env bash
# kemo --check --run on a teacher's file, and the course's lesson files in --list and --dump-storyboard.
set -euo pipefail
KEMO=$1
LESSONS=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

good=$LESSONS/course/01-integer-division.lesson
"$KEMO" --check --run "$good" >"$WORK/good.out" || fail "--check --run of a course lesson: $(cat "$WORK/good.out")"
grep -q "1 lesson, 8 steps, no errors, 0 warnings, 1 program run and matched" "$WORK/good.out" ||
  fail "--check --run summary: $(cat "$WORK/good.out")"

# A box that shows a value the program never has, and an output that is not what it printed.
sed 's/label "each" from cookies = 3/label "each" from cookies = 4/; s/write out " left"/write out " lef"/' "$good" >"$WORK/bad.lesson"
set +e
"$KEMO" --check --run "$WORK/bad.lesson" >"$WORK/bad.out" 2>"$WORK/bad.err"
code=$?
set -e
[ $code -eq 1 ] || fail "--check --run of a wrong lesson exits $code"
grep -q "^$WORK/bad.lesson:28:1: after line 7 the box each shows 4 but the program has 3$" "$WORK/bad.err" ||
  fail "no message for the wrong box: $(cat "$WORK/bad.err")"
grep -q "bad.lesson:48:1: at the end the output box shows \"4 each, 2 lef\\\\n\" but the program printed \"3 each, 2 left\\\\n\"" \
  "$WORK/bad.err" || fail "no message for the wrong output: $(cat "$WORK/bad.err")"

# Steps out of the program's order, and a program that does not compile.
sed 's/^step line 8$/step line 10/' "$good" >"$WORK/order.lesson"
sed 's/int left = cookies % children;/int left = cookies % children/' "$good" >"$WORK/broken.lesson"
for pair in "order:the program does not run line" "broken:the program does not compile: program:"; do
  if "$KEMO" --check --run "$WORK/${pair%%:*}.lesson" >/dev/null 2>"$WORK/err"; then fail "${pair%%:*} passes"; fi
  grep -q "${pair#*:}" "$WORK/err" || fail "${pair%%:*}: $(cat "$WORK/err")"
done

# Without g++ and gdb the file is checked alone, and the report says so.
PATH=/nonexistent "$KEMO" --check --run "$good" >"$WORK/nogxx.out" || fail "--check --run without g++ fails"
grep -q "g++ and gdb are not installed: the lessons' programs were not run" "$WORK/nogxx.out" ||
  fail "no word of the missing compiler: $(cat "$WORK/nogxx.out")"
set +e
"$KEMO" --run >/dev/null 2>&1
code=$?
set -e
[ $code -eq 2 ] || fail "--run without --check exits $code"

# The course's lessons follow the built-in ones; a lesson dump gives its program and each step's line.
KEMO_COURSE_DIR=$LESSONS/course "$KEMO" --list >"$WORK/list.txt"
[ "$(head -8 "$WORK/list.txt" | cut -f2)" = "$("$KEMO" --list | cut -f2)" ] || fail "the built-in lessons no longer come first"
[ "$(sed -n 9p "$WORK/list.txt" | cut -f1,2)" = "$(printf 'Values and types\tInteger division')" ] ||
  fail "the course does not start after the built-in lessons: $(sed -n 9p "$WORK/list.txt")"
KEMO_COURSE_DIR=$LESSONS/course "$KEMO" --dump-storyboard "Reading a number" >"$WORK/input.json"
python3 - "$WORK/input.json" <<'PY' || fail "the dump lacks program, input or lines"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["program"][6] == "    std::cin >> age;", d["program"]
assert d["input"] == "12\n"
assert [s["line"] for s in d["steps"]][:3] == [5, 6, 7]
assert d["steps"][2]["lines"] == ["    std::cin >> age;"]
PY
echo "course command-line tools: ok"
