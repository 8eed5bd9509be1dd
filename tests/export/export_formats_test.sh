#!/usr/bin/env bash
# kemo --export --format: the files each format makes for one lesson, their budgets, their content against
# the PNG export's step pictures and the lesson's code, and the errors for bad arguments and folders.
set -euo pipefail
KEMO=$1
PY=/usr/bin/python3
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ] || fail "$3: $1 differs from $2"; }
LESSON="Simple math"
STEPS=7

"$KEMO" --export "$WORK/png" "$LESSON"
# format | files it must make | byte budget for the lesson
while IFS='|' read -r format files budget; do
  "$KEMO" --export "$WORK/$format" "$LESSON" --format "$format"
  for f in $files; do [ -s "$WORK/$format/$f" ] || fail "$format: $f is missing"; done
  size=$(du -sb "$WORK/$format" | cut -f1)
  [ "$size" -le "$budget" ] || fail "$format: $size bytes, over the budget of $budget"
  [ -z "$(find "$WORK/$format" -name '.kemo-export-*')" ] || fail "$format: staging folder left behind"
done <<'TABLE'
png|title.png step00-tick00.png step06.png|600000
html|index.html 2-simple-math.html 2-simple-math/title.png 2-simple-math/step06-frames.png|200000
gif|step00.gif step03.gif step06.gif lesson.gif|150000
pdf|2-simple-math.pdf|1000000
TABLE

# GIF: every step animation starts with the reveal's first paint and ends on the finished picture, held 2 s;
# the lesson animation holds each step picture in turn; no frame has more than 11 colours.
for s in $(seq -f %02g 0 $((STEPS - 1))); do
  mkdir -p "$WORK/frames$s"
  convert "$WORK/gif/step$s.gif" -coalesce "$WORK/frames$s/f%03d.png"
  frames=("$WORK/frames$s"/f*.png)
  same "${frames[0]}" "$WORK/png/step$s-tick00.png" "step$s.gif first frame"
  same "${frames[-1]}" "$WORK/png/step$s.png" "step$s.gif last frame"
  [ "$(identify -format '%T\n' "$WORK/gif/step$s.gif" | tail -1)" -ge 200 ] || fail "step$s.gif does not hold its picture"
done
most=$(identify -format '%k\n' "$WORK"/frames*/f*.png | sort -n | tail -1)
[ "$most" -le 11 ] || fail "a GIF frame has $most colours, more than 11"
identify -format '%T\n' "$WORK/gif/step04.gif" | head -n -1 | grep -qvx 10 && fail "reveal frames are not 100 ms"
mkdir "$WORK/lesson"
convert "$WORK/gif/lesson.gif" -coalesce "$WORK/lesson/f%03d.png"
mapfile -t delays < <(identify -format '%T\n' "$WORK/gif/lesson.gif")
step=0
for i in "${!delays[@]}"; do
  if [ "${delays[$i]}" -ge 200 ]; then
    same "$(printf '%s/lesson/f%03d.png' "$WORK" "$i")" "$(printf '%s/png/step%02d.png' "$WORK" $step)" "lesson.gif hold $step"
    step=$((step + 1))
  fi
done
[ $step -eq $STEPS ] || fail "lesson.gif holds $step step pictures, not $STEPS"

# PDF: a title page and one page per step, with the step number and the code as text and the finished
# picture as an image that is the step picture enlarged four times.
PDF="$WORK/pdf/2-simple-math.pdf"
[ "$(pdfinfo "$PDF" | awk '/^Pages:/ {print $2}')" -eq $((STEPS + 1)) ] || fail "pdf page count"
pdftotext -f 4 -l 4 -layout "$PDF" "$WORK/page4.txt"
grep -q 'Step 3 of 7' "$WORK/page4.txt" || fail "pdf page 4 lacks its step number"
for line in 'int main()' 'int b = 5;' 'result = a + b;' 'return result;'; do
  grep -qF "$line" "$WORK/page4.txt" || fail "pdf page 4 lacks the code line '$line'"
done
grep -q 'In the picture: .*b' "$WORK/page4.txt" || fail "pdf page 4 lacks the step text"
mkdir "$WORK/pdfimages"
for s in 0 2 6; do
  pdfimages -png -f $((s + 2)) -l $((s + 2)) "$PDF" "$WORK/pdfimages/p$s"
  convert "$WORK/pdfimages/p$s-000.png" -sample 25% "$WORK/pdfimages/small$s.png"
  same "$WORK/pdfimages/small$s.png" "$(printf '%s/png/step%02d.png' "$WORK" $s)" "pdf picture of step $s"
done
pdftoppm -f 4 -l 4 -r 30 -png "$PDF" "$WORK/page"
[ "$(identify -format %k "$WORK"/page-*4.png)" -gt 4 ] || fail "pdf page 4 renders blank"
LC_ALL=en_US.UTF-8 "$KEMO" --export "$WORK/letter" "$LESSON" --format pdf
pdfinfo "$WORK/letter/2-simple-math.pdf" | grep -q 'letter' || fail "a United States locale does not print on Letter"
LC_ALL=de_DE.UTF-8 "$KEMO" --export "$WORK/a4" "$LESSON" --format pdf
pdfinfo "$WORK/a4/2-simple-math.pdf" | grep -q 'A4' || fail "a German locale does not print on A4"

