#!/bin/bash
# A lesson that gives its whole program, in the handout and the web page: the program listed once,
# numbered, the step's line marked, the mark back on the loop's head on the second pass; a lesson page
# exported twice is the same bytes.
set -u
KEMO=$1
FIXTURE=$(dirname "$0")/loop-program.lesson
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$KEMO" --export "$WORK/pdf" "Loop program" --lessons "$FIXTURE" --format pdf || fail "pdf export"
PDF=$(ls "$WORK"/pdf/*loop-program.pdf) || fail "no handout"
# Page 1 is the title page; step s is on page s + 1. Steps 1 to 6 execute lines 3 4 5 4 5 6.
for page in 3 5; do
  pdftotext -f $page -l $page -layout "$PDF" "$WORK/page.txt"
  n=1
  while IFS= read -r line; do
    grep -qE "^ *$n +$(printf '%s' "$line" | sed 's/[][().+*^$]/\\&/g')\$" "$WORK/page.txt" ||
      fail "page $page lacks program line $n '$line': $(cat "$WORK/page.txt")"
    n=$((n + 1))
  done < <(sed -n 's/^program "\(.*\)"$/\1/p' "$FIXTURE")
  [ "$(grep -c 'for (int i' "$WORK/page.txt")" -eq 1 ] || fail "page $page lists the loop's head more than once"
done
# The marked line: the top of the highlight's colour on each step's page.
marked() {
  pdftoppm -f "$1" -l "$1" -r 40 -png "$PDF" "$WORK/m$1"
  convert "$WORK"/m$1-*.png -alpha off -fuzz 3% -fill white +opaque 'rgb(255,255,180)' -format '%@' info: |
    sed 's/.*+//'
}
for page in 2 3 4 5 6 7; do eval "y$page=$(marked $page)"; done
[ "$y2" -lt "$y3" ] && [ "$y3" -lt "$y4" ] && [ "$y4" -lt "$y7" ] ||
  fail "the mark does not go down the program: $y2 $y3 $y4 $y5 $y6 $y7"
[ "$y5" -eq "$y3" ] && [ "$y6" -eq "$y4" ] || fail "the second pass does not mark the loop's lines again: $y3 $y4 $y5 $y6"

for run in 1 2; do
  "$KEMO" --export "$WORK/html$run" "Loop program" --lessons "$FIXTURE" --format html || fail "html export"
done
PAGE=$(ls "$WORK"/html1/*loop-program.html)
[ "$(grep -c '<li data-line=' "$PAGE")" -eq 7 ] || fail "the web page does not list the 7 program lines"
grep -q '<li data-step=' "$PAGE" && fail "the web page lists steps beside the program"
/usr/bin/python3 -c 'import html5lib, sys; html5lib.HTMLParser(strict=True).parse(open(sys.argv[1]).read())' "$PAGE" ||
  fail "the web page is not valid HTML"
diff -r "$WORK/html1" "$WORK/html2" >/dev/null || fail "two exports of the web page differ"
echo "program listing test passed"
