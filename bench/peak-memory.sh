#!/usr/bin/env bash
# Peak resident memory (/usr/bin/time -f %M, package `time`) of the plain bare window and of
# one or more builds of the game run 5 s (level 1 from the third second) as a returning
# player, on SDL's offscreen driver, in turns, several rounds; then the medians in MiB and
# each game against the bare window.
#   bench/peak-memory.sh [ROUNDS] GAME_PROGRAM...
#   bench/peak-memory.sh 3 /tmp/before/src/app/skylanes build/default/src/app/skylanes
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds=3
case "${1:-}" in ''|*[!0-9]*) ;; *) rounds="$1"; shift ;; esac
[ $# -ge 1 ] || { echo "usage: $0 [ROUNDS] GAME_PROGRAM..." >&2; exit 2; }
bare="${SKYLANES_BARE:-$root/build/default/bench/skylanes_bare_window}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

peak() {  # the peak in KiB of the command's run
  /usr/bin/time -f %M -o "$work/kib" "$@" >/dev/null 2>&1 </dev/null || true
  tail -1 "$work/kib"
}
games=("$@")
for i in "${!games[@]}"; do  # a returning player: stores, kept shader programs and clips exist
  mkdir -p "$work/data$i"
  "${games[$i]}" --data-dir "$work/data$i" --seconds 5 >/dev/null 2>&1 </dev/null
done
uptime
for ((r = 1; r <= rounds; r++)); do
  # The bare window exits when its input ends.
  /usr/bin/time -f %M -o "$work/kib" bash -c '(sleep 1; echo) | "$0"' "$bare" >/dev/null 2>&1 || true
  echo "bare $(tail -1 "$work/kib")" >>"$work/all"
  for i in "${!games[@]}"; do
    echo "game$i $(peak "${games[$i]}" --data-dir "$work/data$i" --seconds 5)" >>"$work/all"
  done
done
uptime
python3 - "$work/all" "${games[@]}" <<'EOF'
import statistics, sys
runs = {}
for line in open(sys.argv[1]):
    name, kib = line.split()
    runs.setdefault(name, []).append(int(kib) / 1024)
bare = statistics.median(runs["bare"])
print(f"bare window, plain: {' '.join(f'{v:.1f}' for v in runs['bare'])} MiB, median {bare:.1f}")
for i, program in enumerate(sys.argv[2:]):
    values = runs[f"game{i}"]
    m = statistics.median(values)
    print(f"{program}: {' '.join(f'{v:.1f}' for v in values)} MiB, median {m:.1f}, {m / bare:.2f} x the bare window")
EOF
