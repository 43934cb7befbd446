#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with.
# Idempotent: when everything is there it only checks and returns.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git ccache
  clang libclang-rt-14-dev
  libsdl2-dev libepoxy-dev libimgui-dev libglm-dev libbullet-dev
  nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
  libfontconfig-dev fonts-wqy-microhei libstb-dev libcsv-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-graph-dev libmimalloc-dev
  xvfb xauth libgl1-mesa-dri libegl-mesa0 libglx-mesa0
  gnuplot-nox
  sox
  file help2man lintian desktop-file-utils appstream
)

missing=()
for p in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
