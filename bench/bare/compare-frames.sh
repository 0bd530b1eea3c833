#!/usr/bin/env bash
# The level frame beside the bare program drawing the same picture, in one run: records level
# 1's draw list at each size twice (as the renderer draws it now, and with the sky drawn first
# under the whole field as it once was), checks that the bare replay of each gives the game's
# samples and pixels, then runs BM_LevelFrame and the two replays in turns, ROUNDS rounds (the
# order turning each round), and prints each round, the medians and their ratios.
#   bench/bare/compare-frames.sh [BUILD_DIR] [ROUNDS]     (default build/default, 3)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/default}"
rounds="${2:-3}"
bench="$build/bench/skylanes_bench"
replay="$build/bench/skylanes_bare_replay"
[ -x "$bench" ] && [ -x "$replay" ] || { echo "compare-frames: build $build first" >&2; exit 2; }
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then export SDL_VIDEODRIVER=offscreen; fi
export SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

sizes=(720/1280 1080/2160)
for size in "${sizes[@]}"; do
  for sky in 0 1; do
    list="$work/${size/\//x}-$sky.draws"
    SKYLANES_DRAW_LIST="$list" "$bench" --benchmark_filter="BM_LevelFrameDrawList/$size/sky_first:$sky/" >"$work/log" 2>&1 ||
      { cat "$work/log" >&2; exit 1; }
    [ -s "$list" ] || { cat "$work/log" >&2; exit 1; }
    echo "$size sky_first:$sky: $("$replay" "$list" --warm 0 --frames 0 --check | tr '\n' ' ')"
  done
done

game() { "$bench" --benchmark_filter="^BM_LevelFrame/$1/" 2>/dev/null | sed -n 's/.*median_ms=\([0-9.]*\)\([a-z]*\).*/\1 \2/p'; }
bare() { "$replay" "$work/${1/\//x}-$2.draws" | sed -n 's/^median_ms //p'; }
# Google Benchmark prints counters with an SI prefix ("11.2" or "950.1m" would be ms already).
number() { awk -v v="$1" -v s="$2" 'BEGIN { f = 1; if (s == "m") f = 0.001; if (s == "k") f = 1000; printf "%.3f", v * f }'; }

echo "load: $(uptime | sed 's/.*load average: //')"
declare -A results
for r in $(seq 1 "$rounds"); do
  for size in "${sizes[@]}"; do
    order=(game today now)
    case $(((r - 1) % 3)) in 1) order=(today now game) ;; 2) order=(now game today) ;; esac
    for who in "${order[@]}"; do
      case $who in
        game) read -r v s < <(game "$size"); v="$(number "$v" "${s:-}")" ;;
        today) v="$(bare "$size" 1)" ;;
        now) v="$(bare "$size" 0)" ;;
      esac
      results[$size,$who]+="$v "
    done
    echo "round $r $size: game $(echo ${results[$size,game]} | awk '{print $NF}') ms," \
         "bare today's list $(echo ${results[$size,today]} | awk '{print $NF}') ms," \
         "bare current list $(echo ${results[$size,now]} | awk '{print $NF}') ms (load $(cut -d' ' -f1 /proc/loadavg))"
  done
done
median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{a[NR] = $1} END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }
echo "medians of $rounds rounds:"
for size in "${sizes[@]}"; do
  g="$(echo "${results[$size,game]}" | median)"
  t="$(echo "${results[$size,today]}" | median)"
  n="$(echo "${results[$size,now]}" | median)"
  awk -v size="${size/\//x}" -v g="$g" -v t="$t" -v n="$n" 'BEGIN {
    printf "%s: game %.2f ms, bare today %.2f ms, bare current %.2f ms; game / bare today %.2f (target at most 0.9), game / bare current %.2f\n", size, g, t, n, g / t, g / n }'
done
echo "load: $(uptime | sed 's/.*load average: //')"
