#!/usr/bin/env bash
# The level frame beside the bare program drawing the same picture, in one run: records level
# 1's draw list at each size twice (as the renderer draws it now, and with the sky drawn first
# under the whole field as it once was), checks that the bare replay of each gives the game's
# samples and pixels, then runs BM_LevelFrame and the two replays in turns, ROUNDS rounds (the
# order turning each round), and prints each round with its ratios, then the medians: on a
# shared machine only the ratios within a round compare like with like.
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

# Each prints "MEDIAN_MS CPU_MS": the median frame to glFinish and the CPU time a frame.
counter() { sed -n "s/.*$1=\([0-9.]*\)\([mk]\{0,1\}\).*/\1 \2/p" | awk '{ f = $2 == "m" ? 0.001 : $2 == "k" ? 1000 : 1; printf "%.3f", $1 * f }'; }
game() {
  local out
  out="$("$bench" --benchmark_filter="^BM_LevelFrame/$1/" 2>/dev/null)"
  echo "$(echo "$out" | counter median_ms) $(echo "$out" | counter cpu_ms)"
}
bare() {
  local out
  out="$("$replay" "$work/${1/\//x}-$2.draws")"
  echo "$(echo "$out" | sed -n 's/^median_ms //p') $(echo "$out" | sed -n 's/^cpu_ms //p')"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{a[NR] = $1} END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'; }

echo "load: $(uptime | sed 's/.*load average: //')"
declare -A ms cpu ratios
for r in $(seq 1 "$rounds"); do
  for size in "${sizes[@]}"; do
    order=(game today now)
    case $(((r - 1) % 3)) in 1) order=(today now game) ;; 2) order=(now game today) ;; esac
    for who in "${order[@]}"; do
      case $who in
        game) read -r m c < <(game "$size") ;;
        today) read -r m c < <(bare "$size" 1) ;;
        now) read -r m c < <(bare "$size" 0) ;;
      esac
      ms[$who]="$m"
      cpu[$who]="$c"
    done
    for k in "time today:${ms[game]}:${ms[today]}" "time now:${ms[game]}:${ms[now]}" \
             "cpu today:${cpu[game]}:${cpu[today]}" "cpu now:${cpu[game]}:${cpu[now]}"; do
      IFS=: read -r name a b <<<"$k"
      ratios[$size,$name]+="$(ratio "$a" "$b") "
    done
    echo "round $r ${size/\//x} (load $(cut -d' ' -f1 /proc/loadavg)): frame game ${ms[game]} ms, bare today's list" \
         "${ms[today]} ms, bare current list ${ms[now]} ms; CPU a frame ${cpu[game]} / ${cpu[today]} / ${cpu[now]} ms"
  done
done
echo "each round's ratio, then the median over $rounds rounds (only ratios within a round compare like with like):"
for size in "${sizes[@]}"; do
  for name in "time today" "time now" "cpu today" "cpu now"; do
    list="${ratios[$size,$name]}"
    label="game / bare current list"
    [ "${name#* }" = today ] && label="game / bare today's list (target at most 0.9)"
    echo "${size/\//x} ${name%% *}: $label: $list-> median $(echo "$list" | median)"
  done
done
echo "load: $(uptime | sed 's/.*load average: //')"
