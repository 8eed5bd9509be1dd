#!/usr/bin/env bash
# Starts the program under Xvfb, drives it with the mouse and keyboard as a learner would, and checks
# the window's title and pixels of real screenshots.
set -euo pipefail
KEMO=$1
WORK=$(mktemp -d)
trap 'kill $KEMO_PID $XVFB_PID 2>/dev/null || true; rm -rf "$WORK"' EXIT
KEMO_PID=
XVFB_PID=

fail() { echo "FAIL: $*" >&2; cp "$WORK"/*.png /tmp/ 2>/dev/null || true; exit 1; }

# Xvfb picks a free display itself and writes its number once it accepts connections; -noreset keeps it
# from restarting (and refusing connections for a moment) whenever its last client leaves.
Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset >"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 200); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -n1 "$WORK/display")"
xdotool getdisplaygeometry >/dev/null || fail "cannot reach the X server at $DISPLAY"

export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_FATAL_WARNINGS
"$KEMO" >"$WORK/kemo.log" 2>&1 &
KEMO_PID=$!

WIN=
for _ in $(seq 300); do
  WIN=$(xdotool search --name '^Pexa Intro to C\+\+ Programming$' 2>/dev/null | head -n1) && [ -n "$WIN" ] && break
  sleep 0.1
done
[ -n "$WIN" ] || fail "no main window (log: $(cat "$WORK/kemo.log"))"
sleep 1

shot() { import -window root "$WORK/$1.png"; }
# The colour of a pixel as "r,g,b".
pixel() { convert "$WORK/$1.png" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# How many pixels of a colour lie in a rectangle.
count() { convert "$WORK/$1.png" -crop "$4x$5+$2+$3" +repage -fill black +opaque "rgb($6)" -fill white -opaque "rgb($6)" \
            -format '%[fx:int(mean*w*h)]' info:; }
# Keyboard input follows the pointer: move over the target first.
click() { xdotool mousemove "$1" "$2" click "${3:-1}"; sleep "${4:-0.3}"; }

[ "$(xdotool getwindowname "$WIN")" = "Pexa Intro to C++ Programming" ] || fail "caption"
read -r WX WY WW WH < <(xdotool getwindowgeometry --shell "$WIN" | awk -F= '/^X=/{x=$2}/^Y=/{y=$2}/^WIDTH=/{w=$2}/^HEIGHT=/{h=$2}END{print x,y,w,h}')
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
for _ in $(seq 50); do kill -0 $KEMO_PID 2>/dev/null || break; sleep 0.1; done
if kill -0 $KEMO_PID 2>/dev/null; then shot exit; fail "the program did not exit"; fi
wait $KEMO_PID || fail "exit code $?"
KEMO_PID=
echo "window test passed"
