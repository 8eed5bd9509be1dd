#!/usr/bin/env bash
# What a screen reader hears on a desktop: on a session bus with accessibility turned on, as a screen reader
# turns it on, a listener on the accessibility bus hears each step's canvas name and description and the
# listing's newly selected item.
set -euo pipefail
KEMO=$1
if [ -z "${KEMO_SCREEN_READER_SESSION:-}" ]; then
  export KEMO_SCREEN_READER_SESSION=1
  exec dbus-run-session -- bash "$0" "$@" 2>&1
fi
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
source "$(dirname "$0")/x_session.sh"
HEARD="$WORK/heard.txt"
: >"$HEARD"
/usr/bin/python3 "$(dirname "$0")/atspi_listen.py" 90 >"$HEARD" 2>&1 &
LISTENER=$!
trap 'kill $LISTENER $KEMO_PID $XVFB_PID 2>/dev/null || true; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do grep -q '^ready$' "$HEARD" && break; sleep 0.1; done
grep -q '^ready$' "$HEARD" || fail "the listener did not start: $(cat "$HEARD")"

read -r WX WY WW WH < <(geometry)
TREE_X=$((WX + WW / 10)); CANVAS_X=$((WX + WW * 3 / 5)); CANVAS_Y=$((WY + WH / 3))
click $TREE_X $((WY + WH * 3 / 4))
xdotool key Home Down Down Down; sleep 1
for _ in 1 2; do click $CANVAS_X $CANVAS_Y 1 2.5; done

heard() { grep -c -F -x "$1" "$HEARD" || true; }
CANVAS='Lesson canvas: Simple math: add two numbers'
for step in 1 2; do
  [ "$(grep -c -F "object:property-change:accessible-name|canvas|$CANVAS, Step $step of 7|" "$HEARD")" = 1 ] ||
    fail "step $step: the canvas's new name was not heard once: $(cat "$HEARD")"
  grep -q -F "object:property-change:accessible-description|canvas|$CANVAS, Step $step of 7|Simple math: add two numbers / Step $step of 7" "$HEARD" ||
    fail "step $step: the canvas's new description was not heard: $(cat "$HEARD")"
done
[ "$(heard 'object:state-changed:selected|list item|int main() / {|')" = 1 ] || fail "step 1's code was not heard selected: $(cat "$HEARD")"
[ "$(heard 'object:state-changed:selected|list item|  int a = 2;|')" = 1 ] || fail "step 2's code was not heard selected: $(cat "$HEARD")"
echo "screen reader test passed"
