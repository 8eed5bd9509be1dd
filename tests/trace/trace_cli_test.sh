#!/usr/bin/env bash
# kemo --trace with --to-lesson, --dump-storyboard and --export: its exit codes, messages and what it writes.
set -euo pipefail
KEMO=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cat >"$WORK/sum.cpp" <<'CPP'
#include <iostream>
int add(int a, int b)
{
    return a + b;
}
int main()
{
    int x, y;
    std::cin >> x >> y;
    int* p = new int(add(x, y));
    std::cout << "sum " << *p << "\n";
    delete p;
    int* q = nullptr;
    *q = 1;
}
CPP
printf '2 5\n' >"$WORK/in.txt"

# One trace, written as a lesson file: it checks clean and replays the run without running anything.
"$KEMO" --trace "$WORK/sum.cpp" --input "$WORK/in.txt" --to-lesson "$WORK/sum.lesson" || fail "--to-lesson exit $?"
grep -q '^program "int add(int a, int b)"$' "$WORK/sum.lesson" || fail "the lesson holds no program listing"
grep -q '^input "2 5\\n"$' "$WORK/sum.lesson" || fail "the lesson holds no input"
grep -q 'Line 14: the program crashed' "$WORK/sum.lesson" || fail "the crash is not the last step's message"
"$KEMO" --check "$WORK/sum.lesson" >"$WORK/check.out" || fail "kemo --check fails on the traced lesson: $(cat "$WORK/check.out")"

# The storyboard of a crashing program: exit 0, the program and every step's line.
"$KEMO" --trace "$WORK/sum.cpp" --input "$WORK/in.txt" --dump-storyboard >"$WORK/dump.json" || fail "--dump-storyboard exit $?"
python3 - "$WORK/dump.json" <<'PY' || fail "the storyboard does not hold the traced program"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["program"][0] == "#include <iostream>", d.get("program")
assert d["input"] == "2 5\n"
lines = [s["line"] for s in d["steps"]]
assert lines[:4] == [8, 9, 10, 4] and lines[-1] == 14, lines
PY
"$KEMO" --trace "$WORK/sum.cpp" --input "$WORK/in.txt" --export "$WORK/gif" --format gif || fail "--export exit $?"
ls "$WORK"/gif/*.gif >/dev/null 2>&1 || fail "--export wrote no GIF"

# A compile error: exit 1 with the compiler's file:line:column messages on standard error.
printf 'int main()\n{\n    return y;\n}\n' >"$WORK/bad.cpp"
if "$KEMO" --trace "$WORK/bad.cpp" --dump-storyboard >"$WORK/bad.out" 2>"$WORK/bad.err"; then fail "a compile error exits 0"; fi
grep -q '^bad.cpp:3:12: error' "$WORK/bad.err" || fail "no compiler message: $(cat "$WORK/bad.err")"
[ ! -s "$WORK/bad.out" ] || fail "a compile error still printed a storyboard"

# A missing compiler or debugger names the package to install.
mkdir "$WORK/bin"
ln -s "$(command -v g++)" "$WORK/bin/g++"
for missing in g++ gdb; do
  [ "$missing" = gdb ] || path="$WORK/nothing"
  [ "$missing" = g++ ] || path="$WORK/bin"
  if PATH="$path" "$KEMO" --trace "$WORK/sum.cpp" --dump-storyboard >/dev/null 2>"$WORK/missing.err"; then
    fail "tracing without $missing exits 0"
  fi
  grep -q "install the Debian package $missing" "$WORK/missing.err" || fail "no package named for $missing: $(cat "$WORK/missing.err")"
done
echo "trace command line: ok"