# HTML: valid, no outside resources, every picture described; the whole course fits in 5 MB.
"$KEMO" --export "$WORK/course" --format html
[ "$(du -sb "$WORK/course" | cut -f1)" -le 5000000 ] || fail "the whole course as web pages is over 5 MB"
[ "$(grep -c '<a href="[0-9]-' "$WORK/course/index.html")" -eq 8 ] || fail "index.html does not link 8 lessons"
"$PY" - "$WORK/course" <<'PY' || fail "web pages are not valid or not self-contained"
import glob, html5lib, re, sys
pages = glob.glob(sys.argv[1] + "/*.html")
assert len(pages) == 9, pages
for page in pages:
    text = open(page, encoding="utf-8").read()
    html5lib.HTMLParser(strict=True).parse(text)
    assert not re.search(r'(src|href)="(https?:)?//', text), page + " loads something from outside"
    assert "<link" not in text and "@import" not in text and "url(" not in text, page
    for canvas in re.findall(r"<canvas[^>]*>", text):
        assert re.search(r'aria-label="[^"]+"', canvas), page + ": canvas without a label"
    for button in re.findall(r"<button[^>]*>([^<]*)</button>", text):
        assert button.strip(), page + ": button without a label"
PY

# All or nothing: an export that fails on lesson 2 (a folder where its picture goes) leaves lessons 0 and 1
# as they were; a staging folder that a killed export left is removed by the next export; one lesson
# exported into the course's folder keeps the other lessons in index.html.
echo "kept" >> "$WORK/course/0-quick-start.html"
cp "$WORK/course/index.html" "$WORK/index-before.html"
rm "$WORK/course/2-simple-math/step03-frames.png"
mkdir "$WORK/course/2-simple-math/step03-frames.png"
set +e
"$KEMO" --export "$WORK/course" --format html 2>"$WORK/err"; code=$?
set -e
[ $code -eq 1 ] || fail "a failed move exits $code"
grep -q 'cannot replace .*step03-frames.png' "$WORK/err" || fail "failed move message: $(cat "$WORK/err")"
tail -1 "$WORK/course/0-quick-start.html" | grep -qx kept || fail "a failed export replaced lesson 0"
cmp -s "$WORK/index-before.html" "$WORK/course/index.html" || fail "a failed export replaced index.html"
[ -z "$(find "$WORK/course" -name '.kemo-export-*')" ] || fail "a failed export left its staging folder"
rmdir "$WORK/course/2-simple-math/step03-frames.png"
sleep 0 & dead=$!; wait $dead
mkdir -p "$WORK/course/.kemo-export-$dead-AbCdEf/files" "$WORK/course/.kemo-export-OLDONE"
"$KEMO" --export "$WORK/course" "$LESSON" --format html
[ -z "$(find "$WORK/course" -name '.kemo-export-*')" ] || fail "staging folders of killed exports stay"
[ "$(grep -c '<a href="[0-9]-' "$WORK/course/index.html")" -eq 8 ] || fail "one lesson's export dropped the others from index.html"
cmp -s "$WORK/index-before.html" "$WORK/course/index.html" || fail "one lesson's export changed the course index"

# A size the memory cannot hold: a message and a failure, not an empty success.
if ! grep -q __asan_init "$KEMO"; then
  set +e
  (ulimit -v 3000000; "$KEMO" --export "$WORK/huge" "$LESSON" --format pdf --size 10000x10000) 2>"$WORK/err"; code=$?
  set -e
  [ $code -eq 1 ] || fail "an export without memory for its pictures exits $code"
  grep -q 'not enough memory for a picture' "$WORK/err" || fail "out of memory message: $(cat "$WORK/err")"
  ! grep -q 'QImage' "$WORK/err" || fail "out of memory warnings: $(cat "$WORK/err")"
  [ ! -e "$WORK/huge" ] || fail "an export without memory left its folder"
fi

# Bad arguments: exit status 2, a clear message, nothing written.
set +e
"$KEMO" --export "$WORK/bad" "$LESSON" --format bmp 2>"$WORK/err"; code=$?
[ $code -eq 2 ] || fail "unknown format exits $code"
grep -q 'unknown export format "bmp".*png, html, gif, pdf' "$WORK/err" || fail "unknown format message: $(cat "$WORK/err")"
"$KEMO" --export "$WORK/bad" "$LESSON" --size 0x9 2>"$WORK/err"; code=$?
[ $code -eq 2 ] || fail "bad size exits $code"
grep -q 'WIDTHxHEIGHT' "$WORK/err" || fail "bad size message"
grep -q 'each from 1 to 10000' "$WORK/err" || fail "the bad size message does not name the limit"
[ ! -e "$WORK/bad" ] || fail "a refused export made its folder"
# A folder that cannot be made (its parent is a file): exit 1, the reason, nothing left.
touch "$WORK/file"
for format in png html gif pdf; do
  "$KEMO" --export "$WORK/file/out" "$LESSON" --format $format 2>"$WORK/err"; code=$?
  [ $code -eq 1 ] || fail "$format into an unwritable folder exits $code"
  grep -q 'cannot create the folder' "$WORK/err" || fail "$format unwritable folder message"
done
set -e
"$KEMO" --help | grep -q 'html writes' || fail "--help does not describe the formats"
echo "export formats passed"
