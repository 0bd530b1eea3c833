#!/usr/bin/env bash
# The browser test (browser.js) with npm's playwright-core, installed once into build/web-node.
#   browser.sh SITE_DIR NATIVE_PROGRAM ARTIFACTS_DIR [--refused]
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
modules="$HERE/../../../build/web-node"
version=1.66.1
mkdir -p "$modules"
# The browser tests run side by side: one installs, the others wait for it (flock).
(
  flock 9
  if [ "$(cat "$modules/.installed" 2>/dev/null)" != "$version" ]; then
    (cd "$modules" && npm install --no-audit --no-fund --silent "playwright-core@$version" >&2)
    echo "$version" > "$modules/.installed"
  fi
) 9> "$modules/.installing"
SKYLANES_NODE_MODULES="$(cd "$modules" && pwd)/node_modules" exec node "$HERE/browser.js" "$@"
