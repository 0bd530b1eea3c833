#!/usr/bin/env bash
# One minute of `--autoplay` in a window under Xvfb, the screen captured every ten seconds
# into docs/screenshots/autoplay-1.png .. autoplay-6.png.
# Usage: tools/autoplay-shots.sh  (after ./play or ./test has built the game; needs xvfb and
# ImageMagick's `import`)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="$root/build/default/src/app/skylanes"
out="$root/docs/screenshots"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
xvfb-run -a -s "-screen 0 540x1080x24" bash -c '
  SDL_AUDIODRIVER=dummy "$1" --autoplay --size 540x1080 --seed 1 --data-dir "$2" --seconds 70 >"$2/out.txt" 2>&1 &
  game=$!
  until grep -q "first frame on screen" "$2/out.txt" 2>/dev/null; do sleep 0.1; done
  for i in 1 2 3 4 5 6; do
    sleep 10
    import -window root "$3/autoplay-$i.png"
    echo "$3/autoplay-$i.png"
  done
  wait $game
' _ "$game" "$data" "$out"
grep -E "autoplay: .* proven|stopped after" "$data/out.txt" || true
