#!/usr/bin/env bash
# Installs the browser build's tools (Debian's emscripten, Chromium for the page test,
# fonttools for the font subset) and builds the C libraries the game links (SDL2, Bullet,
# Dear ImGui, libcsv) with em++ from Debian's source packages, the same versions as the
# native -dev packages. Each library goes into a cache folder named after its source
# version, so a second run (or CI with the cache kept) only checks.
#
# Prints the cache folder's path on its last line. The system's apt setup is not touched:
# the source lists and their package lists live in a private apt state folder.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${SHELTER_JOBS:-$(nproc 2>/dev/null || echo 2)}
cache=${SHELTER_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/shelter-web}
mkdir -p "$cache"

say() { echo "web-setup: $*" >&2; }

# The native packages give the versions to match, and the headers of the header-only
# libraries (nlohmann/json, glm, spdlog, fmt, Boost, CLI11); then the browser build's tools
# (dpkg-dev unpacks source packages).
bash "$root/scripts/setup.sh" emscripten chromium fonttools dpkg-dev >&2

# The em++ link runs Node scripts that need Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs

source_version() { dpkg-query -W -f='${source:Version}' "$1"; }
source_name() { dpkg-query -W -f='${source:Package}' "$1"; }

# A private apt state with deb-src lines for the system's own suites.
apt_state=$cache/apt
apt_opts=(-o "Dir::Etc::SourceList=$apt_state/sources.list" -o "Dir::Etc::SourceParts=$apt_state/empty"
          -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache"
          -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
apt_ready=0
prepare_apt() {
  ((apt_ready)) && return 0
  mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial" "$apt_state/empty"
  : >"$apt_state/sources.list"
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $f ]] && grep -E '^deb ' "$f" | sed 's/^deb /deb-src /' >>"$apt_state/sources.list" || true
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [[ -f $f ]] || continue
    # deb822 stanzas: each "Types: deb" block becomes a deb-src line per suite.
    awk '
      function flush() { if (types ~ /deb/ && uris != "") { n = split(suites, s, " ");
        for (i = 1; i <= n; i++) printf "deb-src %s%s %s %s\n", signed, uris, s[i], comps } 
        types = uris = suites = comps = signed = "" }
      /^[ \t]*$/ { flush(); next }
      /^Types:/ { types = $2 } /^URIs:/ { uris = $2 }
      /^Suites:/ { $1 = ""; suites = substr($0, 2) } /^Components:/ { $1 = ""; comps = substr($0, 2) }
      /^Signed-By:/ { signed = "[signed-by=" $2 "] " }
      END { flush() }' "$f" >>"$apt_state/sources.list"
  done
  say "reading the source package lists"
  apt-get "${apt_opts[@]}" update -qq >&2
  apt_ready=1
}

fetch_source() {  # name version dest
  local name=$1 version=$2 dest=$3
  prepare_apt
  local work=$cache/src/$name-$version
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && apt-get "${apt_opts[@]}" source -qq "$name=$version" >&2)
  local dir
  dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n1)
  [[ -n $dir ]] || { say "apt-get source $name=$version unpacked nothing"; exit 1; }
  mv "$dir" "$dest"
  rm -rf "$work"
}

toolchain=$root/cmake/Emscripten.cmake
em_cmake=(cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release)

build_sdl2() {
  local out=$1 src=$2
  "${em_cmake[@]}" -S "$src" -B "$src/build-web" -DCMAKE_INSTALL_PREFIX="$out" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF >/dev/null
  cmake --build "$src/build-web" -j "$jobs" >/dev/null
  cmake --install "$src/build-web" >/dev/null
}

build_bullet() {
  local out=$1 src=$2
  "${em_cmake[@]}" -S "$src" -B "$src/build-web" -DCMAKE_INSTALL_PREFIX="$out" \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    -DINSTALL_LIBS=ON -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_DOUBLE_PRECISION=OFF >/dev/null
  cmake --build "$src/build-web" -j "$jobs" --target BulletDynamics BulletCollision LinearMath >/dev/null
  mkdir -p "$out/lib" "$out/include/bullet"
  find "$src/build-web" -name 'lib*.a' -exec cp {} "$out/lib/" \;
  (cd "$src/src" && find . -name '*.h' -exec cp --parents {} "$out/include/bullet/" \;)
}

build_imgui() {
  local out=$1 src=$2
  mkdir -p "$out/lib" "$out/include/imgui" "$src/obj"
  local objs=() f
  for f in imgui imgui_draw imgui_tables imgui_widgets; do
    [[ -f $src/$f.cpp ]] || continue
    em++ -O2 -c "$src/$f.cpp" -o "$src/obj/$f.o"
    objs+=("$src/obj/$f.o")
  done
  emar rcs "$out/lib/libimgui.a" "${objs[@]}"
  cp "$src"/imgui.h "$src"/imconfig.h "$src"/imgui_internal.h "$src"/imstb_*.h "$out/include/imgui/"
}

build_libcsv() {
  local out=$1 src=$2
  mkdir -p "$out/lib" "$out/include"
  emcc -O2 -c "$src/libcsv.c" -o "$src/libcsv.o"
  emar rcs "$out/lib/libcsv.a" "$src/libcsv.o"
  cp "$src/csv.h" "$out/include/"
}

# package-to-read-the-version-from  build-function
LIBS=("libsdl2-dev build_sdl2" "libbullet-dev build_bullet" "libimgui-dev build_imgui" "libcsv-dev build_libcsv")
# The CMake build reads which folders hold this run's versions.
listing=$cache/libraries.cmake.new
: >"$listing"
# The header-only libraries come from the native -dev packages, seen through a folder of
# their own so the cross compiler never reads the host's C library headers.
headers=$cache/host-include
mkdir -p "$headers"
for h in glm nlohmann spdlog fmt boost CLI stb; do
  [[ -e /usr/include/$h ]] && ln -sfn "/usr/include/$h" "$headers/$h"
done
echo "set(SHELTER_WEB_HEADERS \"$headers\")" >>"$listing"
for entry in "${LIBS[@]}"; do
  read -r pkg builder <<<"$entry"
  name=$(source_name "$pkg")
  version=$(source_version "$pkg")
  out=$cache/$name-${version//:/_}
  echo "set(SHELTER_WEB_${builder#build_} \"$out\")" >>"$listing"
  [[ -f $out/.done ]] && continue
  say "building $name $version with em++ (once; kept in $out)"
  start=$SECONDS
  rm -rf "$out" "$out.src"
  fetch_source "$name" "$version" "$out.src"
  "$builder" "$out" "$out.src"
  rm -rf "$out.src"
  touch "$out/.done"
  say "$name built in $((SECONDS - start)) s"
done

mv "$listing" "$cache/libraries.cmake"
echo "$cache"
