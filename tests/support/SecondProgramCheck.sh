#!/bin/sh
# Two programs on one data folder: the first runs headless for a long time; the second is
# refused in one line naming the folder, with status 1. Then Ctrl+C (SIGINT) stops the first
# at a frame's end: status 130, its last lines logged and its store closed (SQLite removes the
# write-ahead file only on a clean close).
#   SecondProgramCheck.sh <program> <data folder>
program=$1
dir=$2
rm -rf "$dir" "$dir.first" "$dir.second"
mkdir -p "$(dirname "$dir")"
"$program" --headless --seconds 86400 --data-dir "$dir" >"$dir.first" 2>&1 &
first=$!
# The lock file holds the first program's process id once it has the lock.
tries=0
until [ -s "$dir/skylanes.lock" ]; do
  sleep 0.05
  tries=$((tries + 1))
  if [ $tries -gt 600 ]; then echo "the first program never took the lock"; kill $first; exit 1; fi
done
"$program" --headless --seconds 1 --data-dir "$dir" >"$dir.second" 2>&1
second=$?
kill -INT $first
wait $first
status=$?
fail=0
if [ $second -ne 1 ]; then echo "second program: status $second, expected 1"; fail=1; fi
if [ "$(wc -l <"$dir.second")" -ne 1 ] || ! grep -q "the data folder $dir is in use by another Skylanes (process $first)" "$dir.second"; then
  echo "second program's output:"; cat "$dir.second"; fail=1
fi
if [ $status -ne 130 ]; then echo "first program: status $status after SIGINT, expected 130"; fail=1; fi
if ! grep -q "skylanes: stopped after" "$dir.first"; then echo "the first program's last lines are missing"; fail=1; fi
if [ -e "$dir/skylanes.db-wal" ]; then echo "the store was not closed (skylanes.db-wal is left)"; fail=1; fi
[ $fail -eq 0 ] && echo "second refused; first stopped by SIGINT with 130"
exit $fail
