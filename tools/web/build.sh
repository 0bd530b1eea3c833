#!/usr/bin/env bash
# Builds the browser version into build/web/site: installs what is missing (tools/web/
# debian-packages.txt), builds the libraries once (tools/web/deps.sh), then the game as
# WebAssembly, and puts the page around it, each file also compressed (.gz, .br).
#   tools/web/build.sh        prints the site's folder on stdout
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$HERE/../setup.sh"
cd "$SKYLANES_ROOT"
missing=()
while read -r pkg; do
  pkg="${pkg%%#*}"; pkg="${pkg// /}"
  [ -z "$pkg" ] && continue
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
done < "$HERE/debian-packages.txt"
# A node of another origin (NodeSource's, with its own npm) serves as well as Debian's.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  echo "skylanes web: installing missing packages: ${missing[*]}" >&2
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq >&2
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
export NODE_PATH=/usr/share/nodejs  # emcc's own scripts need acorn from Debian's node modules
SKYLANES_WEB_DEPS="$("$HERE/deps.sh")"
export SKYLANES_WEB_DEPS
if [ ! -f build/web/build.ninja ] || ! grep -qs "SKYLANES_WEB_DEPS:.*=$SKYLANES_WEB_DEPS\$" build/web/CMakeCache.txt; then
  cmake --preset web >&2
fi
cmake --build --preset web >&2
site="$SKYLANES_ROOT/build/web/site"
rm -rf "$site" && mkdir -p "$site"
cp "$HERE/page/index.html" "$HERE/page/skylanes-page.js" "$site/"
for f in skylanes.js skylanes.wasm skylanes.data skylanes.worker.js; do
  [ -f "build/web/src/app/$f" ] && cp "build/web/src/app/$f" "$site/"
done
for f in "$site"/*; do
  gzip -9 -k -f "$f"
  brotli -q 11 -f -k "$f" -o "$f.br"
done
echo "$site"
