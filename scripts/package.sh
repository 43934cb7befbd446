#!/usr/bin/env bash
# Builds the Debian package of the game: a Release build of the two commands with Debian's
# hardening flags, installed into /usr/games as Debian keeps games, laid out by the install rules and packed by CPack's DEB generator, its
# dependencies computed by dpkg-shlibdeps. Prints the path of the .deb on its last line.
#
#   bash scripts/package.sh [--build DIR] [--lintian]
#
# --build DIR   the build folder (default build-package/)
# --lintian     check the package with lintian as well; exit 1 on any error it reports
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-package"
lintian=0
while (($#)); do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --lintian) lintian=1; shift ;;
    *) echo "package: unknown option $1 (--build DIR, --lintian)" >&2; exit 2 ;;
  esac
done

bash "$root/scripts/setup.sh"

jobs=${SHELTER_JOBS:-$(nproc 2>/dev/null || echo 2)}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# Debian's own compile and link flags, all of its hardening (stack protector, fortify,
# relro, bindnow, PIE).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cflags=$(dpkg-buildflags --get CFLAGS)
cxxflags=$(dpkg-buildflags --get CXXFLAGS)
ldflags=$(dpkg-buildflags --get LDFLAGS)
cppflags=$(dpkg-buildflags --get CPPFLAGS)

cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DSHELTER_TESTS=OFF -DSHELTER_BENCH=OFF -DSHELTER_APP=ON -DSHELTER_SANITIZE=OFF \
  -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games \
  "-DCMAKE_C_FLAGS=$cflags $cppflags" "-DCMAKE_CXX_FLAGS=$cxxflags $cppflags" \
  "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build "$build" -j "$jobs"
rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(find "$build/packages" -maxdepth 1 -name 'shelter_*.deb' | head -n 1)
[[ -n "$deb" ]] || { echo "package: cpack made no .deb" >&2; exit 1; }

if ((lintian)); then
  # Errors fail the package; warnings and notes are shown.
  report=$(lintian --info --display-info --tag-display-limit 0 "$deb" 2>&1 || true)
  [[ -n "$report" ]] && printf '%s\n' "$report"
  if grep -q '^E: ' <<<"$report"; then
    echo "package: lintian reports errors" >&2
    exit 1
  fi
fi
echo "$deb"
