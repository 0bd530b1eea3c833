#!/usr/bin/env bash
# Takes every picture of tools/screenshots.sh with two builds of the program and says, for
# each, how many pixels differ and by how much at most (ImageMagick's compare).
# Usage: tools/compare-screenshots.sh BEFORE_PROGRAM AFTER_PROGRAM [FOLDER]
# The runner steps the game by real time, so a moving picture (the start-up spinner, a
# flight, the gift boxes' sparks) can differ between two runs of one build on a busy machine:
# run it twice with the same build to see that noise.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 2 ] || { echo "usage: $0 BEFORE_PROGRAM AFTER_PROGRAM [FOLDER]" >&2; exit 2; }
folder="${3:-$(mktemp -d)}"
mkdir -p "$folder/before" "$folder/after"
SKYLANES_GAME="$1" SKYLANES_SHOTS="$folder/before" "$root/tools/screenshots.sh" >/dev/null &
SKYLANES_GAME="$2" SKYLANES_SHOTS="$folder/after" "$root/tools/screenshots.sh" >/dev/null
wait
status=0
for a in "$folder"/before/*.png; do
  name="$(basename "$a")"
  b="$folder/after/$name"
  if [ ! -f "$b" ]; then echo "$name: missing after"; status=1; continue; fi
  pixels="$(compare -metric AE "$a" "$b" "$folder/diff-$name" 2>&1 >/dev/null || true)"
  peak="$(compare -metric PAE "$a" "$b" null: 2>&1 >/dev/null || true)"
  echo "$name: $pixels pixels differ, largest difference $peak"
done
echo "pictures in $folder"
exit "$status"
