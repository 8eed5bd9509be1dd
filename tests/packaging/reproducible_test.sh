#!/usr/bin/env bash
# Two package builds of one commit, in two folders, with SOURCE_DATE_EPOCH from that commit, give the same
# bytes: the package and its -dbgsym companion. Two whole builds take long: it runs when KEMO_REPRO=1.
set -euo pipefail
SOURCE=$(cd "$(dirname "$0")/../.." && pwd)
if [ -z "${KEMO_REPRO:-}" ]; then
  echo "skipped: set KEMO_REPRO=1 to build the package twice and compare"
  exit 77
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
SOURCE_DATE_EPOCH=$(git -C "$SOURCE" log -1 --format=%ct)
export SOURCE_DATE_EPOCH CCACHE_DISABLE=1
for n in one two-elsewhere; do
  git clone -q "$SOURCE" "$WORK/$n"
  # The second build starts later, from files of other times.
  [ "$n" = one ] || { sleep 2; find "$WORK/$n" -type f -exec touch {} +; }
  cmake -S "$WORK/$n" -B "$WORK/$n/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$WORK/$n/build" -j2 --target kemo kemo_print kemo_docs >/dev/null
  (cd "$WORK/$n/build" && cpack -B "$WORK/$n/deb" >/dev/null)
done
for f in "$WORK"/one/deb/*.*deb; do
  name=$(basename "$f")
  cmp "$f" "$WORK/two-elsewhere/deb/$name" || fail "$name differs between the two builds"
done
echo "reproducible: $(cd "$WORK/one/deb" && ls *.*deb | tr '\n' ' ')"
