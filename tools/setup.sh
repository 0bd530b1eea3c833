# Shared set-up of ./play and ./test: installs the Debian packages that are
# missing, then configures and builds one CMake preset.
# Sourced, not run: callers set PRESET before calling skylanes_build.

SKYLANES_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

skylanes_missing_packages() {
  local pkg missing=()
  while read -r pkg; do
    pkg="${pkg%%#*}"; pkg="${pkg// /}"
    [ -z "$pkg" ] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done < "$SKYLANES_ROOT/tools/debian-packages.txt"
  echo "${missing[@]:-}"
}

skylanes_install() {
  local missing
  missing="$(skylanes_missing_packages)"
  [ -z "$missing" ] && return 0
  echo "skylanes: installing missing packages: $missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "skylanes: need root or sudo to install: $missing" >&2; return 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -qq || return 1
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing || return 1
}

skylanes_build() {
  local preset="$1"
  skylanes_install || return 1
  cd "$SKYLANES_ROOT" || return 1
  if [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset" >/dev/null || return 1
  fi
  cmake --build --preset "$preset" || return 1
}
