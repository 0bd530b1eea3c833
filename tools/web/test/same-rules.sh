#!/usr/bin/env bash
# The shipped touch scripts, each played headless by the native program and by the WebAssembly
# build under node, must end with the same outcome line and the same stored values.
#   same-rules.sh NATIVE_PROGRAM WASM_JS SCRIPTS_DIR WORK_DIR
set -uo pipefail
native="$(realpath "$1")" wasm="$(realpath "$2")" scripts="$(realpath "$3")" work="$4"
rm -rf "$work" && mkdir -p "$work"
# script | its options (each run also at a fixed clock, so the stored date-times agree)
cases=(
  "level1-win.txt|--seed 1"
  "level1-win-next.txt|--seed 1 --keys 3"
  "level1-win-then-level2.txt|--seed 1"
  "level3-crash.txt|--seed 1 --level 3"
  "take-daily.txt|--seed 1"
  "open-missions.txt|--seed 1"
)
outcome() { grep -E 'skylanes: (stopped after|stored values at the end)' | sed 's/^\[[^]]*\] \[[a-z]*\] //'; }
failed=0
for c in "${cases[@]}"; do
  script="${c%%|*}"; read -r -a options <<< "${c#*|}"
  name="${script%.txt}"
  "$native" --headless "${options[@]}" --now "2026-06-01 12:00:00" --seconds 3 --data-dir "$work/$name-native" \
    --script "$scripts/$script" > "$work/$name-native.log" 2>&1
  # The same build the page loads; /host is the machine's file system (tools/web/node-host.js).
  (cd "$(dirname "$wasm")" && node --no-experimental-fetch "$wasm" --headless "${options[@]}" --now "2026-06-01 12:00:00" --seconds 3 \
    --data-dir "/$name-data" --script "/host$(realpath "$scripts/$script")") > "$work/$name-wasm.log" 2>&1
  outcome < "$work/$name-native.log" > "$work/$name-native.outcome"
  outcome < "$work/$name-wasm.log" > "$work/$name-wasm.outcome"
  if [ "$(wc -l < "$work/$name-native.outcome")" -ne 2 ]; then
    echo "FAIL $script: the native run printed no outcome (see $work/$name-native.log)"; failed=1
  elif ! diff -u "$work/$name-native.outcome" "$work/$name-wasm.outcome" > "$work/$name.diff"; then
    echo "FAIL $script: the WebAssembly build ended otherwise:"; cat "$work/$name.diff"; tail -5 "$work/$name-wasm.log"; failed=1
  else
    echo "same  $script: $(head -1 "$work/$name-native.outcome")"
  fi
done
exit "$failed"
