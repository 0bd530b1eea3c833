# Runs every libFuzzer target of the fuzz preset for SECONDS each, from its seed corpus in
# fuzz/corpus; new inputs go to build/fuzz/corpus, crashing ones to build/fuzz/crashes.
# Sourced by ./test after the fuzz preset is built.

# skylanes_fuzz SECONDS [TARGET...]: the targets named (level_file, touch_script,
# stored_records, date_time, recording), else all of them.
skylanes_fuzz() {
  local seconds="$1" failed=0 name log
  shift
  local out="$SKYLANES_ROOT/build/fuzz"
  local names=("$@")
  [ "${#names[@]}" -eq 0 ] && names=(level_file touch_script stored_records date_time recording)
  for name in "${names[@]}"; do
    mkdir -p "$out/corpus/$name" "$out/crashes/$name"
    log="$out/fuzz_$name.log"
    echo "fuzz: $name for ${seconds} s"
    if "$out/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$out/crashes/$name/" "$out/corpus/$name" "$SKYLANES_ROOT/fuzz/corpus/$name" \
        >"$log" 2>&1; then
      echo "fuzz: $name: $(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}') executions, 0 crashes"
    else
      failed=1
      echo "fuzz: $name FAILED; its log: $log; the input: $(ls "$out/crashes/$name" | head -1)"
      grep -m5 -E 'ERROR|runtime error|check failed' "$log" || tail -20 "$log"
    fi
  done
  return "$failed"
}
