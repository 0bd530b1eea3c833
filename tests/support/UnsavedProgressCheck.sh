#!/bin/sh
# Progress that cannot be saved, as the player meets it. Each case stores level 5 and 15 coins
# first, then makes the data folder unable to take writes, and checks with `ui show` that the
# stored level is still shown, the on-screen line says progress is not being saved, and the
# stored values are the same after the runs.
#   UnsavedProgressCheck.sh <program> <folder> <script> lock
#       the lock's name taken by a folder, then by a link: two runs each win a level; the
#       coins are never doubled and nothing is written
#   UnsavedProgressCheck.sh <program> <folder> <script> disk
#       a small tmpfs made full, then remounted read-only (in a mount namespace of its own;
#       exit 77, skipped, where mounts are refused)
program=$1
base=$2
script=$3
what=$4
fail=0
errors="$(dirname "$(dirname "$base")")/ui-show.err"  # outside the folder and its mount: they may be read-only

# `ui show` at 3 s: the level number on the HUD and the notice's text, one line.
shown() {
  "$program" ui show --at 3 --data-dir "$1" 2>"$errors" | python3 -c '
import json, sys
items = {i["path"]: i for i in json.load(sys.stdin)["items"]}
level = items.get("Canvas/HUD/LevelNumber", {}).get("text", "-")
notice = items.get("SavingNotice/Line/Label", {}).get("text", "-")
print(level + " | " + notice)'
}
expect_shown() {  # folder, wanted line, case
  got=$(shown "$1")
  if [ "$got" != "$2" ]; then echo "$3: ui show gives '$got', expected '$2'"; cat "$errors"; fail=1; fi
}
# The stored values as a run that can save reads them, without the notice.
expect_stored() {  # folder, wanted, case
  out=$("$program" --headless --seconds 0.5 --data-dir "$1" 2>&1 | grep "stopped after")
  case "$out" in *"$2"*) ;; *) echo "$3: stored values changed: $out (expected $2)"; fail=1 ;; esac
}
store_progress() {
  rm -rf "$1"
  mkdir -p "$1"
  "$program" --headless --seconds 0.5 --level 5 --coins 15 --data-dir "$1" >/dev/null 2>&1 || { echo "$2: setup failed"; fail=1; }
}
stored="LevelNum 4, LoadLevel 5, AllCoin 15"
notice="5 | Progress is not being saved"

case "$what" in
lock)
  for kind in folder link; do
    dir="$base/$kind"
    store_progress "$dir" "$kind"
    rm -f "$dir/skylanes.lock"
    if [ $kind = folder ]; then mkdir "$dir/skylanes.lock"; else ln -s "$base/elsewhere" "$dir/skylanes.lock"; fi
    for run in 1 2; do
      "$program" --headless --seed 1 --level 1 --script "$script" --seconds 5 --data-dir "$dir" >"$dir.run$run" 2>&1
      status=$?
      if [ $status -ne 0 ]; then echo "$kind run $run: status $status"; cat "$dir.run$run"; fail=1; fi
      grep -q "cannot lock the data folder $dir .*progress will not be saved this run" "$dir.run$run" ||
        { echo "$kind run $run: no line saying the folder is not locked"; cat "$dir.run$run"; fail=1; }
      grep -q "LevelNum 1, LoadLevel 2" "$dir.run$run" || { echo "$kind run $run: the level was not won"; fail=1; }
    done
    expect_shown "$dir" "$notice" "$kind"
    rm -rf "$dir/skylanes.lock"
    [ -e "$base/elsewhere" ] && { echo "$kind: the link's target was made"; fail=1; }
    expect_stored "$dir" "$stored" "$kind"
  done
  [ $fail -eq 0 ] && echo "without the lock: the stored level shown, the notice on screen, nothing written"
  exit $fail ;;
disk)
  mkdir -p "$base"
  unshare -m true 2>/dev/null || { echo "mounts are refused here: skipped"; exit 77; }
  # Everything below runs in a mount namespace of its own, so the mount goes with it.
  unshare -m sh -c '
    mount --make-rprivate / 2>/dev/null
    mnt="$1/tmpfs"
    mkdir -p "$mnt"
    mount -t tmpfs -o size=2m,mode=0700 tmpfs "$mnt" 2>/dev/null || exit 77
    exec "$0" "$2" "$mnt/data" "$3" disk-mounted' "$0" "$base" "$program" "$script"
  status=$?
  [ $status -eq 77 ] && echo "mounts are refused here: skipped"
  exit $status ;;
disk-mounted)
  dir="$base"
  mnt=$(dirname "$dir")
  store_progress "$dir" "full"
  dd if=/dev/zero of="$mnt/filler" bs=4k >/dev/null 2>&1  # until the disk is full
  expect_shown "$dir" "$notice" "full disk at start"
  rm -f "$mnt/filler"
  expect_stored "$dir" "$stored" "full disk at start"
  mount -o remount,ro "$mnt" || { echo "cannot remount read-only"; exit 1; }
  expect_shown "$dir" "$notice" "read-only file system"
  mount -o remount,rw "$mnt"
  expect_stored "$dir" "$stored" "read-only file system"
  [ $fail -eq 0 ] && echo "full and read-only disks: the stored level shown, the notice on screen, nothing lost"
  exit $fail ;;
esac
echo "unknown case $what"
exit 2
