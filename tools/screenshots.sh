#!/usr/bin/env bash
# Makes the software centre's screenshots (res/screenshots/) from the program's own export of lessons.
# Usage: tools/screenshots.sh BUILD_DIR [OUT_DIR]   (OUT_DIR defaults to res/screenshots)
set -euo pipefail
KEMO=$1/src/app/kemo
OUT=${2:-$(dirname "$0")/../res/screenshots}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
# lesson|step picture|name
while IFS='|' read -r lesson step name; do
  QT_QPA_PLATFORM=offscreen "$KEMO" --export "$WORK/$name" "$lesson" --size 800x480 >/dev/null
  cp "$WORK/$name/$step" "$OUT/$name.png"
done <<'SHOTS'
Simple math|step05.png|simple-math
Stack Frames|step08.png|stack-frames
SHOTS
