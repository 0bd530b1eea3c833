#!/usr/bin/env bash
# Renders the pictures in docs/screenshots with the real program in an offscreen window.
# Usage: tools/screenshots.sh  (after ./play or ./test has built the game)
#   SKYLANES_GAME=PROGRAM SKYLANES_SHOTS=FOLDER tools/screenshots.sh  another build's pictures,
#   elsewhere (tools/compare-screenshots.sh compares two builds this way)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${SKYLANES_GAME:-$root/build/default/src/app/skylanes}"
out="${SKYLANES_SHOTS:-$root/docs/screenshots}"
scripts="$root/tools/screenshots"
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# A launch before the pictured one, headless: a fresh launch opens the daily reward over the
# level, so by default that launch takes it first. PREPARE names another script for it (or
# "none": the pictured launch is the fresh one); PREPARE_NOW sets its clock.
before() {  # data-dir
  local script="${PREPARE:-$root/tests/scripts/take-daily.txt}"
  [ "$script" = none ] && return 0
  local now=()
  [ -n "${PREPARE_NOW:-}" ] && now=(--now "$PREPARE_NOW")
  "$game" --headless --data-dir "$1" --seed 1 --script "$script" --seconds 5 "${now[@]}" >/dev/null 2>&1
}
shot() {  # name seconds [program options...]
  local name="$1" seconds="$2"
  shift 2
  local data
  data="$(mktemp -d)"
  before "$data"
  "$game" --data-dir "$data" --seed 1 --seconds "$seconds" --screenshot "$out/$name.png" "$@" >/dev/null 2>&1
  rm -rf "$data"
  echo "$out/$name.png"
}
PREPARE=none shot startup 1.0
shot home 3.0
shot path 4.55 --script "$scripts/draw-level1.txt"
shot landing 6.55 --script "$scripts/draw-level1.txt"
shot win 8.0 --script "$scripts/draw-level1.txt"
shot crash 7.0 --level 4 --script "$scripts/crash-level4.txt"
shot failed 10.5 --level 4 --script "$scripts/crash-level4.txt"
# Level 1 with its HUD and first hints on three screen shapes: the field whole and clear of the HUD.
for size in 720x1280 1280x720 1080x2400; do shot "layout-$size" 3.6 --size "$size" --script "$scripts/tap-home.txt"; done
for n in 13 14 15 16 17 18 30 46 52 62 78 100; do shot "level-$n" 4.0 --level "$n" --script "$scripts/tap-home.txt"; done
# Level 7's four planes and strips: each colour's shape on the wings and on the tarmac.
shot markings 4.0 --level 7 --script "$scripts/tap-home.txt"
shot advert 6.0 --script "$scripts/advert.txt"
# A 16:9 window: the start-up and advert screens, and the home panel's texts between level 6's planes.
PREPARE=none shot startup-1280x720 1.0 --size 1280x720
shot advert-1280x720 6.0 --size 1280x720 --script "$scripts/advert-1280x720.txt"
shot home-level6-1280x720 3.0 --size 1280x720 --level 6
# The same advert in Arabic, and the start-up scene in Chinese: every text in the chosen language.
PREPARE="$scripts/take-daily-arabic.txt" shot advert-arabic 6.0 --script "$scripts/advert.txt"
PREPARE="$scripts/take-daily-chinese.txt" shot startup-chinese 1.0
# The cannon's missile on its way up its orange path, and the house decoration from above.
shot missile 5.0 --level 14 --script "$scripts/missile-level14.txt"
shot house 4.0 --level 9 --script "$scripts/tap-home.txt"
shot shop 4.0 --script "$scripts/open-shop.txt"
shot settings-english 4.5 --script "$scripts/settings-sound-off.txt"
shot settings-chinese 4.5 --script "$scripts/settings-chinese-vibration-off.txt"
# The gift boxes after level 1 won with three keys: on entry, two boxes open (coins and the
# skin, with the best box's sparks), the keys run out, and all nine open.
shot gift-entry 9.5 --keys 3 --script "$scripts/gift-boxes.txt"
shot gift-open 9.75 --keys 3 --script "$scripts/gift-boxes.txt"
shot gift-out 14.0 --keys 3 --script "$scripts/gift-boxes.txt"
shot gift-continue 34.0 --keys 3 --script "$scripts/gift-boxes.txt"
# The missions panel in Chinese with mission 0 to receive and the countdown running.
PREPARE="$scripts/win-level1-chinese.txt" PREPARE_NOW="2026-12-31 12:00:00" shot missions-chinese 4.2 --now "2026-12-31 21:14:30" \
  --script "$scripts/open-missions.txt"
# The daily reward in Arabic, a day after the last one: before and after a card turns.
export PREPARE="$scripts/take-daily-arabic.txt" PREPARE_NOW="2026-12-30 10:00:00"
shot daily-arabic 3.0 --now "2026-12-31 10:05:00"
shot daily-arabic-turned 4.0 --now "2026-12-31 10:05:00" --script "$scripts/turn-card.txt"
