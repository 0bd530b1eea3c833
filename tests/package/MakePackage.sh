#!/bin/sh
# Makes the Debian package of the build folder BUILD with CPack into WORK, unpacks it into
# WORK/root and copies the touch script SCRIPT beside it, so the tests use nothing else.
#   MakePackage.sh BUILD WORK SCRIPT
set -eu
build=$1 work=$2 script=$3
rm -rf "$work"
mkdir -p "$work/root"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/cpack" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/cpack/skylanes_*.deb)
mv "$deb" "$work/"
rm -rf "$work/cpack"
deb="$work/$(basename "$deb")"
dpkg-deb -x "$deb" "$work/root"
cp "$script" "$work/level1-win.txt"
echo "$(basename "$deb") unpacked"
