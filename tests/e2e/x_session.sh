# Shared set-up of the window tests: an Xvfb display, the program started on it, its main window, and
# helpers for screenshots, pixels, clicks. Source it with KEMO set; it defines WORK, WIN and the helpers.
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
# The window's geometry as "X Y WIDTH HEIGHT".
geometry() { xdotool getwindowgeometry --shell "$WIN" | awk -F= '/^X=/{x=$2}/^Y=/{y=$2}/^WIDTH=/{w=$2}/^HEIGHT=/{h=$2}END{print x,y,w,h}'; }
# Waits for the program to end by itself and checks its exit code.
expect_exit() {
  for _ in $(seq 50); do kill -0 $KEMO_PID 2>/dev/null || break; sleep 0.1; done
  if kill -0 $KEMO_PID 2>/dev/null; then shot exit; fail "the program did not exit"; fi
  wait $KEMO_PID || fail "exit code $?"
  KEMO_PID=
}
