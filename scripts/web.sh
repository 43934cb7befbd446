#!/usr/bin/env bash
# The browser version: installs what is missing (scripts/web-setup.sh), builds it (Release)
# into build-web/ and serves the page on 127.0.0.1, printing its address.
#
#   bash scripts/web.sh [--port N] [--build-only]
#
# SHELTER_WEB_BUILD names another build folder; SHELTER_JOBS caps the build's jobs.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

port=8080
build_only=0
while (($#)); do
  case $1 in
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --port=*) port=${1#--port=}; shift ;;
    --build-only) build_only=1; shift ;;
    -h | --help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
done
[[ $port =~ ^[0-9]+$ ]] || { echo "web.sh: --port wants a number, not $port" >&2; exit 2; }

cache=$(bash scripts/web-setup.sh | tail -n1)
build=${SHELTER_WEB_BUILD:-build-web}
jobs=${SHELTER_JOBS:-$(nproc 2>/dev/null || echo 2)}
export NODE_PATH=/usr/share/nodejs

cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/Emscripten.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DSHELTER_TESTS=OFF -DSHELTER_BENCH=OFF -DSHELTER_WEB_CACHE="$cache" >/dev/null
cmake --build "$build" -j "$jobs"
echo "web.sh: the page is in $build/site; the command-line build is $build/shelter-node.js"
((build_only)) && exit 0

echo "web.sh: serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
exec /usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/site"
