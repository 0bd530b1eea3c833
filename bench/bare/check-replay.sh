#!/usr/bin/env bash
# Records level 1's draw list in a small window and draws it again with the bare replay, which
# must give the game's samples for every draw and the game's picture to the pixel (no timing).
#   bench/bare/check-replay.sh SKYLANES_BENCH SKYLANES_BARE_REPLAY WORK_DIR
set -euo pipefail
bench="$1" replay="$2" work="$3"
mkdir -p "$work"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy
for sky in 0 1; do
  list="$work/level-360x640-$sky.draws"
  rm -f "$list"
  SKYLANES_DRAW_LIST="$list" "$bench" --benchmark_filter="BM_LevelFrameDrawList/360/640/sky_first:$sky/"
  "$replay" "$list" --warm 1 --frames 1 --check
done
