#!/usr/bin/env bash
# The handout's colours and titles from the command line: --colors light makes the pictures' background
# white and leaves every other pixel as the lesson's own colours show it; each PDF carries a title; the
# whole course is also one PDF; a wrong --colors is refused with a message.
set -euo pipefail
KEMO=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
LESSON="Simple math"
GREEN='rgb(0,255,0)'
# The share of a picture's pixels that are the lessons' green.
green() { convert "$1" -alpha off -fill black +opaque "$GREEN" -fill white -opaque "$GREEN" -format '%[fx:mean]' info:; }

"$KEMO" --export "$WORK/own" "$LESSON" --format pdf
"$KEMO" --export "$WORK/light" "$LESSON" --format pdf --colors light
"$KEMO" --export "$WORK/original" "$LESSON" --format pdf --colors original
pdfimages -png -f 3 -l 3 "$WORK/original/2-simple-math.pdf" "$WORK/original-3"
pdfimages -png -f 3 -l 3 "$WORK/own/2-simple-math.pdf" "$WORK/default-3"
[ "$(compare -metric AE "$WORK/original-3-000.png" "$WORK/default-3-000.png" null: 2>&1)" = 0 ] ||
  fail "--colors original is not the default"
for page in 2 4 8; do
  pdfimages -png -f $page -l $page "$WORK/own/2-simple-math.pdf" "$WORK/own-$page"
  pdfimages -png -f $page -l $page "$WORK/light/2-simple-math.pdf" "$WORK/light-$page"
  awk -v g="$(green "$WORK/own-$page-000.png")" 'BEGIN { exit !(g > 0.3) }' || fail "page $page: the lesson's own picture is not green"
  [ "$(green "$WORK/light-$page-000.png")" = 0 ] || fail "page $page: the light picture keeps green pixels"
  convert "$WORK/own-$page-000.png" -alpha off -fill white -opaque "$GREEN" "$WORK/whitened-$page.png"
  [ "$(compare -metric AE "$WORK/whitened-$page.png" "$WORK/light-$page-000.png" null: 2>&1)" = 0 ] ||
    fail "page $page: the light picture differs from the lesson's beyond its background"
done
pdftotext -f 4 -l 4 -layout "$WORK/light/2-simple-math.pdf" - | grep -q 'Step 3 of 7' || fail "the light handout lost its text"
pdfinfo "$WORK/light/2-simple-math.pdf" | grep -Eq '^Title: +[A-Za-z]' || fail "the handout has no title"

# The whole course: a handout per lesson and one of the course, its title the course's, a page per step.
"$KEMO" --export "$WORK/course" --format pdf --colors light
[ "$(ls "$WORK"/course/*.pdf | wc -l)" -ge 9 ] || fail "the course export lacks lesson handouts: $(ls "$WORK/course")"
[ -s "$WORK/course/course.pdf" ] || fail "no course.pdf"
pdfinfo "$WORK/course/course.pdf" | grep -q '^Title: *Pexa Intro to C++ Programming$' || fail "course.pdf has not the course's title"
steps=$("$KEMO" --list | awk -F'\t' '{ n += $4 } END { print n }')
pages=$(pdfinfo "$WORK/course/course.pdf" | awk '/^Pages:/ { print $2 }')
[ "$pages" -eq $((steps + 1)) ] || fail "course.pdf has $pages pages for $steps steps"

# Wrong or misplaced --colors: exit 2 and a message that names the option.
set +e
"$KEMO" --export "$WORK/bad" "$LESSON" --format pdf --colors grey 2>"$WORK/err"; code=$?
set -e
[ $code -eq 2 ] && grep -q -- '--colors' "$WORK/err" || fail "--colors grey: exit $code, $(cat "$WORK/err")"
[ ! -e "$WORK/bad" ] || fail "--colors grey wrote files"
set +e
"$KEMO" --list --colors light >/dev/null 2>"$WORK/err"; code=$?
set -e
[ $code -eq 2 ] && grep -q -- '--colors goes with --export' "$WORK/err" || fail "--colors without --export: exit $code"
echo "handout colours test passed"
