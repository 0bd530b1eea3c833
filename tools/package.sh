#!/usr/bin/env bash
# Builds the game and makes its Debian package with CPack:
#   tools/package.sh    ->  build/default/skylanes_<version>_<arch>.deb
set -euo pipefail
source "$(dirname "$0")/setup.sh"
skylanes_build default >&2
cd "$SKYLANES_ROOT/build/default"
rm -f skylanes_*.deb
cpack -G DEB >&2
ls "$PWD"/skylanes_*.deb
