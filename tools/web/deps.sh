#!/usr/bin/env bash
# Builds the libraries the game links for WebAssembly from Debian's own source packages, once,
# into build/web-deps/prefix (include/, lib/). Each library is stamped with a hash of its own
# recipe (and of those it builds on): a rerun rebuilds only what this script changed, and with
# nothing changed it only prints the folder.
#   tools/web/deps.sh      prints the folder on stdout (the log goes to stderr)
# Needs root for the deb-src entry and apt-get (./play --web and ./test run it as such).
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
DEPS="$ROOT/build/web-deps"
PREFIX="$DEPS/prefix"
WORK="$DEPS/work"
export NODE_PATH=/usr/share/nodejs  # emcc's own scripts need acorn from Debian's node modules
JOBS="$(nproc)"
# Threads: every object of a threaded WebAssembly program needs atomics, so the libraries too.
FLAGS="-O2 -pthread"
log() { echo "web deps: $*" >&2; }
mkdir -p "$PREFIX/include" "$PREFIX/lib/pkgconfig" "$WORK/src"

# ---- Sources: the original tarballs of Debian's source packages ----
fetch_sources() {
  [ -f "$WORK/src/.fetched" ] && return 0
  if ! grep -rqs '^Types: deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
    log "adding a deb-src entry for bookworm"
    cat > /etc/apt/sources.list.d/skylanes-deb-src.sources <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    apt-get update -qq >&2
  fi
  (cd "$WORK/src" && for p in libsdl2 libsdl2-ttf libsdl2-mixer bullet sqlite3 freetype harfbuzz fribidi cairo pixman; do
     # One at a time: a missing Debian diff (pixman's answered 404) must not stop the others.
     apt-get source --download-only -qq "$p" >&2 2>&1 || true
   done)
  touch "$WORK/src/.fetched"
}
unpack() {  # unpack TARBALL-GLOB DIR: a fresh copy of the original sources in $WORK/src/DIR
  local tarball
  tarball="$(cd "$WORK/src" && ls $1 | grep -v -- '-www\|-ft2d\|\.asc$' | head -1)"
  [ -n "$tarball" ] || { log "no source tarball for $1"; exit 1; }
  rm -rf "$WORK/src/$2" && mkdir -p "$WORK/src/$2" && tar -xf "$WORK/src/$tarball" -C "$WORK/src/$2" --strip-components=1
}
fail() { tail -40 "$1" >&2; log "failed; the whole log: $1"; exit 1; }

