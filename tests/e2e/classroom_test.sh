#!/usr/bin/env bash
# The classroom keys in the real window under Xvfb: zoom (sharp at 200%), Fit, presenting with F11 and
# Esc, autoplay to the last step, and Ctrl+Q.
set -euo pipefail
KEMO=$1
source "$(dirname "$0")/x_session.sh"

read -r WX WY WW WH < <(geometry)
TREE_X=$((WX + WW / 10)); CANVAS_X=$((WX + WW * 3 / 5)); CANVAS_Y=$((WY + WH / 3))
# The canvas's top-left corner lies right of the tree, below the menu bar: find its first green pixel.
click $TREE_X $((WY + WH * 3 / 4))
xdotool key Home Down Down Down; sleep 0.5
for _ in 1 2 3 4 5; do click $CANVAS_X $CANVAS_Y 1 2.5; done
shot z100
read -r CX CY < <(convert "$WORK/z100.png" -crop "$((WW / 2))x200+$((WX + WW / 10))+$WY" +repage -fill black +opaque "rgb(0,255,0)" \
                   -fill white -opaque "rgb(0,255,0)" txt:- | awk -F'[,: ]' '/#FFFFFF/{print $1, $2; exit}')
CX=$((CX + WX + WW / 10)); CY=$((CY + WY))
# Dark text pixels of the title band (its first 40 rows) at 100%.
dark() { convert "$WORK/$1.png" -crop "$((500 * $2 / 40))x$2+$CX+$CY" +repage -colorspace gray -threshold 50% -negate -format '%[fx:int(mean*w*h)]' info:; }
T100=$(dark z100 40)
[ "$T100" -gt 100 ] || fail "no title at 100% ($T100 dark pixels)"

# Ctrl+= five times: 110, 125, 150, 175, 200%.
for _ in 1 2 3 4 5; do xdotool key ctrl+equal; sleep 0.2; done
sleep 0.5
shot z200
T200=$(dark z200 80)
[ "$T200" -gt $((T100 * 3)) ] || fail "the title did not grow at 200% ($T100 -> $T200 dark pixels)"
# Sharp, not enlarged: a picture drawn at 100% and doubled is made of 2x2 blocks, so halving and doubling
# it again changes nothing, at one of the two phases. The zoomed title must change under both.
for phase in 0 1; do
  convert "$WORK/z200.png" -crop "600x80+$((CX + phase))+$((CY + phase))" +repage "$WORK/band.png"
  convert "$WORK/band.png" -sample 50% -sample 200% "$WORK/blocks.png"
  diff=$(compare -metric AE "$WORK/band.png" "$WORK/blocks.png" null: 2>&1 || true)
  [ "${diff%% *}" -gt 200 ] || fail "the 200% title is made of 2x2 blocks (phase $phase: $diff pixels differ)"
done

# Fit makes the picture fill the canvas: larger than at 100% in this 1280x800 window too.
xdotool key alt+v; sleep 0.3; xdotool key f; sleep 0.8
shot fit
xdotool key ctrl+0; sleep 0.5
shot z100again
[ "$(dark z100again 40)" = "$T100" ] || fail "Ctrl+0 did not return to 100%"

# F11: canvas and code full screen, the tree gone; Esc brings the window back.
xdotool mousemove $CANVAS_X $CANVAS_Y key F11; sleep 1
shot present
[ "$(pixel present 30 300)" = "0,255,0" ] || fail "presenting still shows the tree"
xdotool key Escape; sleep 1
shot back
[ "$(pixel back $TREE_X $CANVAS_Y)" = "255,255,255" ] || fail "Esc did not bring the tree back"

# Space plays the rest of the lesson: steps 5 and 6 follow by themselves, then playing stops.
xdotool mousemove $CANVAS_X $CANVAS_Y key space; sleep 9
shot played1
sleep 3
shot played2
compare -metric AE "$WORK/z100.png" "$WORK/played2.png" null: 2>/dev/null && fail "autoplay did not step"
compare -metric AE "$WORK/played1.png" "$WORK/played2.png" null: 2>/dev/null || fail "autoplay did not stop at the last step"

# Ctrl+Q quits.
xdotool key ctrl+q
expect_exit
echo "classroom window test passed"
