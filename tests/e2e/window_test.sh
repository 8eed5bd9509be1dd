#!/usr/bin/env bash
# Starts the program under Xvfb, drives it with the mouse and keyboard as a learner would, and checks
# the window's title and pixels of real screenshots.
set -euo pipefail
KEMO=$1
source "$(dirname "$0")/x_session.sh"

[ "$(xdotool getwindowname "$WIN")" = "Pexa Intro to C++ Programming" ] || fail "caption"
# The desktop entry names the window's class, so that the desktop ties the window to its entry.
class=$(xprop -id "$WIN" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
grep -qx "StartupWMClass=$class" "$(dirname "$0")/../../res/desktop/example.pexa.kemo.desktop" ||
  fail "the window's class $class is not the entry's StartupWMClass"
read -r WX WY WW WH < <(geometry)
[ "$WW" -ge 1200 ] && [ "$WH" -ge 700 ] || fail "window is ${WW}x${WH}, not screen-sized"

# Panes: the tree takes the left fifth; the canvas the top two thirds of the rest.
TREE_X=$((WX + WW / 10)); CANVAS_X=$((WX + WW * 3 / 5)); CANVAS_Y=$((WY + WH / 3)); LIST_Y=$((WY + WH * 5 / 6))

shot start
[ "$(pixel start $CANVAS_X $CANVAS_Y)" = "255,255,255" ] || fail "introduction screen is not white"
[ "$(count start $((WX + WW / 5)) $WY $((WW * 4 / 5)) 150 0,0,255)" -gt 50 ] || fail "no blue instructions"

# Select "Simple math" with the keyboard: root, Quick Start, My first C++ program, Simple math.
click $TREE_X $((WY + WH * 3 / 4))
xdotool key Home Down Down Down; sleep 0.5
shot selected
[ "$(pixel selected $CANVAS_X $CANVAS_Y)" = "0,255,0" ] || fail "lesson background is not green"

# Five clicks on the canvas: steps 0 to 4; the listing highlights the current step in light yellow.
for _ in 1 2 3 4 5; do click $CANVAS_X $CANVAS_Y 1 2.5; done
shot stepped
[ "$(count stepped $((WX + WW / 5)) $((WY + WH * 2 / 3)) $((WW * 4 / 5)) $((WH / 3)) 255,255,180)" -gt 500 ] || fail "no highlighted step"
[ "$(count stepped $((WX + WW / 5)) $WY $((WW * 4 / 5)) $((WH / 2)) 0,0,0)" -gt 200 ] || fail "no variables drawn"

# A right click steps back; the arrow keys step too.
click $CANVAS_X $CANVAS_Y 3 2.5
xdotool key Right; sleep 2.5

# Ctrl+N starts the course over: the introduction screen again.
xdotool key ctrl+n; sleep 0.8
shot renewed
[ "$(pixel renewed $CANVAS_X $CANVAS_Y)" = "255,255,255" ] || fail "Ctrl+N did not return to the introduction"
[ "$(xdotool getwindowname "$WIN")" = "Pexa Intro to C++ Programming" ] || fail "caption changed"

# File, Exit closes the program without asking anything.
xdotool key alt+f; sleep 0.3; xdotool key x
expect_exit
echo "window test passed"