cmake_build() {  # cmake_build DIR [cmake options...]
  local dir="$1"; shift
  # Configure checks only compile: linking each through emcc takes seconds.
  emcmake cmake -S "$WORK/src/$dir" -B "$WORK/build/$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    -DCMAKE_C_FLAGS="$FLAGS" -DCMAKE_CXX_FLAGS="$FLAGS" -DBUILD_SHARED_LIBS=OFF "$@" >"$WORK/$dir.log" 2>&1 \
    || fail "$WORK/$dir.log"
  { cmake --build "$WORK/build/$dir" -j "$JOBS" && cmake --install "$WORK/build/$dir"; } >>"$WORK/$dir.log" 2>&1 \
    || fail "$WORK/$dir.log"
}
compile_all() {  # compile_all LIB.a FLAGS... -- SOURCES...: every source compiled, in parallel, into one archive
  local lib="$1"; shift
  local flags=() sources=()
  while [ "$1" != "--" ]; do flags+=("$1"); shift; done; shift
  sources=("$@")
  mkdir -p "$WORK/objects/$lib"
  printf '%s\n' "${sources[@]}" | xargs -P "$JOBS" -I{} sh -c \
    'emcc "$@" -c "{}" -o "'"$WORK/objects/$lib"'/$(basename "{}" .c).o"' _ $FLAGS "${flags[@]}"
  rm -f "$PREFIX/lib/$lib" && emar rcs "$PREFIX/lib/$lib" "$WORK/objects/$lib"/*.o
}

# ---- One recipe per library ----
build_sdl2() {  # as emscripten's own port does: its shipped SDL_config_emscripten.h, the page's drivers
  unpack 'libsdl2_*.orig.tar.*' sdl2
  local s="$WORK/src/sdl2/src" dir sources=()
  for dir in . atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file \
             filesystem/emscripten haptic haptic/dummy joystick joystick/emscripten joystick/virtual libm \
             loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten render \
             render/opengles2 render/software sensor sensor/dummy stdlib thread thread/pthread timer timer/unix \
             video video/dummy video/emscripten video/yuv2rgb; do
    sources+=("$s/$dir"/*.c)
  done
  compile_all libSDL2.a -w -I"$WORK/src/sdl2/include" -- "${sources[@]}"
  mkdir -p "$PREFIX/include/SDL2" && cp "$WORK/src/sdl2/include"/*.h "$PREFIX/include/SDL2/"
  printf 'prefix=%s\nName: sdl2\nDescription: SDL2\nVersion: 2.26.5\nLibs: -L${prefix}/lib -lSDL2\nCflags: -I${prefix}/include/SDL2\n' \
    "$PREFIX" > "$PREFIX/lib/pkgconfig/sdl2.pc"
}
build_freetype() {
  unpack 'freetype_*.orig.tar.*' freetype
  cmake_build freetype -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_harfbuzz() {  # its one-file build, with FreeType
  unpack 'harfbuzz_*.orig.tar.*' harfbuzz
  local h="$WORK/src/harfbuzz/src"
  compile_all libharfbuzz.a -DHAVE_FREETYPE=1 -DHAVE_PTHREAD=1 -fno-exceptions -fno-rtti -I"$PREFIX/include/freetype2" \
    -- "$h/harfbuzz.cc"
  mkdir -p "$PREFIX/include/harfbuzz" && cp "$h"/hb*.h "$PREFIX/include/harfbuzz/"
}
build_sdl2_ttf() {  # one source, shaping with HarfBuzz
  unpack 'libsdl2-ttf_*.orig.tar.*' sdl2-ttf
  compile_all libSDL2_ttf.a -DTTF_USE_HARFBUZZ=1 -I"$PREFIX/include/SDL2" -I"$PREFIX/include/freetype2" \
    -I"$PREFIX/include/harfbuzz" -- "$WORK/src/sdl2-ttf/SDL_ttf.c"
  cp "$WORK/src/sdl2-ttf/SDL_ttf.h" "$PREFIX/include/SDL2/"
}
build_sdl2_mixer() {  # WAV only: the game's sounds are made by the game as WAV clips
  unpack 'libsdl2-mixer_*.orig.tar.*' sdl2-mixer
  local m="$WORK/src/sdl2-mixer"
  compile_all libSDL2_mixer.a -DMUSIC_WAV -I"$PREFIX/include/SDL2" -I"$m/include" -I"$m/src" -I"$m/src/codecs" \
    -- "$m"/src/*.c "$m/src/codecs/load_aiff.c" "$m/src/codecs/load_voc.c" "$m/src/codecs/music_wav.c" \
    "$m/src/codecs/mp3utils.c"
  cp "$m/include/SDL_mixer.h" "$PREFIX/include/SDL2/"
}
build_bullet() {
  unpack 'bullet_*.orig.tar.*' bullet
  cmake_build bullet -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_ENET=OFF \
    -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
}
build_sqlite3() {  # the one-file amalgamation, made natively, compiled for WebAssembly
  unpack 'sqlite3_*.orig.tar.*' sqlite3
  (cd "$WORK/src/sqlite3" && ./configure && make sqlite3.c) >"$WORK/sqlite3.log" 2>&1 || fail "$WORK/sqlite3.log"
  compile_all libsqlite3.a -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=1 -- "$WORK/src/sqlite3/sqlite3.c"
  cp "$WORK/src/sqlite3/sqlite3.h" "$WORK/src/sqlite3/sqlite3ext.h" "$PREFIX/include/"
}
build_fribidi() {  # its library sources, with the Unicode tables made by its own generators, natively
  unpack 'fribidi_*.orig.tar.*' fribidi
  local fb="$WORK/src/fribidi" gen="$WORK/build/fribidi" u="$WORK/src/fribidi/gen.tab/unidata"
  mkdir -p "$gen" "$PREFIX/include/fribidi"
  printf '#define HAVE_STDLIB_H 1\n#define HAVE_STRING_H 1\n#define HAVE_STRINGIZE 1\n#define HAVE_MEMORY_H 1\n' > "$gen/config.h"
  sed -e 's/@FRIBIDI_VERSION@/1.0.8/;s/@FRIBIDI_MAJOR_VERSION@/1/;s/@FRIBIDI_MINOR_VERSION@/0/' \
      -e 's/@FRIBIDI_MICRO_VERSION@/8/;s/@FRIBIDI_INTERFACE_VERSION@/4/;s/@SIZEOF_INT@/4/' \
      -e 's/@PACKAGE@/fribidi/;s/@PACKAGE_NAME@/GNU FriBidi/;s/@PACKAGE_BUGREPORT@//;s/@configure_input@//' \
      -e 's/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//' "$fb/lib/fribidi-config.h.in" > "$gen/fribidi-config.h"
  table() {  # table GENERATOR OUTPUT ARGS...
    cc -DHAVE_CONFIG_H -I"$gen" -I"$fb/lib" "$fb/gen.tab/$1.c" "$fb/gen.tab/packtab.c" -o "$gen/$1" 2>/dev/null \
      || cc -DHAVE_CONFIG_H -I"$gen" -I"$fb/lib" "$fb/gen.tab/$1.c" -o "$gen/$1"
    (cd "$fb/gen.tab" && "$gen/$1" "${@:3}" > "$gen/$2")
  }
  table gen-unicode-version fribidi-unicode-version.h "$u/ReadMe.txt" "$u/BidiMirroring.txt"
  table gen-bidi-type-tab bidi-type.tab.i 2 "$u/UnicodeData.txt"
  table gen-joining-type-tab joining-type.tab.i 2 "$u/UnicodeData.txt" "$u/ArabicShaping.txt"
  table gen-arabic-shaping-tab arabic-shaping.tab.i 2 "$u/UnicodeData.txt"
  table gen-mirroring-tab mirroring.tab.i 2 "$u/BidiMirroring.txt"
  table gen-brackets-tab brackets.tab.i 2 "$u/BidiBrackets.txt" "$u/UnicodeData.txt"
  table gen-brackets-type-tab brackets-type.tab.i 2 "$u/BidiBrackets.txt"
  compile_all libfribidi.a -DHAVE_CONFIG_H -DFRIBIDI_LIB_STATIC -I"$gen" -I"$fb/lib" -- "$fb"/lib/*.c
  cp "$fb"/lib/fribidi*.h "$PREFIX/include/fribidi/"
  cp "$gen/fribidi-config.h" "$gen/fribidi-unicode-version.h" "$PREFIX/include/fribidi/"
}
build_pixman() {  # its C sources with a config header of ours (configure's checks take many minutes through emcc)
  unpack 'pixman_*.orig.tar.*' pixman
  local px="$WORK/src/pixman/pixman"
  printf '#define PACKAGE "pixman"\n#define TLS __thread\n#define HAVE_PTHREADS 1\n#define HAVE_BUILTIN_CLZ 1\n#define SIZEOF___INT128 0\n' > "$px/config.h"
  sed -e 's/@PIXMAN_VERSION_MAJOR@/0/;s/@PIXMAN_VERSION_MINOR@/42/;s/@PIXMAN_VERSION_MICRO@/2/' \
      "$px/pixman-version.h.in" > "$px/pixman-version.h"
  local sources
  sources="$(sed -n '/^libpixman_sources/,/NULL/p' "$px/Makefile.sources" | grep -o 'pixman[a-z0-9-]*\.c' | sed "s|^|$px/|")"
  # shellcheck disable=SC2086
  compile_all libpixman-1.a -DHAVE_CONFIG_H -I"$px" -- $sources
  mkdir -p "$PREFIX/include/pixman-1" && cp "$px/pixman.h" "$px/pixman-version.h" "$PREFIX/include/pixman-1/"
}
build_cairo() {  # image surfaces only; its C sources with config headers of ours, as pixman's
  unpack 'cairo_*.orig.tar.*' cairo
  local c="$WORK/src/cairo"
  # WebAssembly traps on a call through a function pointer of another type: cairo 1.16 casts
  # two-argument line_to functions to spline callbacks (three arguments) and one do-nothing
  # function to several back-end signatures. The patch gives each a function of its own type.
  (cd "$c" && patch -p1 < "$HERE/patches/cairo-function-types.patch" >&2)
  printf '%s\n' '#ifndef CAIRO_FEATURES_H' '#define CAIRO_FEATURES_H' '#define CAIRO_HAS_IMAGE_SURFACE 1' \
    '#define CAIRO_HAS_MIME_SURFACE 1' '#define CAIRO_HAS_OBSERVER_SURFACE 1' '#define CAIRO_HAS_RECORDING_SURFACE 1' \
    '#define CAIRO_HAS_USER_FONT 1' '#endif' > "$c/src/cairo-features.h"
  printf '%s\n' '#define PACKAGE "cairo"' '#define CAIRO_HAS_PTHREAD 1' '#define CAIRO_HAS_REAL_PTHREAD 1' \
    '#define HAVE_CXX11_ATOMIC_PRIMITIVES 1' '#define HAVE_STDINT_H 1' '#define HAVE_INTTYPES_H 1' \
    '#define HAVE_UINT64_T 1' '#define HAVE_CTIME_R 1' '#define HAVE_LOCALTIME_R 1' '#define HAVE_GMTIME_R 1' \
    '#define HAVE_UNISTD_H 1' '#define HAVE_SYS_STAT_H 1' '#define HAVE_SYS_TYPES_H 1' '#define HAVE_TIME_H 1' \
    '#define HAVE_CLOCK_GETTIME 1' '#define HAVE_FENV_H 1' '#define HAVE_STRNDUP 1' \
    '#define SIZEOF_INT 4' '#define SIZEOF_LONG 4' '#define SIZEOF_LONG_LONG 8' '#define SIZEOF_SIZE_T 4' \
    '#define SIZEOF_VOID_P 4' '#define HAVE_TYPEOF 1' '#define typeof __typeof__' > "$c/config.h"
  local sources
  sources="$(sed -n '/^cairo_sources = /,/^$/p;/^_cairo_font_subset_sources = /,/^$/p' "$c/src/Makefile.sources" \
             | grep -o 'cairo[a-z0-9-]*\.c' | sed "s|^|$c/src/|")"
  # shellcheck disable=SC2086
  compile_all libcairo.a -DHAVE_CONFIG_H -I"$c" -I"$c/src" -I"$PREFIX/include/pixman-1" -Wno-enum-conversion \
    -Wno-parentheses-equality -- $sources
  mkdir -p "$PREFIX/include/cairo"
  cp "$c/src/cairo.h" "$c/src/cairo-deprecated.h" "$c/src/cairo-features.h" "$c/src/cairo-version.h" "$PREFIX/include/cairo/"
}

# Each library's stamp: a hash of its recipe, of the script's shared parts and of what it builds on.
shared="$(declare -f unpack fail cmake_build compile_all; echo "$FLAGS")"
declare -A stamp
step() {  # step NAME [NEEDS...]
  local name="$1"; shift
  local need hash
  hash="$( { echo "$shared"; declare -f "build_${name//-/_}"; for need in "$@"; do echo "${stamp[$need]}"; done
             if [ "$name" = cairo ]; then cat "$HERE/patches/cairo-function-types.patch"; fi; } | sha256sum | cut -c1-16)"
  stamp[$name]="$hash"
  [ -f "$PREFIX/.built-$name-$hash" ] && return 0
  fetch_sources
  log "building $name"
  rm -f "$PREFIX"/.built-"$name"-*
  "build_${name//-/_}"
  touch "$PREFIX/.built-$name-$hash"
}
step sdl2
step freetype
step harfbuzz freetype
step sdl2-ttf sdl2 freetype harfbuzz
step sdl2-mixer sdl2
step bullet
step sqlite3
step fribidi
step pixman
step cairo pixman
echo "$PREFIX"
